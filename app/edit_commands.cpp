// Selection, hiding, filter and marking commands of the main window.

#include "app/main_form.h"

namespace kavrino {

using namespace ui;

void TMainForm::MenuSelectAllClick(TComponent&) {}

void TMainForm::MenuSelectNeighbourClick(TComponent&) {}

void TMainForm::MenuInvertSelectionClick(TComponent&) {}

void TMainForm::MenuHideSelectedClick(TComponent&) {}

void TMainForm::MenuHideUnConnectedClick(TComponent&) {}

void TMainForm::MenuPathwayFilterClick(TComponent&) {}

void TMainForm::MenuCircleFilterClick(TComponent&) {}

void TMainForm::MenuMarkObjectClick(TComponent&) {}

void TMainForm::MenuMarkSelectedClick(TComponent&) {}

void TMainForm::MenuUnMarkSelectedClick(TComponent&) {}

}  // namespace kavrino
