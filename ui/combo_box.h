#pragma once

#include <string_view>

#include "model/string_list.h"
#include "ui/owner_draw.h"
#include "ui/win_control.h"

namespace kavrino::ui {

enum class TComboBoxStyle { Standard, OwnerDrawFixed };

/// A drop-down list; with Editable its text can be typed as well. Items carry objects
/// (dictionary ids). Text is Caption: the selected item's text, or what was typed. Setting
/// ItemIndex or Text from code raises no event. Owner-drawn, OnDrawItem draws the items of
/// the list and the selected one in the box, each ItemHeight pixels high.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  /// The items; call ItemsChanged after changing them.
  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  void ItemsChanged();
  int ItemIndex() const { return itemIndex_; }
  /// Selects an item (-1: none) and shows its text.
  void SetItemIndex(int index);
  const std::string& Text() const { return Caption(); }
  /// Sets the text and selects the item of that text, if any.
  void SetText(std::string_view text);
  bool Editable() const { return editable_; }
  void SetEditable(bool on);
  bool EditsText() const override { return editable_; }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int pixels);

  /// OnChange: the user changed the text or the selection; OnSelect: the user chose an
  /// item; OnDropDown: the list opens; OnEditingDone: Enter or focus loss.
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnEditingDone;
  TDrawItemEvent OnDrawItem;

  /// Entries of native events.
  void NativeSelect(int index);
  void NativeTextChanged(std::string_view text);
  void NativeDropDown();
  bool NativeKeyDown(TKey key, TShiftState shift) override;
  void NativeFocus(bool entered) override;
  /// Draws item index in rect: through OnDrawItem when owner-drawn, else as text.
  void NativeDrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);

 private:
  TStringList items_;
  int itemIndex_ = -1;
  bool editable_ = false;
  TComboBoxStyle style_ = TComboBoxStyle::Standard;
  int itemHeight_ = 18;
};

}  // namespace kavrino::ui
