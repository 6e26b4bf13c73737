#pragma once

#include "model/string_list.h"
#include "ui/mouse_control.h"
#include "ui/owner_draw.h"

namespace kavrino::ui {

enum class TListBoxStyle { Standard, OwnerDrawFixed };

/// A list of text items of one height, one of them selected, scrolled vertically by whole
/// items. Owner-drawn, OnDrawItem draws each item that shows. A press on an item selects it
/// and runs OnClick before OnMouseDown; so do the arrow keys. Setting ItemIndex from code
/// raises no event.
class TListBox : public TMouseControl {
 public:
  explicit TListBox(TComponent* owner);
  /// The items; call ItemsChanged after changing them.
  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  void ItemsChanged();
  int Count() const { return items_.Count(); }
  int ItemIndex() const { return itemIndex_; }
  /// Selects an item (-1: none) and scrolls it into view.
  void SetItemIndex(int index);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int pixels);
  /// The first item shown.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);

  /// How many items fit whole; at least 1.
  int VisibleCount() const;
  bool ScrollBarShown() const { return Count() * itemHeight_ > Height(); }
  /// The area the items take: the control less the scroll bar when it shows.
  TRect ClientRect() const override;
  /// Where an item is drawn (possibly outside the control), in the control's pixels.
  TRect ItemRect(int index) const;
  /// The item under a point of the control, or -1.
  int ItemAtPos(TPoint p) const;

  TDrawItemEvent OnDrawItem;
  TNotifyEvent OnClick;

  /// Entries of native events.
  void NativePaint(TCanvas& canvas);
  void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool NativeKeyDown(TKey key, TShiftState shift) override;
  /// The user scrolled to show index first.
  void NativeScroll(int topIndex);
  /// The width of the widget set's scroll bar.
  void NativeScrollBarWidth(int pixels) { scrollBarWidth_ = pixels; }

 private:
  void UserSelect(int index);
  int MaxTopIndex() const;
  TStringList items_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  int itemHeight_ = 16;
  int scrollBarWidth_ = 16;
  TListBoxStyle style_ = TListBoxStyle::Standard;
};

}  // namespace kavrino::ui
