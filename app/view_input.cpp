// The view's mouse, wheel and keys.

#include "app/main_form.h"

namespace kavrino {

using namespace ui;

void TMainForm::OpenGLControlMouseDown(TComponent&, TMouseButton, TShiftState, int, int) {}

void TMainForm::OpenGLControlMouseMove(TComponent&, TShiftState, int, int) {}

void TMainForm::OpenGLControlMouseUp(TComponent&, TMouseButton, TShiftState, int, int) {}

void TMainForm::OpenGLControlMouseLeave(TComponent&) {}

void TMainForm::OpenGLControlMouseWheelDown(TComponent&, TShiftState, TPoint) {}

void TMainForm::OpenGLControlMouseWheelUp(TComponent&, TShiftState, TPoint) {}

void TMainForm::OpenGLControlKeyDown(TComponent&, TKey&, TShiftState) {}

void TMainForm::EndMouseAction() {}

}  // namespace kavrino
