#include "session/wait_panel.h"

#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino {

using namespace ui;

namespace {
constexpr int kBarWidth = 384, kBlockWidth = 90, kBlockStep = 3;
constexpr TColor kBorderGrey = 0x9E9E9E;
constexpr int kBorderPen = 2, kBorderRadius = 6;

// The pen is centred on the outline: drawn one pixel in, the frame fills the shape's edge.
void PaintBorder(const TControl& shape, TCanvas& canvas) {
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.Pen = {kBorderGrey, kBorderPen};
  canvas.RoundRect({1, 1, shape.Width() - 1, shape.Height() - 1}, kBorderRadius);
}
}  // namespace

TWaitPanel::TWaitPanel(TComponent* owner) : TPanel(owner) {
  SetName("PanelWait");
  SetBounds(0, 0, PanelWidth, PanelHeight);
  SetVisible(false);
  // Painted in the window's colour also where it lies over the view.
  SetColor(Application().Backend().SystemColor(clBtnFace));
  LabelWait = New<TLabel>(owner, "LabelWait");
  LabelWait->SetAlignment(TAlignment::Center);
  LabelWait->SetBounds(8, 15, PanelWidth - 16, 22);
  LabelWait->SetParent(this);
  BorderShape = New<TPanel>(owner, "BorderShape");
  BorderShape->SetBevelOuter(TBevel::None);
  BorderShape->SetColor(Color());
  BorderShape->SetBounds(13, 48, 390, 28);
  BorderShape->SetParent(this);
  BorderShape->OnPaint = [this](TComponent&, TCanvas& canvas) {
    PaintBorder(*BorderShape, canvas);
  };
  // Inside the frame's pen, at (15, 50) of the wait panel.
  Panel2 = New<TPanel>(owner, "Panel2");
  Panel2->SetBevelOuter(TBevel::None);
  Panel2->SetColor(Color());
  Panel2->SetBounds(kBorderPen, kBorderPen, kBarWidth, 22);
  Panel2->SetParent(BorderShape);
  ImageBlock = New<TPanel>(owner, "ImageBlock");
  ImageBlock->SetBevelOuter(TBevel::None);
  ImageBlock->SetColor(Application().Backend().SystemColor(clHighlight));
  ImageBlock->SetBounds(-kBlockWidth, 1, kBlockWidth, 20);
  ImageBlock->SetParent(Panel2);
  ButtonWaitCancel = New<TButton>(owner, "ButtonWaitCancel");
  ButtonWaitCancel->SetCaption(ResourceText(rscancel));
  ButtonWaitCancel->SetBounds(PanelWidth - 10 - 90, 48 + 28 + 5, 90, 30);
  ButtonWaitCancel->SetParent(this);
  ButtonWaitCancel->OnClick = [this](TComponent& sender) { ButtonWaitCancelClick(sender); };
  TimerWait = New<TTimer>(owner, "TimerWait");
  TimerWait->SetEnabled(false);
  TimerWait->SetInterval(20);
  TimerWait->OnStartTimer = [this](TComponent& sender) { TimerWaitStartTimer(sender); };
  TimerWait->OnTimer = [this](TComponent& sender) { TimerWaitTimer(sender); };
}

void TWaitPanel::ShowRunning(bool on) {
  SetVisible(on);
  TimerWait->SetEnabled(on);
}

void TWaitPanel::Centre() {
  if (!Parent()) return;
  SetBounds(Parent()->ClientWidth() / 2 - Width() / 2, Parent()->ClientHeight() / 2 - Height() / 2,
            Width(), Height());
}

void TWaitPanel::ButtonWaitCancelClick(TComponent&) {
  LayoutCancelled() = true;
  GraphLoadCancelled() = true;
  NetworkQueryCancelled() = true;
  SearchCancelled() = true;
  // The flags are seen between statements; the one the server is running now is ended here.
  CancelRunningStatement();
  SetCursor(TCursor::HourGlass);
}

void TWaitPanel::TimerWaitStartTimer(TComponent&) {
  ImageBlock->SetLeft(-kBlockWidth);
}

void TWaitPanel::TimerWaitTimer(TComponent&) {
  // The block leaves on the right and comes back in from the left: 158 positions a cycle.
  const int left = ImageBlock->Left() >= kBarWidth ? -kBlockWidth : ImageBlock->Left();
  ImageBlock->SetLeft(left + kBlockStep);
}

}  // namespace kavrino
