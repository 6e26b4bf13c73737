/*
 * Gives the program one current session state, reached through a file-wide pointer that
 * TSessionStateScope sets and restores. The accessors look the pointer up on each call and most
 * return references into that state, so such a reference must not be kept beyond the scope that
 * owns it.
 */
#include "model/common_variables.h"

#include <cassert>

namespace kavrino {

namespace {
TSessionState* current = nullptr;
}  // namespace

const std::atomic<bool> NeverCancelled{false};

// Scopes may nest: the inner one hides the outer state and remembers it. They must end in reverse
// order, or current would point to a state already destroyed.
TSessionStateScope::TSessionStateScope() : previous_(current) {
  current = &state_;
}

TSessionStateScope::~TSessionStateScope() {
  // Runs before state_ is destroyed, so current does not refer to a dying state.
  current = previous_;
}

TSessionState& SessionState() {
  assert(current && "no session is installed");
  return *current;
}

TWorkSpace* CurrentWorkSpace() {
  return SessionState().CurrentWorkSpace;
}
void SetCurrentWorkSpace(TWorkSpace* ws) {
  SessionState().CurrentWorkSpace = ws;
}
TSettingsValues& Settings() {
  return SessionState().Settings;
}
TDictionaries& Dictionaries() {
  return SessionState().Dictionaries;
}
TLabelFont& GLFont() {
  return SessionState().GLFont;
}
TFontWidth& FontWidths() {
  return SessionState().FontWidths;
}
std::vector<TByteArray>& TypeIconPixels() {
  return SessionState().TypeIconPixels;
}
TByteArray& InteractionIconPixels() {
  return SessionState().InteractionIconPixels;
}
std::string& SessionId() {
  return SessionState().SessionId;
}
std::int32_t& ViewWidth() {
  return SessionState().ViewWidth;
}
std::int32_t& ViewHeight() {
  return SessionState().ViewHeight;
}
TSaveOptions& SaveOptions() {
  return SessionState().SaveOptions;
}
bool& ShowNames() {
  return SessionState().ShowNames;
}
bool& ShowScore() {
  return SessionState().ShowScore;
}
std::int32_t& GLFontSize() {
  return SessionState().GLFontSize;
}
std::int32_t& FontLineHeight() {
  return SessionState().FontLineHeight;
}
std::atomic<bool>& LayoutCancelled() {
  return SessionState().LayoutCancelled;
}
std::atomic<bool>& GraphLoadCancelled() {
  return SessionState().GraphLoadCancelled;
}
std::atomic<bool>& NetworkQueryCancelled() {
  return SessionState().NetworkQueryCancelled;
}
std::atomic<bool>& SearchCancelled() {
  return SessionState().SearchCancelled;
}

// Only the addresses are captured, so work using them must finish before the session's scope ends.
TCancelFlags CancelFlags() {
  TSessionState& s = SessionState();
  return {&s.LayoutCancelled, &s.GraphLoadCancelled, &s.NetworkQueryCancelled, &s.SearchCancelled};
}

// The settings and view size are copied as they are now, while the cancel flag stays live by
// pointer.
TLayoutChoice LayoutChoice() {
  const TSettingsValues& s = Settings();
  return {s.CurrentLayoutIndex, s.GPUAcceleration, s.CPUCount,
          &LayoutCancelled(),   ViewWidth(),       ViewHeight()};
}

std::int32_t GLTextWidth(std::string_view text) {
  const TFontWidth& widths = FontWidths();
  std::int32_t width = 0;
  for (unsigned char c : text) {
    // "A" is code 65 and uses element 33. In UTF-8 text, the bytes of a non-ASCII character are
    // all above 126 and are skipped.
    if (c >= 32 && c <= 126) width += widths[c - 32];
  }
  return width;
}

}  // namespace kavrino
