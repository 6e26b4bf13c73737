/*
 * Builds the about box, refits it to its texts and starts the mail program from its link. The
 * constructor gives the controls their designed places; TextsChanged later measures the citation
 * and stacks the rest beneath it. A click on the link gets its command from the settings through
 * MailCall and hands it to StartProgram.
 */
#include "dialogs/small/about_form.h"

#include <algorithm>

#include "dialogs/small/mail_link.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "session/start_program.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

TLabel* AddLabel(TForm* form, const char* name, std::string_view text, TRect bounds) {
  auto* label = New<TLabel>(form, name);
  label->SetCaption(text);
  label->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  label->SetParent(form);
  return label;
}

// Also the least height TextsChanged gives the citation, so a short text does not pull the link
// and button upwards.
constexpr int kCitationHeight = 64;

}  // namespace

TFormAbout::TFormAbout(TComponent* owner) : TForm(owner) {
  SetName("FormAbout");
  SetCaption(ResourceText(rsabout));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 380, 260);
  LabelName = AddLabel(this, "LabelName", ResourceText(rsprogramname), {16, 16, 348, 24});
  // Changes a copy of the label's own font and sets it back, which keeps its other properties; the
  // |= keeps styles already set.
  TFont bold = LabelName->Font();
  bold.Style |= ui::fsBold;
  LabelName->SetFont(bold);
  Label2 = AddLabel(this, "Label2", ResourceText(rsversion), {16, 44, 80, 20});
  LabelVersion = AddLabel(this, "LabelVersion", KAVRINO_VERSION, {100, 44, 264, 20});
  LabelMakers = AddLabel(this, "LabelMakers", ResourceText(rsaboutmakers), {16, 72, 348, 20});
  LabelCitation = AddLabel(this, "LabelCitation", ResourceText(rsaboutcitation),
                           {16, 100, 348, kCitationHeight});
  LabelCitation->SetWordWrap(true);
  e_mail = AddLabel(this, "e_mail", ResourceText(rscontacttodevelopers), {16, 172, 200, 20});
  e_mail->SetCursor(TCursor::HandPoint);
  TFont link = e_mail->Font();
  link.Color = clBlue;
  link.Style |= ui::fsUnderline;
  e_mail->SetFont(link);
  e_mail->OnClick = [this](TComponent& sender) { e_mailClick(sender); };
  ButtonClose = New<TButton>(this, "ButtonClose");
  ButtonClose->SetCaption(ResourceText(rsclose));
  ButtonClose->SetBounds(146, 212, 88, 32);
  ButtonClose->SetParent(this);
  ButtonClose->OnClick = [this](TComponent& sender) { ButtonCloseClick(sender); };
}

TFormAbout::~TFormAbout() {}

void TFormAbout::TextsChanged() {
  TForm::TextsChanged();
  // A longer citation takes more lines; what lies below it moves down and the window grows.
  LabelCitation->SetHeight(std::max(kCitationHeight, LabelCitation->PreferredSize().Height));
  // Each position comes from the bottom of the control above, so the order of these lines matters.
  // With a citation of 64 pixels the link lands at 172, the button at 212 and the height is 260,
  // just as the constructor designed it.
  e_mail->SetTop(LabelCitation->BoundsRect().Bottom() + 8);
  ButtonClose->SetTop(e_mail->BoundsRect().Bottom() + 20);
  SetHeight(ButtonClose->BoundsRect().Bottom() + 16);
}

void TFormAbout::e_mailClick(TComponent&) {
  BringToFront();
  const std::optional<TProgramCall> call = MailCall(Settings().MailCommand);
  // Without a call there is nothing to start, so the user is warned and the main window is not
  // raised.
  if (!call) {
    Log("ERROR: No mail program set");
    MessageDlg("", ResourceText(rsnomailprogram), TMsgDlgType::Warning, mbOK);
    return;
  }
  // An empty answer counts as success. Anything else is only logged, and the main window still
  // comes forward.
  if (!StartProgram(call->Program, call->Args).empty())
    Log("ERROR: Can not start \"", call->CommandLine(), "\"");
  // There may be no main window, or it may be this one.
  if (TForm* main = Application().MainForm(); main && main != this) main->BringToFront();
}

void TFormAbout::ButtonCloseClick(TComponent&) {
  Close();
}

}  // namespace kavrino
