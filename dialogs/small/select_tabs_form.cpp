/*
 * Shows network tabs as a scrollable list of check boxes and hands back the user's selection. Fill
 * replaces the whole list and Choices reads it back in the same order, so an item's position
 * identifies its tab. The controls themselves hold the state, with no copy in the form.
 */
#include "dialogs/small/select_tabs_form.h"

#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

TSelectTabsForm::TSelectTabsForm(TComponent* owner) : TForm(owner) {
  SetName("SelectTabsForm");
  SetCaption(ResourceText(rsselecttabs));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 280, 300);
  ScrollBoxTabs = New<TScrollBox>(this, "ScrollBoxTabs");
  ScrollBoxTabs->SetBounds(8, 8, 264, 240);
  ScrollBoxTabs->SetParent(this);
  CheckGroupTabs = New<TCheckGroup>(this, "CheckGroupTabs");
  CheckGroupTabs->SetCaption(ResourceText(rsselecttabs));
  CheckGroupTabs->SetColumns(1);
  CheckGroupTabs->SetBounds(0, 0, 240, 40);
  // The group sits inside the scroll box, so a list taller than the box's 240 can be scrolled.
  CheckGroupTabs->SetParent(ScrollBoxTabs);
  ButtonOK = New<TButton>(this, "ButtonOK");
  ButtonOK->SetCaption(ResourceText(rsok));
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonOK->SetBounds(56, 258, 80, 30);
  ButtonOK->SetParent(this);
  ButtonCancel = New<TButton>(this, "ButtonCancel");
  ButtonCancel->SetCaption(ResourceText(rscancel));
  ButtonCancel->SetModalResult(TModalResult::Cancel);
  ButtonCancel->SetBounds(144, 258, 80, 30);
  ButtonCancel->SetParent(this);
  OnKeyDown = [this](TComponent& sender, TKey& key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
}

TSelectTabsForm::~TSelectTabsForm() {}

void TSelectTabsForm::Fill(const std::vector<TTabChoice>& choices) {
  TStringList& items = CheckGroupTabs->Items();
  items.Clear();
  for (const TTabChoice& choice : choices)
    items.Add(choice.Caption);
  // Must follow the filling and precede the loop below, which addresses the items by index.
  CheckGroupTabs->ItemsChanged();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    CheckGroupTabs->SetChecked(int(i), choices[i].Checked);
    CheckGroupTabs->SetItemEnabled(int(i), choices[i].Enabled);
  }
  // The form can be filled again, and an earlier showing may have left the list scrolled down.
  ScrollBoxTabs->SetPosition({0, 0});
}

// Cancel undoes nothing here: ticks changed before it are still returned.
std::vector<TTabChoice> TSelectTabsForm::Choices() const {
  std::vector<TTabChoice> choices;
  const TStringList& items = CheckGroupTabs->Items();
  for (int i = 0; i < items.Count(); ++i)
    choices.push_back(
        {items.Strings(i), CheckGroupTabs->Checked(i), CheckGroupTabs->ItemEnabled(i)});
  return choices;
}

void TSelectTabsForm::FormKeyDown(TComponent&, TKey& key, TShiftState shift) {
  if (shift != 0) return;
  if (key == vk::Return) {
    ButtonOK->Click();
  } else if (key == vk::Escape) {
    ButtonCancel->Click();
  } else {
    return;
  }
  // Reached for Enter and Escape alone; other keys return above with their value untouched.
  key = 0;
}

}  // namespace kavrino
