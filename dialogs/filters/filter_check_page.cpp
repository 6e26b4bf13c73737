/*
 * Builds a page of check boxes that scrolls by moving a tall group inside a clipping panel. Clicks
 * leave through OnItemClick and OnCheckAll, and the caller hands its filter list back through
 * ShowItems or ShowChecks, as the page keeps no copy of it. Resizing the panel or the group leads
 * to FitScrollBar, which matches the bar to the hidden part.
 */
#include "dialogs/filters/filter_check_page.h"

#include <algorithm>

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kBarWidth = 18;

}  // namespace

TFilterCheckPage::TFilterCheckPage(TComponent* owner, TWinControl* page,
                                   const TFilterPageNames& names, const TFilterPageLayout& layout)
    : TComponent(owner) {
  Panel = Put<TPanel>(owner, page, names.Panel, layout.Panel);
  Panel->SetBevelOuter(TBevel::Lowered);
  const TRect client = Panel->ClientRect();
  ScrollBar = Put<TScrollBar>(owner, Panel, names.ScrollBar,
                              {client.Width - kBarWidth, 0, kBarWidth, client.Height});
  ScrollBar->SetKind(TScrollBarKind::Vertical);
  ScrollBar->SetSmallChange(TCheckGroup::ItemHeight);
  // Leaves 18 for the bar and a gap of 2, so a client width of 400 gives the group 380.
  Group = Put<TCheckGroup>(owner, Panel, names.Group, {0, 0, client.Width - kBarWidth - 2, 40});
  Group->SetColumns(2);
  CheckAll =
      PutCaptioned<TButton>(owner, page, names.CheckAll, ResourceText(rscheckall), layout.CheckAll);
  UncheckAll = PutCaptioned<TButton>(owner, page, names.UncheckAll, ResourceText(rsuncheckall),
                                     layout.UncheckAll);
  // The bar follows the panel's height, but the group only its width: the group's own height
  // decides how much there is to scroll.
  ScrollBar->SetAnchors(akTop | akRight | akBottom);
  Group->SetAnchors(akLeft | akTop | akRight);
  if (TForm* form = GetParentForm(page)) {
    // Equal tops mean the buttons stand side by side; otherwise they form a column that shares its
    // width with the panel.
    if (layout.CheckAll.Top == layout.UncheckAll.Top) {
      buttonRow_.Add(CheckAll);
      buttonRow_.Add(UncheckAll);
      form->KeepRowWhole(buttonRow_);
    } else {
      buttonColumn_.Add(CheckAll);
      buttonColumn_.Add(UncheckAll);
      buttonColumn_.AddBeside(Panel);
      form->KeepColumnWhole(buttonColumn_);
    }
  }

  // The callbacks are tested at click time, so the caller can set them after construction or leave
  // them empty; calling an empty std::function would throw.
  Group->OnItemClick = [this](TComponent&, int item) {
    if (OnItemClick) OnItemClick(item, Group->Checked(item));
  };
  for (auto [button, on] : {std::pair{CheckAll, true}, std::pair{UncheckAll, false}})
    button->OnClick = [this, checked = on](TComponent&) {
      if (OnCheckAll) OnCheckAll(checked);
    };
  Group->OnResize = [this](TComponent&) { FitScrollBar(); };
  Panel->OnResize = Group->OnResize;
  ScrollBar->OnChange = [this](TComponent&) { Group->SetTop(-ScrollBar->Position()); };
  // The handlers were not connected while the controls were being placed, so the bar is fitted
  // once by hand.
  FitScrollBar();
}

void TFilterCheckPage::ShowItems(const std::vector<TFilterItem>& items) {
  Group->Items().Clear();
  for (const TFilterItem& item : items)
    Group->Items().Add(item.Name, item.Id);
  Group->ItemsChanged();
  ShowChecks(items);
  FitScrollBar();
}

void TFilterCheckPage::ShowChecks(const std::vector<TFilterItem>& items) {
  // Stops at the shorter of the two, so a list that does not match the group cannot index past
  // either.
  const int count = std::min(Group->Items().Count(), int(items.size()));
  for (int i = 0; i < count; ++i)
    Group->SetChecked(i, items[std::size_t(i)].Checked);
}

void TFilterCheckPage::ScrollToTop() {
  ScrollBar->SetPosition(0);
  Group->SetTop(0);
}

// The range ends where the group's last row meets the panel's bottom.
void TFilterCheckPage::FitScrollBar() {
  const int page = Panel->ClientRect().Height;
  // A group 900 high in a panel 370 high gives a range of 530; one 200 high gives 0, which hides
  // the bar.
  const int range = std::max(Group->Height() - page, 0);
  ScrollBar->SetRange(0, range);
  ScrollBar->SetPageSize(page);
  ScrollBar->SetLargeChange(page);
  ScrollBar->SetVisible(range > 0);
  // The position is read after the new range is set, so the group follows if the bar had to move.
  Group->SetTop(-ScrollBar->Position());
}

}  // namespace kavrino
