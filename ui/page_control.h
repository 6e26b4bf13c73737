#pragma once

#include <string_view>
#include <vector>

#include "ui/custom_tab_control.h"

namespace kavrino::ui {

class TPageControl;

/// One page of a page control: a container shown while its tab is selected.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  TPageControl* PageControl() const { return pageControl_; }
  /// Appends the page (and its tab, captioned with Caption) to a page control.
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;

 protected:
  void CaptionChanged() override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
};

/// A new page of owner, named, appended to pages with its tab showing caption.
TTabSheet* PutPage(TComponent* owner, TPageControl* pages, std::string_view name,
                   std::string_view caption);

/// A tab strip with one page per tab; only the selected page is visible.
class TPageControl : public TCustomTabControl {
 public:
  explicit TPageControl(TComponent* owner) : TCustomTabControl(owner) {}
  int PageCount() const { return int(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(std::size_t(i)); }
  TTabSheet* ActivePage() const;
  int ActivePageIndex() const { return TabIndex(); }
  void SetActivePageIndex(int index) { SetTabIndex(index); }
  void SetActivePage(TTabSheet* page);
  /// Keeps a page's tab caption in line with the page's Caption.
  void PageCaptionChanged(TTabSheet* page);

 protected:
  void TabIndexChanged() override;

 private:
  friend class TTabSheet;
  void AddPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  std::vector<TTabSheet*> pages_;
};

}  // namespace kavrino::ui
