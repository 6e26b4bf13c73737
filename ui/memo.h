#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/win_control.h"

namespace kavrino::ui {

/// A text box of several lines. Text is Caption, lines joined by "\n".
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);
  const std::string& Text() const { return Caption(); }
  void SetText(std::string_view text) { SetCaption(text); }
  /// The lines of the text (a final line feed gives no empty last line).
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);

  TNotifyEvent OnChange;
  /// Entry of the native side: the user changed the text.
  void NativeTextChanged(std::string_view text);

 private:
  bool readOnly_ = false;
  bool wordWrap_ = true;
};

}  // namespace kavrino::ui
