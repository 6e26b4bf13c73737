#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

/// A container that scrolls its children. Children keep their bounds in the scrolled
/// content, whatever the position; the range reaches the right and bottom edges of the
/// visible children, and each scroll bar shows only while the range exceeds the room.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner);
  /// The size of the content.
  TSize Range() const { return range_; }
  /// The point of the content shown at the top-left corner.
  TPoint Position() const { return position_; }
  /// Scrolls, within the range; raises no event.
  void SetPosition(TPoint p);
  /// Scrolls the least that shows the child whole (its top-left corner when it is larger).
  void ScrollInView(const TControl& child);
  bool HorzScrollBarShown() const { return bars_.Width > 0; }
  bool VertScrollBarShown() const { return bars_.Height > 0; }
  /// The room for the content: the box less the scroll bars that show.
  TRect ClientRect() const override;

  /// Entries of native events: the user scrolled; the widget set's scroll bar thickness.
  void NativeScroll(TPoint p);
  void NativeScrollBarSize(int pixels);

 protected:
  void ChildChanged() override;
  void Resized() override;

 private:
  void UpdateRange();
  TPoint Clamped(TPoint p) const;
  TSize range_;
  TSize bars_;  // thickness of the vertical bar as Height, of the horizontal one as Width
  TPoint position_;
  int barSize_ = 16;
};

}  // namespace kavrino::ui
