/*
 * Keeps the drag's source as its shared handle, not a bare pointer, so a control that is gone
 * reads as nullptr.
 */
#include "ui/drag_drop.h"

#include <memory>

namespace kavrino::ui {

namespace {

std::shared_ptr<TControl* const>& Source() {
  static std::shared_ptr<TControl* const> source;
  return source;
}

}  // namespace

TControl* DragSource() {
  return Source() ? *Source() : nullptr;
}

void BeginDrag(TControl& source) {
  Source() = source.Handle();
}

void EndDrag() {
  Source().reset();
}

}  // namespace kavrino::ui
