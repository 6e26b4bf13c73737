/*
 * Builds the save options dialog and turns its two check boxes into choices_. Showing the window
 * ticks both boxes, and hiding it copies their state, so choices_ is up to date only once the
 * window has been hidden.
 */
#include "dialogs/save_options_form.h"

namespace kavrino {

using namespace ui;

TSaveOptionsForm* SaveOptionsForm = nullptr;

TSaveOptionsForm::TSaveOptionsForm(TComponent* owner) : TForm(owner) {
  SetName("SaveOptionsForm");
  SetCaption("Save properties");
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 240, 120);
  CheckBoxSaveLinks = New<TCheckBox>(this, "CheckBoxSaveLinks");
  CheckBoxSaveLinks->SetCaption("Save links");
  CheckBoxSaveLinks->SetBounds(16, 12, 200, 24);
  CheckBoxSaveLinks->SetParent(this);
  CheckBoxSaveSentences = New<TCheckBox>(this, "CheckBoxSaveSentences");
  CheckBoxSaveSentences->SetCaption("Save sentences");
  CheckBoxSaveSentences->SetBounds(16, 42, 200, 24);
  CheckBoxSaveSentences->SetParent(this);
  ButtonOK = New<TButton>(this, "ButtonOK");
  ButtonOK->SetCaption("OK");
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonOK->SetBounds(80, 80, 80, 30);
  ButtonOK->SetParent(this);
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  // However the window goes away (OK, its close box, Escape), it hides.
  OnHide = [this](TComponent& sender) { FormHide(sender); };
}

// Ticks both boxes on every showing, so what was unticked last time is not carried over.
void TSaveOptionsForm::FormShow(TComponent&) {
  CheckBoxSaveLinks->SetChecked(true);
  CheckBoxSaveSentences->SetChecked(true);
}

// Runs for the close box and Escape as well as OK: unticking the links and then closing the window
// still stores SaveLinksFlag as false.
void TSaveOptionsForm::FormHide(TComponent&) {
  choices_.SaveLinksFlag = CheckBoxSaveLinks->Checked();
  choices_.SaveSentencesFlag = CheckBoxSaveSentences->Checked();
}

}  // namespace kavrino
