#pragma once

#include <string>
#include <string_view>

#include "ui/win_control.h"

namespace kavrino::ui {

/// A one-line text box. A password edit shows its text masked. Text is Caption. Setting
/// the text from code raises no OnChange.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  const std::string& Text() const { return Caption(); }
  void SetText(std::string_view text) { SetCaption(text); }
  bool Password() const { return password_; }
  void SetPassword(bool on);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);
  /// Puts the caret at a character position (past the end: at the end).
  void SetSelStart(int position);
  int SelStart() const { return selStart_; }
  bool EditsText() const override { return true; }

  TNotifyEvent OnChange;
  /// Runs when editing ends: Enter pressed or the focus left.
  TNotifyEvent OnEditingDone;

  /// Entries of native events: the user changed the text; Enter or focus loss.
  void NativeTextChanged(std::string_view text);
  void NativeEditingDone();
  bool NativeKeyDown(TKey key, TShiftState shift) override;
  void NativeFocus(bool entered) override;

 private:
  bool password_ = false;
  bool readOnly_ = false;
  int selStart_ = 0;
};

}  // namespace kavrino::ui
