// What the pathway wizard's menu, spin edit and buttons do, and the closing of slot dialogs.
#include <exception>

#include "dialogs/pathway/path_template_file.h"
#include "dialogs/pathway/path_template_query.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "kb/init_data.h"
#include "model/resource_strings.h"
#include "session/step_runner.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

void ShowError(const std::string& text) {
  MessageDlg("", text, TMsgDlgType::Error, mbOK);
}

}  // namespace

// A change of the dictionaries empties every slot's lists and checks; lists never filled
// are filled once the knowledge base is there.
void TPathWizardForm::FormShow(TComponent&) {
  // Reads and clears the request in one step, so one showing answers it. A request that arrives
  // during the refill stays set for the next showing.
  const bool refill = RefillPathWizard.exchange(false);
  for (TNetObject* slot : Objects) {
    TComponentPropertyForm& dialog = *slot->PropertyForm;
    if (refill) dialog.Reset();
    if (refill || !dialog.Editor().ListsFilled()) dialog.FillLists();
  }
  for (TInteraction* slot : Interactions) {
    TInteractionPropertyForm& dialog = *slot->PropertyForm;
    if (refill) dialog.Reset();
    if (refill || !dialog.Editor().ListsFilled()) dialog.FillLists();
  }
  // Filling lists for the first time does not come through here: only a refill has emptied slots,
  // so only then do summaries and validity need renewing.
  if (refill) {
    UpdateSlots();
    CheckTemplate();
  }
  ArrangeSlots();
}

void TPathWizardForm::PathLenChange(TComponent&) {
  const std::size_t before = path_.Objects.size();
  // The template changes first and the panels follow it. MatchSlotsToTemplate also writes the
  // resulting length back into the spin edit.
  path_.SetPathLen(PathLen->Value());
  MatchSlotsToTemplate();
  // The new slots' dialogs took their lists when they were made.
  if (path_.Objects.size() > before) UpdateSlots();
  ArrangeSlots();
}

void TPathWizardForm::StartPathQueryClick(TComponent&) {
  // While the runner is busy the click does nothing and shows no message.
  if (session_.Runner() && session_.Runner()->Busy()) return;
  if (!CheckTemplate()) {
    MessageDlg("", ResourceText(rsverifypathwaypattern), TMsgDlgType::Warning, mbOK);
    return;
  }
  TPathQuery query;
  // The query is built before the wizard closes, so a failure leaves the window open with the
  // template still in view.
  try {
    query = PathQueryFromTemplate(path_);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return;
  }
  // The wizard is already closed when the handler gets the query; with no handler set, closing is
  // all that happens.
  Close();
  if (OnFindPathways) OnFindPathways(query);
}

void TPathWizardForm::MenuNewClick(TComponent&) {
  // PathLenChange is called directly, so the shrinking does not depend on SetValue raising the
  // event. The three resets below address fixed indexes and rely on a template of length 1 having
  // two objects and one interaction.
  PathLen->SetValue(1);
  PathLenChange(*PathLen);
  Objects[0]->PropertyForm->Reset();
  Objects[1]->PropertyForm->Reset();
  Interactions[0]->PropertyForm->Reset();
  CheckTemplate();
  UpdateSlots();
  ArrangeSlots();
}

void TPathWizardForm::MenuOpenClick(TComponent&) {
  if (OpenDialog->Execute()) OpenTemplate(OpenDialog->FileName());
}

void TPathWizardForm::MenuSaveClick(TComponent&) {
  if (SaveDialog->Execute()) SaveTemplate(SaveDialog->FileName());
}

bool TPathWizardForm::OpenTemplate(const std::string& fileName) {
  // The file is read into a local template, so an exception leaves path_ and the panels untouched.
  TPathTemplate read;
  try {
    read = ReadPathTemplate(fileName, DictionarySlotLists());
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
  path_ = std::move(read);
  // Each slot needs its panel before ShowAll can bring the read constraints into the dialogs.
  MatchSlotsToTemplate();
  for (TNetObject* slot : Objects)
    slot->PropertyForm->ShowAll();
  for (TInteraction* slot : Interactions)
    slot->PropertyForm->ShowAll();
  CheckTemplate();
  UpdateSlots();
  ArrangeSlots();
  return true;
}

bool TPathWizardForm::SaveTemplate(const std::string& fileName) {
  try {
    WritePathTemplate(path_, fileName);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
  return true;
}

// The dialog's slot gets its colours back and the template is checked and shown anew.
void TPathWizardForm::SlotDialogClose(TComponent& sender, TCloseAction&) {
  // The sender is compared by address with each slot's dialog. All slots are then refreshed, not
  // just this one, because an object's summary also appears in the dialogs of the interactions
  // beside it.
  for (TNetObject* slot : Objects)
    if (slot->PropertyForm.get() == &sender) slot->SetHighlight(false);
  for (TInteraction* slot : Interactions)
    if (slot->PropertyForm.get() == &sender) slot->SetHighlight(false);
  CheckTemplate();
  UpdateSlots();
  ArrangeSlots();
  ScrollBox->Invalidate();
  PathScrollBox->Invalidate();
  if (Visible()) BringToFront();
}

}  // namespace kavrino
