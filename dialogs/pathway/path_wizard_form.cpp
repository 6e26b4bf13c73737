/*
 * Builds the pathway wizard window and keeps its slot panels in step with the template in path_.
 * An edit of the chain goes to path_ first, and the Objects and Interactions lists are then
 * changed at the same positions, so index i means the same slot on both sides. UpdateSlots
 * afterwards renews indexes, numbers and summaries, and ArrangeSlots places the panels downwards
 * and the overview boxes from left to right. CheckTemplate carries the verdict on the template
 * over to the panels.
 */
#include "dialogs/pathway/path_wizard_form.h"

#include <algorithm>

#include "dialogs/pathway/path_slot_summary.h"
#include "dialogs/pathway/path_template_check.h"
#include "dialogs/pathway/slot_pictures.h"
#include "files/type_icons.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "session/step_runner.h"
#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino {

using namespace ui;

namespace {

// Height of the strip above the first slot that holds the add button; the slots start one pixel
// below it.
constexpr int kAddFirstHeight = 32;
constexpr int kOverviewGap = 5;

// The form passed as owner and the menu item passed as parent are separate roles: the item is
// named under the first and appears under the second.
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* name,
                   TResourceString caption) {
  auto* item = New<TMenuItem>(owner, name);
  item->SetCaption(ResourceText(caption));
  parent->Add(item);
  return item;
}

// Asked for at each UpdateSlots, so the summaries pick up the current system colour as their
// background the next time they are made.
TColor FaceColour() {
  return Application().Backend().SystemColor(clBtnFace);
}

}  // namespace

TPathWizardForm::TPathWizardForm(TComponent* owner, TSession& session)
    : TForm(owner), session_(session) {
  SetName("PathWizardForm");
  SetCaption(ResourceText(rspathwaywizard));
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 640, 600);
  ImageList = New<TImageList>(this, "ImageList");
  // This has to be the first picture in the list, because ShowObjectIcon asks for index 0.
  ImageList->Add(SeveralObjectsPicture());
  ArImageList = New<TImageList>(this, "ArImageList");
  FillDirectionImages(*ArImageList);
  CreateMenu();
  CreateControls();
  // A search runs in a slot's dialog, which goes with its slot: the chain and the template
  // stay while work is under way.
  commands_ = session.Guard().RegisterControls(
      {PathLen, ButtonAddFirst, StartPathQuery, MenuNew, MenuOpen});
  // The slots go into the scroll boxes and use the image lists, so this comes after
  // CreateControls. Summaries are set before the arranging, which fits each panel's height to its
  // content.
  MatchSlotsToTemplate();
  UpdateSlots();
  ArrangeSlots();
  OnShow = [this](TComponent& sender) { FormShow(sender); };
}

TPathWizardForm::~TPathWizardForm() {}

void TPathWizardForm::CreateMenu() {
  MainMenu = New<TMainMenu>(this, "MainMenu");
  MenuFile = AddItem(this, MainMenu->Items(), "MenuFile", rsfile);
  MenuNew = AddItem(this, MenuFile, "MenuNew", rsnew);
  MenuOpen = AddItem(this, MenuFile, "MenuOpen", rsopen2);
  MenuSave = AddItem(this, MenuFile, "MenuSave", rssave);
  MenuExit = AddItem(this, MenuFile, "MenuExit", rsclose);
  MenuHelp = AddItem(this, MainMenu->Items(), "MenuHelp", rshelp);
  SetMenu(MainMenu);
  MenuNew->OnClick = [this](TComponent& sender) { MenuNewClick(sender); };
  MenuOpen->OnClick = [this](TComponent& sender) { MenuOpenClick(sender); };
  MenuSave->OnClick = [this](TComponent& sender) { MenuSaveClick(sender); };
  MenuExit->OnClick = [this](TComponent&) { Close(); };
}

void TPathWizardForm::CreateControls() {
  Panel1 = Put<TPanel>(this, this, "Panel1", {0, 0, 640, 40});
  Panel1->SetAlign(TAlign::Top);
  LabelPathLen = Put<TLabel>(this, Panel1, "LabelPathLen", {8, 11, 150, 18});
  LabelPathLen->SetCaption(ResourceText(rspathwaylength));
  PathLen = Put<TSpinEdit>(this, Panel1, "PathLen", {160, 6, 70, 28});
  PathLen->SetRange(1, TPathTemplate::kMaxPathLen);
  PathLen->SetValue(1);
  // Set after the range and the first value, so that these cannot run PathLenChange while the
  // scroll boxes and slots do not exist yet.
  PathLen->OnChange = [this](TComponent& sender) { PathLenChange(sender); };
  PathScrollBox = Put<TScrollBox>(this, this, "PathScrollBox", {0, 40, 640, 90});
  PathScrollBox->SetAlign(TAlign::Top);
  Panel2 = Put<TPanel>(this, this, "Panel2", {0, 556, 640, 44});
  Panel2->SetAlign(TAlign::Bottom);
  StartPathQuery = Put<TButton>(this, Panel2, "StartPathQuery", {250, 7, 140, 30});
  StartPathQuery->SetCaption(ResourceText(rsfindpathways));
  StartPathQuery->OnClick = [this](TComponent& sender) { StartPathQueryClick(sender); };
  ScrollBox = Put<TScrollBox>(this, this, "ScrollBox", {0, 130, 640, 426});
  ScrollBox->SetAlign(TAlign::Client);
  // The height a slot needs depends on its width, so a new width calls for a new layout of all
  // slots.
  ScrollBox->OnResize = [this](TComponent&) { ArrangeSlots(); };
  PanelAddFirst = Put<TPanel>(this, ScrollBox, "PanelAddFirst", {0, 0, 600, kAddFirstHeight});
  PanelAddFirst->SetBevelOuter(TBevel::None);
  PanelAddFirst->SetCaption("");
  ButtonAddFirst = Put<TButton>(this, PanelAddFirst, "ButtonAddFirst", {5, 5, 22, 22});
  ButtonAddFirst->SetCaption(ResourceText(rsaddslot));
  KeepCaptionWhole(*ButtonAddFirst);
  // The index -1 puts the new object before the first one.
  ButtonAddFirst->OnClick = [this](TComponent&) { InsertObjectSlot(-1); };
  const std::string filter = ResourceText(rspathwaytemplate) + "|*.zelp";
  SaveDialog = New<TSaveDialog>(this, "SaveDialog");
  OpenDialog = New<TOpenDialog>(this, "OpenDialog");
  // The cast gives both entries one type, without which the list's type could not be deduced.
  for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(SaveDialog), OpenDialog}) {
    dialog->SetFilter(filter);
    dialog->SetDefaultExt("zelp");
  }
  SaveDialog->SetTitle(ResourceText(rstitlesavedialog));
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));
}

// Only makes the panel and wires its events. The caller must have put the slot into path_ already
// and must store the result in Objects at the same index.
TNetObject* TPathWizardForm::NewObjectSlot(int index) {
  auto* slot = new TNetObject(ScrollBox, PathScrollBox, session_, path_, index);
  slot->PropertyForm->OnClose = [this](TComponent& sender, TCloseAction& action) {
    SlotDialogClose(sender, action);
  };
  // The chain changes after the click has ended, never inside it.
  slot->AddButton->OnClick = [this, slot](TComponent&) {
    // The index is read at the click, not when the slot is made, because insertions and deletions
    // renumber the slots. The posted job takes it by value and does not touch the slot itself.
    const int k = slot->PropertyForm->SlotIndex();
    Application().Post([this, k] { InsertObjectSlot(k); });
  };
  slot->DeleteButton->OnClick = [this, slot](TComponent&) {
    // The button clicked here belongs to the slot that is to be deleted. Deleting inside the
    // handler would destroy the button and this very closure while they are still in use.
    const int k = slot->PropertyForm->SlotIndex();
    Application().Post([this, k] { DeleteObjectSlot(k); });
  };
  return slot;
}

// An interaction gets no add or delete handlers: it comes and goes together with an object slot.
TInteraction* TPathWizardForm::NewInteractionSlot(int index) {
  auto* slot = new TInteraction(ScrollBox, PathScrollBox, session_, path_, index, ArImageList);
  slot->PropertyForm->OnClose = [this](TComponent& sender, TCloseAction& action) {
    SlotDialogClose(sender, action);
  };
  return slot;
}

void TPathWizardForm::InsertObjectSlot(int k) {
  // When the template refuses, the panels stay as they are. Otherwise the positions below must be
  // the ones path_ used: k = 1 puts the object at 2 and the interaction at 1, while k = -1 puts
  // both at 0.
  if (!path_.InsertObjectSlot(k)) return;
  Objects.insert(Objects.begin() + (k + 1), NewObjectSlot(k + 1));
  const int j = std::max(k, 0);
  Interactions.insert(Interactions.begin() + j, NewInteractionSlot(j));
  UpdateSlots();
  // Both lists have grown by now, so if the new value raises OnChange, PathLenChange finds panels
  // and template already equal.
  PathLen->SetValue(path_.PathLen());
  ArrangeSlots();
}

void TPathWizardForm::DeleteObjectSlot(int k) {
  if (!path_.DeleteObjectSlot(k)) return;
  // The interaction before the object goes with it: k = 3 removes interaction 2. Object 0 has none
  // before it, so interaction 0 after it goes.
  const int j = std::max(k - 1, 0);
  // The lists hold plain pointers, so erasing alone would leave the panel on the screen; it is
  // deleted while its pointer can still be read from the list.
  delete Objects[std::size_t(k)];
  Objects.erase(Objects.begin() + k);
  delete Interactions[std::size_t(j)];
  Interactions.erase(Interactions.begin() + j);
  PathLen->SetValue(path_.PathLen());
  UpdateSlots();
  ArrangeSlots();
}

// Brings the panels to the template's counts after path_ has changed. With 2 object panels and 4
// object slots it makes panels 2 and 3; the panels already there are kept. New panels get their
// index from the current size, which is the place they are about to take.
void TPathWizardForm::MatchSlotsToTemplate() {
  while (Objects.size() < path_.Objects.size())
    Objects.push_back(NewObjectSlot(int(Objects.size())));
  while (Interactions.size() < path_.Interactions.size())
    Interactions.push_back(NewInteractionSlot(int(Interactions.size())));
  while (Objects.size() > path_.Objects.size()) {
    delete Objects.back();
    Objects.pop_back();
  }
  while (Interactions.size() > path_.Interactions.size()) {
    delete Interactions.back();
    Interactions.pop_back();
  }
  PathLen->SetValue(path_.PathLen());
}

bool TPathWizardForm::CheckTemplate() {
  // The namespace has to be named, since the member function of the same name would otherwise hide
  // the free function that does the checking.
  const TTemplateCheck check = kavrino::CheckTemplate(path_);
  // The result has one entry for each template slot, so the panels must match the template here;
  // at() throws if there are more panels than entries.
  for (std::size_t i = 0; i < Objects.size(); ++i)
    Objects[i]->Valid = check.Objects.at(i);
  for (std::size_t i = 0; i < Interactions.size(); ++i)
    Interactions[i]->Valid = check.Interactions.at(i);
  for (TSlotPanel* slot : Objects)
    slot->Invalidate();
  for (TSlotPanel* slot : Interactions)
    slot->Invalidate();
  return check.Valid;
}

void TPathWizardForm::ShowObjectIcon(TNetObject& slot, int index) {
  const TSlotIcon icon =
      ObjectSlotIcon(path_.Objects[std::size_t(index)], Dictionaries().EntityNames);
  // Glyph and image are both cleared first, since the slot may have shown the other kind before. A
  // slot of no such kind, or a type index outside TypeIcons, leaves the button blank.
  slot.OverviewButton->SetGlyph({});
  slot.OverviewButton->SetImage(nullptr, -1);
  if (icon.Kind == TSlotIcon::TKind::Several) {
    slot.OverviewButton->SetImage(ImageList, 0);
  } else if (icon.Kind == TSlotIcon::TKind::Type && icon.TypeIndex >= 0 &&
             icon.TypeIndex < int(TypeIcons.size())) {
    const TPicture& picture = TypeIcons[std::size_t(icon.TypeIndex)];
    slot.OverviewButton->SetGlyph({picture.Width, picture.Height, picture.Pixels});
  }
}

void TPathWizardForm::UpdateSlots() {
  const TColor face = FaceColour();
  for (std::size_t i = 0; i < Objects.size(); ++i) {
    TNetObject& slot = *Objects[i];
    // Objects and interactions share one numbering along the chain: objects 0, 1, 2 show 1, 3, 5
    // and interactions 0, 1 show 2, 4.
    const int number = 2 * int(i) + 1;
    // The add and delete handlers read this index back, so it must be renewed after each insertion
    // or deletion, before the next click.
    slot.PropertyForm->SetSlotIndex(int(i));
    slot.ShowNumber(number, ResourceText(rsobjectproperty) + std::to_string(number) + ">");
    ShowObjectIcon(slot, int(i));
    const std::string html = ObjectSlotHtml(path_.Objects[i], Settings().ImagePath, face);
    slot.ShowSummary(html);
    // Object i stands left of interaction i and right of interaction i - 1, so its summary goes
    // into both dialogs. The tests leave out the missing neighbour at either end of the chain.
    if (i < Interactions.size()) Interactions[i]->PropertyForm->HTMLPanelLeft->SetHtml(html);
    if (i > 0) Interactions[i - 1]->PropertyForm->HTMLPanelRight->SetHtml(html);
  }
  for (std::size_t i = 0; i < Interactions.size(); ++i) {
    TInteraction& slot = *Interactions[i];
    const int number = 2 * int(i) + 2;
    slot.PropertyForm->SetSlotIndex(int(i));
    slot.ShowNumber(number, ResourceText(rsinteractionproperty) + std::to_string(number) + ">");
    slot.ShowDirection(path_.Interactions[i].Direction);
    slot.ShowSummary(InteractionSlotHtml(path_.Interactions[i], face));
  }
}

void TPathWizardForm::ArrangeSlots() {
  const int width = ScrollBox->ClientWidth();
  PanelAddFirst->SetBounds(0, 0, width, kAddFirstHeight);
  int top = kAddFirstHeight + 1;
  int left = kOverviewGap;
  auto place = [&](TSlotPanel& slot) {
    slot.SetBounds(0, top, std::max(width - 1, 1), slot.Height());
    // The width is set first because the fitted height depends on it, and the next top uses the
    // fitted height: a first slot at 33 that becomes 50 high puts the next one at 84.
    slot.FitHeight();
    top += slot.Height() + 1;
    // The overview box keeps its top and size and only moves sideways: a first box at 5 that is 60
    // wide puts the next one at 70.
    TPanel& box = *slot.OverviewPanel;
    box.SetBounds(left, box.Top(), box.Width(), box.Height());
    left += box.Width() + kOverviewGap;
  };
  // Objects and interactions alternate, and the last object has no interaction after it.
  for (std::size_t i = 0; i < Objects.size(); ++i) {
    place(*Objects[i]);
    if (i < Interactions.size()) place(*Interactions[i]);
  }
}

}  // namespace kavrino
