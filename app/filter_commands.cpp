// The two filter commands with a dialog: the filter by checks and the intelligent filter.

#include "app/hiding_step.h"
#include "app/idle_workspace.h"
#include "app/main_form.h"
#include "dialogs/filters/filter_form.h"
#include "dialogs/filters/intelligent_filter_form.h"
#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

namespace {

// Shows the dialog for the idle current network; after OK, and while that network is still
// idle and current, hides what the dialog's choices say as one step captioned caption.
template <class TDialog, class THide>
void FilterWithDialog(TMainForm& form, TDialog* dialog, TResourceString caption, THide hide) {
  const TWorkSpace* before = IdleWorkSpace(form);
  if (!before || !dialog || dialog->ShowModal() != TModalResult::OK) return;
  TWorkSpace* ws = IdleWorkSpace(form);
  if (!ws || ws != before) return;
  RunHidingStep(form, *ws, ResourceText(caption),
                [hide, choices = dialog->Choices()](TWorkSpace& w) { hide(choices, w); });
}

}  // namespace

void TMainForm::MenuFilterClick(TComponent&) {
  FilterWithDialog(*this, FilterForm, rsfiltering, [](const TFilterChoices& c, TWorkSpace& w) {
    c.CopyInto(w);
    w.TypeFilter();
  });
}

void TMainForm::MenuIntelligentFilterClick(TComponent&) {
  FilterWithDialog(*this, FormIntelligentFilter, rssaving,
                   [](const TIntelligentFilterChoices& c, TWorkSpace& w) {
                     w.IntelligentFilter(c.Centrality, c.Specificity, c.AndMode);
                   });
}

}  // namespace kavrino
