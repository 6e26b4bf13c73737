/*
 * Shows one interaction slot of the pathway template: its direction, its databases and its
 * interaction types. Choices go through editor_ into the slot, and ShowAll and the paint handlers
 * read them back from there. The number of a direction serves three times, as the position in the
 * drop-down, as the value stored in the slot and as the index of its picture, so these orders must
 * stay the same. As in the object dialog, the lists are taken at construction if the knowledge
 * base is connected, otherwise at a later show.
 */
#include "dialogs/pathway/interaction_property_form.h"

#include <algorithm>

#include "dialogs/query_wizard/object_pages.h"
#include "model/knowledge_base.h"
#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

namespace {

// Shared by the creation of the two summaries and by TabDirectionResize, so that both place them
// at the same height below the drop-down.
constexpr int kSummaryTop = 48;

}  // namespace

// Only the address of the direction pictures is kept, and the paint handlers use it later.
// CheckDatabase and CheckInteractionType must be set before ApplyLanguage, which writes their
// captions.
TInteractionPropertyForm::TInteractionPropertyForm(TComponent* owner, TPathTemplate& path,
                                                   int slotIndex, TImageList& directions)
    : TSlotDialog(owner, "InteractionPropertyForm"),
      ArImageList(&directions),
      editor_(path, slotIndex) {
  // The editor's page number is used as the index of the active page, so the pages made here must
  // match TInteractionSlotEditor::PageCount, which is 3.
  TabDirection = PutPage(this, PageControl, "TabDirection", ResourceText(rsdirection));
  TabDBFilter = PutPage(this, PageControl, "TabDBFilter", ResourceText(rsdatabasefilter));
  TabInteractionType =
      PutPage(this, PageControl, "TabInteractionType", ResourceText(rsinteractiontypefilter));
  CreateDirectionPage();
  DatabaseFilter = CreateFilterPage(TabDBFilter, TInteractionSlotEditor::TList::Databases,
                                    "Database", "CheckDatabase", "DB");
  InteractionTypeFilter =
      CreateFilterPage(TabInteractionType, TInteractionSlotEditor::TList::InteractionTypes,
                       "IntType", "CheckInteractionType", "IntType");
  CheckDatabase = DatabaseFilter->Group;
  CheckInteractionType = InteractionTypeFilter->Group;
  ApplyLanguage();
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  TakeLists();
  ShowAll();
}

void TInteractionPropertyForm::CreateDirectionPage() {
  ComboBoxDirection = Put<TComboBox>(this, TabDirection, "ComboBoxDirection", {0, 8, 160, 26});
  // The dialog draws the items itself so that each can carry its direction picture beside the
  // text.
  ComboBoxDirection->SetStyle(TComboBoxStyle::OwnerDrawFixed);
  ComboBoxDirection->SetItemHeight(16);
  ComboBoxDirection->OnDrawItem = [this](TWinControl& control, TCanvas& canvas, int index,
                                         const TRect& rect, TOwnerDrawState state) {
    ComboBoxDirectionDrawItem(control, canvas, index, rect, state);
  };
  ComboBoxDirection->OnSelect = [this](TComponent&) {
    const int choice = ComboBoxDirection->ItemIndex();
    // A negative index means that nothing is chosen; it must not be cast to a direction, so the
    // slot keeps its old one.
    if (choice < 0) return;
    editor_.SetDirection(TSlotDirection(choice));
    // The picture is painted from the slot, so the new direction has to be stored before the
    // repaint is asked for.
    ArImage->Invalidate();
  };
  ArImage = Put<TPaintBox>(this, TabDirection, "ArImage", {0, 13, 16, 16});
  ArImage->OnPaint = [this](TComponent&, TCanvas& canvas) {
    canvas.Draw(0, 0, *ArImageList, int(editor_.Slot().Direction));
  };
  HTMLPanelLeft = Put<THtmlView>(this, TabDirection, "HTMLPanelLeft", {8, kSummaryTop, 300, 300});
  HTMLPanelRight =
      Put<THtmlView>(this, TabDirection, "HTMLPanelRight", {330, kSummaryTop, 300, 300});
  TabDirection->OnResize = [this](TComponent& sender) { TabDirectionResize(sender); };
}

TFilterCheckPage* TInteractionPropertyForm::CreateFilterPage(TTabSheet* page,
                                                             TInteractionSlotEditor::TList list,
                                                             const char* suffix, const char* group,
                                                             const char* buttons) {
  // One function serves both filter pages; list tells the handlers which of the slot's two lists
  // to change. They capture the local filter pointer because the member that will hold the page is
  // assigned only after this function returns.
  auto* filter =
      new TFilterCheckPage(this, page, FilterPageNames(suffix, group, buttons), FilterPageLayout());
  filter->OnItemClick = [this, list](int item, bool checked) {
    editor_.SetChecked(list, item, checked);
  };
  // The slot's list is changed first and then shown, since the group does not take part in the
  // change itself.
  filter->OnCheckAll = [this, list, filter](bool checked) {
    editor_.SetAllChecked(list, checked);
    filter->ShowChecks(editor_.List(list).Items());
  };
  return filter;
}

void TInteractionPropertyForm::ApplyLanguage() {
  TabDirection->SetCaption(ResourceText(rsdirection));
  TabDBFilter->SetCaption(ResourceText(rsdatabasefilter));
  TabInteractionType->SetCaption(ResourceText(rsinteractiontypefilter));
  CheckDatabase->SetCaption(ResourceText(rsdatabases));
  CheckInteractionType->SetCaption(ResourceText(rsinteractiontypes));
  for (TFilterCheckPage* filter : {DatabaseFilter, InteractionTypeFilter}) {
    filter->CheckAll->SetCaption(ResourceText(rscheckall));
    filter->UncheckAll->SetCaption(ResourceText(rsuncheckall));
  }
  ApplyButtonTexts();
  // Fits what the window keeps whole to the texts just set.
  TextsChanged();
  // The items come from here; the choice is kept while the texts change ("Any" at first).
  const int choice = std::max(ComboBoxDirection->ItemIndex(), 0);
  TStringList& items = ComboBoxDirection->Items();
  // The items are rebuilt in the order of the direction values: any is 0, left to right 1, right
  // to left 2. A choice of 2 is therefore right to left again in the new language, and an index of
  // -1 was raised to 0 above.
  items.Clear();
  for (TResourceString text : {rsany, rslefttoright, rsrighttoleft})
    items.Add(ResourceText(text));
  // The drop-down is told of the new items before an index into them is set.
  ComboBoxDirection->ItemsChanged();
  ComboBoxDirection->SetItemIndex(choice);
}

bool TInteractionPropertyForm::TakeLists() {
  if (!KnowledgeBase().CheckConnection()) return false;
  editor_.FillLists();
  return true;
}

void TInteractionPropertyForm::FillLists() {
  if (TakeLists()) ShowAll();
}

void TInteractionPropertyForm::Reset() {
  editor_.Reset();
  ShowAll();
}

// The direction page is laid out first, as its size may have changed while the dialog was hidden.
// The lists and texts come before ShowAll, which then shows the first page with the slot's present
// choices.
void TInteractionPropertyForm::FormShow(TComponent& sender) {
  TabDirectionResize(sender);
  DatabaseFilter->ScrollToTop();
  InteractionTypeFilter->ScrollToTop();
  if (!editor_.ListsFilled()) TakeLists();
  ApplyLanguage();
  editor_.Show();
  ButtonBack->SetEnabled(true);
  ShowAll();
}

// Also repaints ArImage, because setting the index from code is not relied on to run OnSelect.
void TInteractionPropertyForm::ShowAll() {
  PageControl->SetActivePageIndex(editor_.Page());
  ComboBoxDirection->SetItemIndex(int(editor_.Slot().Direction));
  ArImage->Invalidate();
  DatabaseFilter->ShowItems(editor_.Slot().Databases.Items());
  InteractionTypeFilter->ShowItems(editor_.Slot().InteractionTypes.Items());
}

void TInteractionPropertyForm::ComboBoxDirectionDrawItem(TWinControl& control, TCanvas& canvas,
                                                         int index, const TRect& rect,
                                                         TOwnerDrawState) {
  // The background is filled first, since the picture and the text are drawn over it. The text
  // starts 18 pixels in, which leaves 2 after a picture 16 wide.
  canvas.FillRect(rect);
  canvas.Draw(rect.Left, rect.Top, *ArImageList, index);
  // The cast holds because this handler is attached to ComboBoxDirection alone.
  const auto& items = static_cast<TComboBox&>(control).Items();
  // An index outside the items gets no text, as there is no string to read for it.
  if (index >= 0 && index < items.Count())
    canvas.TextOut(rect.Left + 18, rect.Top, items.Strings(index));
}

// The drop-down and its picture are centred together; the two summaries share the rest.
void TInteractionPropertyForm::TabDirectionResize(TComponent&) {
  const int width = TabDirection->ClientWidth();
  // With a page 640 wide, a drop-down of 160 and a picture of 16, the pair takes 181. It starts at
  // (640 - 181) / 2 = 229, so the picture stands at 229 and the drop-down at 250.
  const int pair = ComboBoxDirection->Width() + 5 + ArImage->Width();
  const int left = (width - pair) / 2;
  ArImage->SetBounds(left, ArImage->Top(), ArImage->Width(), ArImage->Height());
  ComboBoxDirection->SetBounds(left + ArImage->Width() + 5, ComboBoxDirection->Top(),
                               ComboBoxDirection->Width(), ComboBoxDirection->Height());
  // In the same example each summary is (640 - 181 - 20) / 2 = 219 wide; the left one starts at 5
  // and the right one at 640 - 5 - 219 = 416. The lower bound of 40 keeps width and height
  // positive on a very small page.
  const int summary = std::max((width - pair - 20) / 2, 40);
  const int height = std::max(TabDirection->ClientHeight() - kSummaryTop - 8, 40);
  HTMLPanelLeft->SetBounds(5, kSummaryTop, summary, height);
  HTMLPanelRight->SetBounds(width - 5 - summary, kSummaryTop, summary, height);
}

}  // namespace kavrino
