#pragma once

#include <string>
#include <vector>

namespace kavrino {

class TWorkSpace;

/// One network tab as the tab dialog of union and intersection offers it.
struct TTabChoice {
  std::string Caption;
  bool Checked = false;
  bool Enabled = false;
};

/// The dialog's items for the network tabs (their captions and workspaces, the "+" tab not
/// among them): an item is enabled only when its workspace has a graph with a visible vertex,
/// and only the current tab's item is checked, unless it is not enabled.
std::vector<TTabChoice> TabChoices(const std::vector<std::string>& captions,
                                   const std::vector<const TWorkSpace*>& workspaces, int current);

/// What the checked and enabled items combine into: their tab indices in item order, and the
/// new tab's caption, their captions joined by the joiner ("+" union, "*" intersection).
struct TTabCombination {
  std::vector<int> Tabs;
  std::string Caption;
};
TTabCombination CombineChecked(const std::vector<TTabChoice>& choices, char joiner);

}  // namespace kavrino
