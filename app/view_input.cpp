// The view's mouse, wheel and keys: the window's side of the view gestures.

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/main_form.h"
#include "app/view_paint.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/draw_graph.h"
#include "view/view_controls.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

namespace {

// The nearest integer a scroll bar can hold.
int ScrollPosition(double v) {
  // NaN passes through std::clamp unchanged, and converting it to int is undefined.
  if (std::isnan(v)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
  // Clamping comes before the conversion, which is undefined for a double outside int's range; 3e9
  // becomes 2147483647.
  return int(std::clamp(std::nearbyint(v), kLow, kHigh));
}

}  // namespace

// Connects the gestures to the main form: picking, selection and menu calls are passed on to its
// controls and to the current workspace. It keeps a reference, so the form must outlive it.
class TMainFormGestureHost : public TViewGestureHost {
 public:
  explicit TMainFormGestureHost(TMainForm& form) : f_(form) {}

  TVertex VertexAt(int x, int y) override {
    // DrawForPicking paints the view first and returns false without a workspace or graph, so
    // CurrentWorkSpace() is used only when there is one.
    return f_.DrawForPicking() ? CurrentWorkSpace()->VertexAt(x, y) : nullptr;
  }
  void SelectInRect(int x1, int y1, int x2, int y2) override {
    if (f_.DrawForPicking()) CurrentWorkSpace()->SelectInRect(x1, y1, x2, y2);
  }
  bool ShowConnections() const override { return f_.MenuShowConnections->Checked(); }
  void Redraw() override { f_.RedrawGraph(0); }
  void SetPanCursor(bool panning) override {
    f_.OpenGLControl->SetCursor(panning ? TCursor::SizeAll : TCursor::Default);
  }
  // Positions set by code raise no change event: the view follows the clamped positions here.
  void SetScrollPositions(double x, double y) override {
    f_.HScroll->SetPosition(-ScrollPosition(x));
    f_.VScroll->SetPosition(ScrollPosition(y));
    // The offset is read back from the bars, divided by the zoom: a horizontal position of -25 at
    // zoom 2 gives 12.5.
    SetOffset(-f_.HScroll->Position() / GetZoom(), f_.VScroll->Position() / GetZoom());
  }
  void RefreshViewControls() override { kavrino::RefreshViewControls(); }
  void ClearTreeSelection() override { f_.ClearTreeSelection(); }
  void SelectTreeNode(TVertex v) override { f_.SelectTreeNode(v); }
  void UnselectTreeNode(TVertex v) override { f_.UnselectTreeNode(v); }
  void SelectOnlyTreeNode(TVertex v) override { f_.SelectOnlyTreeNode(v); }
  void SyncTreeSelection() override { f_.SyncTreeSelection(); }
  void OpenMenu(const TViewMenuState& m, int x, int y) override {
    f_.OGLPopupMenu->SetTag(m.Tag);
    // The menu object is reused, so each item is set at every opening, shown or hidden; otherwise
    // the items of the last vertex would remain.
    f_.MenuMarkObject->SetVisible(m.Mark);
    f_.MenuMarkObject->SetChecked(m.MarkChecked);
    f_.MenuMarkSelected->SetVisible(m.MarkSelected);
    f_.MenuUnMarkSelected->SetVisible(m.UnMarkSelected);
    f_.MenuExpand->SetVisible(m.Expand);
    f_.MenuProperty->SetVisible(m.Property);
    // Gesture points are relative to the control, while the popup is placed in screen coordinates.
    const TPoint screen = f_.OpenGLControl->ClientToScreen({x, y});
    f_.OGLPopupMenu->Popup(screen.X, screen.Y);
  }

 private:
  TMainForm& f_;
};

TViewGesture& TMainForm::Gesture() {
  // Made on first use, the host first because the gesture holds a reference to it.
  if (!gesture_) {
    gestureHost_ = std::make_unique<TMainFormGestureHost>(*this);
    gesture_ = std::make_unique<TViewGesture>(*gestureHost_);
  }
  return *gesture_;
}

bool TMainForm::DrawForPicking() {
  const TWorkSpace* ws = CurrentWorkSpace();
  // No painting while the form is loading, nor during a run unless drawDuringRun_ allows it; a
  // pick then finds no vertex and a rubber band selects nothing.
  if (!ws || !ws->Graph || loading_ || (runner_->Running() && !drawDuringRun_)) return false;
  // OpenGL calls go to the current context, so painting must wait until this succeeds.
  if (!OpenGLControl->MakeCurrent()) return false;
  PaintGraph(ws, OpenGLControl->Width(), OpenGLControl->Height(), sceneBuilt_);
  return true;
}

void TMainForm::DrawRubberBand() {
  const TViewGesture& g = Gesture();
  if (g.State() == TGesture::Selecting) DrawSelectionRect(g.X1(), g.Y1(), g.X2(), g.Y2());
}

void TMainForm::OpenGLControlMouseDown(TComponent&, TMouseButton button, TShiftState shift, int x,
                                       int y) {
  // Takes the focus so that Insert and Delete then reach this control.
  OpenGLControl->SetFocus();
  Gesture().MouseDown(button, shift, x, y);
}

void TMainForm::OpenGLControlMouseMove(TComponent&, TShiftState, int x, int y) {
  Gesture().MouseMove(x, y);
}

void TMainForm::OpenGLControlMouseUp(TComponent&, TMouseButton button, TShiftState, int x, int y) {
  Gesture().MouseUp(button, x, y);
}

void TMainForm::OpenGLControlMouseLeave(TComponent&) {
  Gesture().MouseLeave();
}

void TMainForm::OpenGLControlMouseWheelDown(TComponent&, TShiftState, TPoint) {
  Gesture().Wheel(false);
}

void TMainForm::OpenGLControlMouseWheelUp(TComponent&, TShiftState, TPoint) {
  Gesture().Wheel(true);
}

void TMainForm::OpenGLControlKeyDown(TComponent&, TKey& key, TShiftState shift) {
  switch (ViewKeyCommand(key, shift)) {
    case TViewKeyCommand::AddObjects:
      // The key goes through the menu item, so both run the same handler.
      MenuAddObjects->Click();
      break;
    case TViewKeyCommand::HideSelected:
      MenuHideSelected->Click();
      break;
    case TViewKeyCommand::None:
      return;
  }
  // Reached only after a command ran; other keys return above with their value unchanged.
  key = 0;
}

void TMainForm::EndMouseAction() {
  Gesture().EndMouseAction();
}

}  // namespace kavrino
