/*
 * Names and captions each wizard window and manages the two global pointers: the destructor nulls
 * a global that still points at the window being destroyed, so neither global is left dangling.
 */
#include "dialogs/query_wizard_form.h"

namespace kavrino {

TQueryWizardForm* QueryWizardForm = nullptr;
TQueryWizardForm* AddObjectsWizardForm = nullptr;

TQueryWizardForm::TQueryWizardForm(ui::TComponent* owner, TWizardUse use)
    : ui::TForm(owner), use_(use) {
  SetName(use == TWizardUse::NewNetwork ? "QueryWizardForm" : "AddObjectsWizardForm");
  SetCaption(ResourceText(rsquerywizard));
}

TQueryWizardForm::~TQueryWizardForm() {
  if (QueryWizardForm == this) QueryWizardForm = nullptr;
  if (AddObjectsWizardForm == this) AddObjectsWizardForm = nullptr;
}

void TQueryWizardForm::Reset() {}

TQueryChoices TQueryWizardForm::Choices() const {
  return {};
}

}  // namespace kavrino
