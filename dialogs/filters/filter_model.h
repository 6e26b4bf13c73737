#pragma once

#include <array>
#include <vector>

#include "dialogs/filters/filter_choices.h"
#include "dialogs/filters/filter_list.h"

namespace kavrino {

class TWorkSpace;

/// The filter dialog's pages, in their order.
enum class TFilterPage { ObjectTypes, Organisms, Databases, InteractionTypes };
inline constexpr int kFilterPageCount = 4;

/// The filter dialog without its widgets: one check list per page and the page shown.
class TFilterModel {
 public:
  /// What a showing does: the first page; the workspace's species list built when it is
  /// empty; each list filled from its source (the dictionaries, the workspace's species)
  /// and checked from the workspace's check list (a missing line is unchecked).
  void Show(TWorkSpace& ws);

  const std::vector<TFilterItem>& Items(TFilterPage page) const;
  void SetChecked(TFilterPage page, int item, bool checked);
  void SetAllChecked(TFilterPage page, bool checked);

  int Page() const { return page_; }
  /// Clamped to the pages.
  void SetPage(int page);
  void Forward() { SetPage(page_ + 1); }
  void Back() { SetPage(page_ - 1); }

  /// The checks of the four lists, for the filter step.
  TFilterChoices Choices() const;

 private:
  std::array<TFilterList, kFilterPageCount> lists_;
  int page_ = 0;
};

}  // namespace kavrino
