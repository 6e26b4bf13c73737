// The two filter commands with a dialog: the filter by checks and the intelligent filter.

#include "app/hiding_step.h"
#include "app/idle_workspace.h"
#include "app/main_form.h"
#include "dialogs/filter_form.h"
#include "dialogs/intelligent_filter_form.h"
#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

namespace {

// The workspace the dialog was opened for, when the command may still work on it.
TWorkSpace* StillIdle(TMainForm& form, const TWorkSpace* before) {
  TWorkSpace* ws = IdleWorkSpace(form);
  return ws == before ? ws : nullptr;
}

}  // namespace

void TMainForm::MenuFilterClick(TComponent&) {
  const TWorkSpace* before = IdleWorkSpace(*this);
  if (!before || !FilterForm || FilterForm->ShowModal() != TModalResult::OK) return;
  TWorkSpace* ws = StillIdle(*this, before);
  if (!ws) return;
  RunHidingStep(*this, *ws, ResourceText(rsfiltering),
                [choices = FilterForm->Choices()](TWorkSpace& w) {
                  choices.CopyInto(w);
                  w.TypeFilter();
                });
}

void TMainForm::MenuIntelligentFilterClick(TComponent&) {
  const TWorkSpace* before = IdleWorkSpace(*this);
  if (!before || !FormIntelligentFilter || FormIntelligentFilter->ShowModal() != TModalResult::OK)
    return;
  TWorkSpace* ws = StillIdle(*this, before);
  if (!ws) return;
  RunHidingStep(*this, *ws, ResourceText(rssaving),
                [c = FormIntelligentFilter->Choices()](TWorkSpace& w) {
                  w.IntelligentFilter(c.Centrality, c.Specificity, c.AndMode);
                });
}

}  // namespace kavrino
