/*
 * Keeps a multi-line text as one caption string, splits and joins it at line feeds, and reports
 * native edits through OnChange.
 */
#include "ui/memo.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  std::string_view text = Text();
  // "a\n\nb" gives "a", "", "b"; "a\n" leaves nothing after its line feed and gives just "a".
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i ? "\n" : "") + lines[i];
  SetText(text);
}

void TMemo::SetReadOnly(bool on) {
  readOnly_ = on;
  Changed(TChange::Style);
}

void TMemo::SetWordWrap(bool on) {
  wordWrap_ = on;
  Changed(TChange::Style);
}

void TMemo::NativeTextChanged(std::string_view text) {
  // Text equal to what is stored stops here, so OnChange does not run.
  if (text == Text()) return;
  StoreCaption(text);
  if (OnChange) OnChange(*this);
}

}  // namespace kavrino::ui
