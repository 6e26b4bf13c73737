// Union and intersection of tabs, the path, cycle and ring searches, and edge highlights.

#include "app/main_form.h"

namespace kavrino {

using namespace ui;

void TMainForm::MenuUnionClick(TComponent&) {}

void TMainForm::MenuIntersectClick(TComponent&) {}

void TMainForm::MenuShowConnectionsClick(TComponent&) {}

void TMainForm::MenuFindCirclesClick(TComponent&) {}

void TMainForm::MenuFindPathsClick(TComponent&) {}

void TMainForm::MenuFundamentalRingsClick(TComponent&) {}

void TMainForm::MenuResetClick(TComponent&) {}

void TMainForm::MenuSelectPathClick(TComponent&) {}

}  // namespace kavrino
