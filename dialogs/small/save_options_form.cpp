/*
 * Builds a small dialog of two check boxes and an OK button, and carries the answer into choices_.
 * Showing ticks both boxes and hiding copies them, so Choices() changes only when the window
 * hides, not with each click. TextsChanged refits the width and the button to the captions.
 */
#include "dialogs/small/save_options_form.h"

#include <algorithm>

#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kWidth = 240, kRightMargin = 24;

}  // namespace

TSaveOptionsForm::TSaveOptionsForm(TComponent* owner) : TForm(owner) {
  SetName("SaveOptionsForm");
  SetCaption(ResourceText(rssaveproperties));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, kWidth, 120);
  CheckBoxSaveLinks = New<TCheckBox>(this, "CheckBoxSaveLinks");
  CheckBoxSaveLinks->SetCaption(ResourceText(rssavelinks));
  CheckBoxSaveLinks->SetBounds(16, 12, 200, 24);
  CheckBoxSaveLinks->SetParent(this);
  CheckBoxSaveSentences = New<TCheckBox>(this, "CheckBoxSaveSentences");
  CheckBoxSaveSentences->SetCaption(ResourceText(rssavesentences));
  CheckBoxSaveSentences->SetBounds(16, 42, 200, 24);
  CheckBoxSaveSentences->SetParent(this);
  KeepCaptionWhole(*CheckBoxSaveLinks);
  KeepCaptionWhole(*CheckBoxSaveSentences);
  ButtonOK = New<TButton>(this, "ButtonOK");
  ButtonOK->SetCaption(ResourceText(rsok));
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonOK->SetBounds(80, 80, 80, 30);
  ButtonOK->SetParent(this);
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  // However the window goes away (OK, its close box, Escape), it hides.
  OnHide = [this](TComponent& sender) { FormHide(sender); };
}

void TSaveOptionsForm::TextsChanged() {
  TForm::TextsChanged();
  // Longer captions widen the window, keeping its margin; OK stays in the middle.
  const int right = std::max(CheckBoxSaveLinks->BoundsRect().Right(),
                             CheckBoxSaveSentences->BoundsRect().Right());
  // Computed from kWidth and not from the present width, so the window can shrink again. Boxes
  // ending at 16 + 200 = 216 give 240; a right edge of 230 gives 254 and puts an 80 wide OK at 87.
  SetWidth(std::max(kWidth, right + kRightMargin));
  ButtonOK->SetLeft((Width() - ButtonOK->Width()) / 2);
}

// Resets the boxes alone: choices_ keeps the previous answer until this showing ends.
void TSaveOptionsForm::FormShow(TComponent&) {
  CheckBoxSaveLinks->SetChecked(true);
  CheckBoxSaveSentences->SetChecked(true);
}

void TSaveOptionsForm::FormHide(TComponent&) {
  choices_.SaveLinksFlag = CheckBoxSaveLinks->Checked();
  choices_.SaveSentencesFlag = CheckBoxSaveSentences->Checked();
}

}  // namespace kavrino
