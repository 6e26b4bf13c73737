/*
 * Decides which network tabs can be combined and turns the ticked ones into indices and a caption;
 * a choice's position in the vector is its tab index.
 */
#include "dialogs/small/tab_choice.h"

#include "model/workspace.h"

namespace kavrino {

std::vector<TTabChoice> TabChoices(const std::vector<std::string>& captions,
                                   const std::vector<const TWorkSpace*>& workspaces, int current) {
  std::vector<TTabChoice> choices;
  for (std::size_t i = 0; i < captions.size() && i < workspaces.size(); ++i) {
    const TWorkSpace* ws = workspaces[i];
    const bool enabled = ws && ws->Graph && ws->Graph->VertexCount() > 0;
    choices.push_back({captions[i], enabled && int(i) == current, enabled});
  }
  return choices;
}

TTabCombination CombineChecked(const std::vector<TTabChoice>& choices, char joiner) {
  TTabCombination combination;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // With A, B and C where B is unticked, the joiner '+' gives Tabs {0, 2} and the caption A+C.
    if (!choices[i].Checked || !choices[i].Enabled) continue;
    if (!combination.Tabs.empty()) combination.Caption += joiner;
    combination.Caption += choices[i].Caption;
    combination.Tabs.push_back(int(i));
  }
  return combination;
}

}  // namespace kavrino
