/*
 * Holds the kind, page size and steps of a scroll bar and announces each set through Changed, even
 * when the value stays the same.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TScrollBar::TScrollBar(TComponent* owner) : TRangeControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TScrollBar::SetKind(TScrollBarKind kind) {
  kind_ = kind;
  Changed(TChange::Style);
}

void TScrollBar::SetPageSize(int pageSize) {
  // Zero is allowed here, while the two steps go no lower than 1.
  pageSize_ = std::max(pageSize, 0);
  Changed(TChange::Range);
}

void TScrollBar::SetSmallChange(int step) {
  smallChange_ = std::max(step, 1);
  Changed(TChange::Range);
}

void TScrollBar::SetLargeChange(int step) {
  largeChange_ = std::max(step, 1);
  Changed(TChange::Range);
}

}  // namespace kavrino::ui
