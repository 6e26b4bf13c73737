#include "app/main_form.h"

namespace kavrino {

void TMainForm::MenuConnectClick(ui::TComponent&) {}

void TMainForm::MenuQueryWizardClick(ui::TComponent&) {}

void TMainForm::MenuAddObjectsClick(ui::TComponent&) {}

void TMainForm::MenuExpandClick(ui::TComponent&) {}

}  // namespace kavrino
