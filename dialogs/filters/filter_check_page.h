#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/filters/filter_list.h"
#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/check_group.h"
#include "ui/component.h"
#include "ui/panel.h"
#include "ui/scroll_bar.h"

namespace kavrino {

/// The names of a filter page's controls, as the dialog that holds them calls them.
struct TFilterPageNames {
  std::string Panel, Group, ScrollBar, CheckAll, UncheckAll;
};

/// Where a filter page's panel and its two buttons sit on the page.
struct TFilterPageLayout {
  ui::TRect Panel, CheckAll, UncheckAll;
};

/// A filter page of a query dialog: a panel that clips a two-column check group, a vertical
/// scroll bar at the panel's right edge that moves the group, and "Check all" and "Uncheck
/// all". The bar's range is what the panel cannot show, so it never scrolls the group out of
/// sight; it shows only while there is such a rest. The controls belong to the page's owner;
/// the page reports the user's clicks and shows what the caller's filter list holds. The
/// buttons show their whole captions: side by side, the second keeps its gap to the first;
/// one above the other, they widen to the left, taking the room from the panel.
class TFilterCheckPage : public ui::TComponent {
 public:
  TFilterCheckPage(ui::TComponent* owner, ui::TWinControl* page, const TFilterPageNames& names,
                   const TFilterPageLayout& layout);

  ui::TPanel* Panel;
  ui::TCheckGroup* Group;
  ui::TScrollBar* ScrollBar;
  ui::TButton *CheckAll, *UncheckAll;

  /// The user set an item's check.
  std::function<void(int item, bool checked)> OnItemClick;
  /// The user clicked "Check all" (true) or "Uncheck all" (false); the caller changes its list
  /// and shows the checks again.
  std::function<void(bool checked)> OnCheckAll;

  /// Fills the group with the items and their checks.
  void ShowItems(const std::vector<TFilterItem>& items);
  /// Shows the items' checks; the group keeps its items.
  void ShowChecks(const std::vector<TFilterItem>& items);
  /// Back to the first row.
  void ScrollToTop();

 private:
  void FitScrollBar();

  ui::TCaptionRow buttonRow_;
  ui::TCaptionColumn buttonColumn_;
};

}  // namespace kavrino
