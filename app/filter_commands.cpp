// The two filter commands with a dialog: the filter by checks and the intelligent filter.

#include "app/edit_commands.h"
#include "app/hiding_step.h"
#include "dialogs/filters/filter_form.h"
#include "dialogs/filters/intelligent_filter_form.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/resource_strings.h"
#include "model/workspace.h"

namespace kavrino {

using namespace ui;

namespace {

// Shows the dialog for the idle current network; after OK, and while that network is still
// idle and current, hides what the dialog's choices say as one step captioned caption.
template <class TDialog, class THide>
void FilterWithDialog(TCommandHost& host, TDialog* dialog, TResourceString caption, THide hide) {
  const TWorkSpace* before = IdleWorkSpace(host);
  if (!before || !dialog || dialog->ShowModal() != TModalResult::OK) return;
  TWorkSpace* ws = IdleWorkSpace(host);
  if (!ws || ws != before) return;
  RunHidingStep(host, *ws, ResourceText(caption),
                [hide, choices = dialog->Choices()](TWorkSpace& w) { hide(choices, w); });
}

}  // namespace

void TEditCommands::Filter() {
  FilterWithDialog(
      host_, FilterForm.Get(), rsfiltering,
      [d = &Dictionaries(), kb = &KnowledgeBase()](const TFilterChoices& c, TWorkSpace& w) {
        c.CopyInto(w);
        w.TypeFilter(*d, *kb);
      });
}

void TEditCommands::IntelligentFilter() {
  FilterWithDialog(host_, FormIntelligentFilter.Get(), rssaving,
                   [](const TIntelligentFilterChoices& c, TWorkSpace& w) {
                     w.IntelligentFilter(c.Centrality, c.Specificity, c.AndMode);
                   });
}

}  // namespace kavrino
