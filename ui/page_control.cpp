/*
 * Keeps the pages in step with the tabs, so that a page and its tab share one index. A page joins
 * through SetPageControl and leaves through it or on destruction. When the selected tab changes,
 * each page is shown or hidden by comparing its index with the tab's.
 */
#include "ui/page_control.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  if (pageControl) pageControl->AddPage(this);
}

void TTabSheet::CaptionChanged() {
  if (pageControl_) pageControl_->PageCaptionChanged(this);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

TTabSheet* TPageControl::ActivePage() const {
  return TabIndex() >= 0 ? pages_[std::size_t(TabIndex())] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A null or foreign page is not found and selects index -1.
  auto it = std::find(pages_.begin(), pages_.end(), page);
  SetTabIndex(it == pages_.end() ? -1 : int(it - pages_.begin()));
}

void TPageControl::PageCaptionChanged(TTabSheet* page) {
  int i = page->PageIndex();
  if (i >= 0) SetTabCaption(i, page->Caption());
}

void TPageControl::AddPage(TTabSheet* page) {
  page->pageControl_ = this;
  // The page is listed, hidden, before its tab exists, so a selection change during the insert
  // already finds it.
  pages_.push_back(page);
  page->SetVisible(false);
  page->SetParent(this);
  page->SetAlign(TAlign::Client);
  InsertTabAt(TabCount(), page->Caption());
}

void TPageControl::RemovePage(TTabSheet* page) {
  // Read first, because PageIndex answers -1 once pageControl_ is cleared.
  int i = page->PageIndex();
  page->pageControl_ = nullptr;
  pages_.erase(pages_.begin() + i);
  DeleteTabAt(i);
}

void TPageControl::TabIndexChanged() {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    pages_[i]->SetVisible(int(i) == TabIndex());
}

TTabSheet* PutPage(TComponent* owner, TPageControl* pages, std::string_view name,
                   std::string_view caption) {
  auto* sheet = New<TTabSheet>(owner, name);
  // Set before joining, so the tab is inserted with this caption.
  sheet->SetCaption(caption);
  sheet->SetPageControl(pages);
  return sheet;
}

}  // namespace kavrino::ui
