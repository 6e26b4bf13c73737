/*
 * Recomputes control widths from remembered designed bounds and the preferred sizes of the moment.
 * Rows push later controls to the right, while columns grow leftwards into the room of the
 * controls beside them. Add must come while a control still has its designed bounds; Arrange can
 * then run after each caption change without the widening piling up.
 */
#include "ui/caption_fit.h"

#include <algorithm>

namespace kavrino::ui {

std::vector<TRect> RowBounds(const std::vector<TRect>& designed, const std::vector<int>& needed) {
  std::vector<TRect> bounds;
  for (std::size_t i = 0; i < designed.size(); ++i) {
    TRect r = designed[i];
    r.Width = std::max(r.Width, i < needed.size() ? needed[i] : 0);
    // The gap comes from the design, the position from the row so far: designed 10 to 60 and then
    // 66, with 70 needed, puts the first right edge at 80 and the next Left at 86.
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

// Reads the live bounds, so it gives the new edge only after Arrange.
int TCaptionRow::Right() const {
  return items_.empty() ? 0 : items_.back().Control->BoundsRect().Right();
}

void TCaptionColumn::Add(TControl* control) {
  column_.emplace_back(control, control->BoundsRect());
}

void TCaptionColumn::AddBeside(TControl* control) {
  beside_.emplace_back(control, control->BoundsRect());
}

int ColumnExtra(const std::vector<TRect>& designed, const std::vector<int>& needed) {
  int extra = 0;
  for (std::size_t i = 0; i < designed.size() && i < needed.size(); ++i)
    extra = std::max(extra, needed[i] - designed[i].Width);
  return extra;
}

void TCaptionColumn::Arrange() {
  std::vector<TRect> widths;
  std::vector<int> needed;
  for (const auto& [control, designed] : column_) {
    widths.push_back(designed);
    needed.push_back(control->PreferredSize().Width);
  }
  const int extra = ColumnExtra(widths, needed);
  // Moving Left by extra holds the right edge: Left 100, width 80 and extra 20 become 80 and 100,
  // still ending at 180.
  for (const auto& [control, designed] : column_)
    control->SetBounds(designed.Left - extra, designed.Top, designed.Width + extra,
                       designed.Height);
  for (const auto& [control, designed] : beside_)
    control->SetWidth(designed.Width - extra);
}

void FitCaptionWidth(TControl& control, int width) {
  control.SetWidth(std::max(width, control.PreferredSize().Width));
}

}  // namespace kavrino::ui
