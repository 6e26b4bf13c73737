/*
 * Builds a borderless splash window and shows progress by widening one panel inside another.
 * SetMax and StepIt change the numbers, and both pass them to ShowProgress, which computes the
 * width of the fill.
 */
#include "app/start_form.h"

#include <algorithm>

#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino {

using namespace ui;

namespace {
constexpr int kBarWidth = 380, kBarHeight = 20;
}  // namespace

TStartForm::TStartForm(TComponent* owner) : TForm(owner) {
  SetName("StartForm");
  SetCaption(ResourceText(rsstartformcaption));
  SetBorderStyle(TBorderStyle::None);
  SetPosition(TPosition::ScreenCenter);
  SetBounds(0, 0, 400, 132);
  LowerPanel = New<TPanel>(this, "LowerPanel");
  LowerPanel->SetBounds(0, 0, 400, 50);
  LowerPanel->SetAlign(TAlign::Bottom);
  LowerPanel->SetParent(this);
  UpperPanel = New<TPanel>(this, "UpperPanel");
  UpperPanel->SetAlign(TAlign::Client);
  UpperPanel->SetParent(this);
  Picture = New<TPanel>(this, "Picture");
  Picture->SetBevelOuter(TBevel::None);
  Picture->SetColor(Application().Backend().SystemColor(clHighlight));
  Picture->SetBounds(15, 15, 48, 48);
  Picture->SetParent(UpperPanel);
  LabelName = New<TLabel>(this, "LabelName");
  LabelName->SetCaption(ResourceText(rsprogramname));
  LabelName->SetFont({"", 26, fsBold, clDefault});
  LabelName->SetBounds(78, 15, 300, 48);
  LabelName->SetParent(UpperPanel);
  ProgressBar = New<TPanel>(this, "ProgressBar");
  ProgressBar->SetBevelOuter(TBevel::Lowered);
  ProgressBar->SetBounds(8, 14, kBarWidth, kBarHeight);
  ProgressBar->SetParent(LowerPanel);
  progressFill_ = New<TPanel>(this, "ProgressFill");
  progressFill_->SetBevelOuter(TBevel::None);
  progressFill_->SetColor(Application().Backend().SystemColor(clHighlight));
  progressFill_->SetParent(ProgressBar);
  // Comes last because it sizes progressFill_, which must exist by then.
  ShowProgress();
}

void TStartForm::SetMax(int max) {
  // At least 1, since ShowProgress divides by max_.
  max_ = std::max(max, 1);
  ShowProgress();
}

void TStartForm::StepIt() {
  position_ = std::min(position_ + 1, max_);
  ShowProgress();
  // Lets the window repaint while start-up still occupies this thread.
  Application().ProcessMessages();
}

void TStartForm::ShowProgress() {
  // Leaves 2 pixels on each side for the bevel, so 380 gives 376. Multiplying before dividing
  // keeps the fraction: step 7 of 21 gives 376 * 7 / 21 = 125, whereas 7 / 21 alone would be 0.
  const int inner = kBarWidth - 4;
  progressFill_->SetBounds(2, 2, inner * position_ / max_, kBarHeight - 4);
}

}  // namespace kavrino
