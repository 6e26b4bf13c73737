/*
 * Derives the scrollable range from the bounds of the children and limits the position to it.
 * Child changes, a resize and a new bar thickness all lead to UpdateRange, which decides which
 * bars show. The bars reduce ClientRect, and ClientRect limits the position.
 */
#include "ui/scroll_box.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

TRect TScrollBox::ClientRect() const {
  return {0, 0, std::max(Width() - (VertScrollBarShown() ? barSize_ : 0), 0),
          std::max(Height() - (HorzScrollBarShown() ? barSize_ : 0), 0)};
}

TPoint TScrollBox::Clamped(TPoint p) const {
  TRect client = ClientRect();
  return {std::clamp(p.X, 0, std::max(range_.Width - client.Width, 0)),
          std::clamp(p.Y, 0, std::max(range_.Height - client.Height, 0))};
}

void TScrollBox::SetPosition(TPoint p) {
  p = Clamped(p);
  if (p == position_) return;
  position_ = p;
  Changed(TChange::State);
}

void TScrollBox::ScrollInView(const TControl& child) {
  TRect client = ClientRect();
  TRect b = child.BoundsRect();
  auto axis = [](int pos, int start, int size, int room) {
    // With pos 0 and room 100, a child at 80 of size 50 gives 30. One of size 150 gives 130 first,
    // and the minimum then brings that back to its start, 80.
    if (start + size > pos + room) pos = start + size - room;
    return std::min(pos, start);
  };
  SetPosition({axis(position_.X, b.Left, b.Width, client.Width),
               axis(position_.Y, b.Top, b.Height, client.Height)});
}

void TScrollBox::NativeScroll(TPoint p) {
  position_ = Clamped(p);
}

void TScrollBox::NativeScrollBarSize(int pixels) {
  barSize_ = pixels;
  UpdateRange();
}

void TScrollBox::ChildChanged() {
  UpdateRange();
}

void TScrollBox::Resized() {
  UpdateRange();
  TWinControl::Resized();
}

void TScrollBox::UpdateRange() {
  TSize range;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible() || c->Align() != TAlign::None) continue;
    range.Width = std::max(range.Width, c->Left() + c->Width());
    range.Height = std::max(range.Height, c->Top() + c->Height());
  }
  // A bar takes room from the other direction, which may then need its bar too.
  bool vertical = range.Height > Height();
  bool horizontal = range.Width > Width() - (vertical ? barSize_ : 0);
  // In a box of 100 by 100 with bars of 16, content of 120 by 90 needs the horizontal bar, which
  // leaves a height of 84, so the vertical bar shows too.
  vertical = vertical || (horizontal && range.Height > Height() - barSize_);
  TSize bars{horizontal ? barSize_ : 0, vertical ? barSize_ : 0};
  if (range == range_ && bars == bars_) return;
  bool roomChanged = bars != bars_;
  range_ = range;
  bars_ = bars;
  // Must follow the two assignments above, because Clamped reads both the range and the bars.
  position_ = Clamped(position_);
  Changed(TChange::Range);
  // The base version is named so that this class's override does not start UpdateRange again.
  if (roomChanged) TWinControl::Resized();
}

}  // namespace kavrino::ui
