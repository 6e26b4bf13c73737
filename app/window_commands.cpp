#include "app/main_form.h"

namespace kavrino {

void TMainForm::MenuLayoutPropertiesClick(ui::TComponent&) {}

void TMainForm::MenuAboutClick(ui::TComponent&) {}

void TMainForm::MenuHighLightClick(ui::TComponent&) {}

}  // namespace kavrino
