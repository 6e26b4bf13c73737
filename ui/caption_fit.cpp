#include "ui/caption_fit.h"

#include <algorithm>

namespace kavrino::ui {

std::vector<TRect> RowBounds(const std::vector<TRect>& designed, const std::vector<int>& needed) {
  std::vector<TRect> bounds;
  for (std::size_t i = 0; i < designed.size(); ++i) {
    TRect r = designed[i];
    r.Width = std::max(r.Width, i < needed.size() ? needed[i] : 0);
    if (i > 0) r.Left = bounds.back().Right() + designed[i].Left - designed[i - 1].Right();
    bounds.push_back(r);
  }
  return bounds;
}

void TCaptionRow::Add(TControl* control, bool fitCaption) {
  items_.push_back({control, control->BoundsRect(), fitCaption});
}

void TCaptionRow::Arrange() {
  std::vector<TRect> designed;
  std::vector<int> needed;
  for (const TItem& item : items_) {
    designed.push_back(item.Designed);
    needed.push_back(item.FitCaption ? item.Control->PreferredSize().Width : 0);
  }
  const std::vector<TRect> bounds = RowBounds(designed, needed);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const TRect& r = bounds[i];
    items_[i].Control->SetBounds(r.Left, r.Top, r.Width, r.Height);
  }
}

int TCaptionRow::Right() const {
  return items_.empty() ? 0 : items_.back().Control->BoundsRect().Right();
}

void FitCaptionWidth(TControl& control, int width) {
  control.SetWidth(std::max(width, control.PreferredSize().Width));
}

}  // namespace kavrino::ui
