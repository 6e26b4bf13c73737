#pragma once

#include <string>

#include "ui/types.h"

namespace kavrino::ui {

/// Key codes: upper-case letters and digits stand for their keys; the others are below.
using TKey = int;

namespace vk {
inline constexpr TKey Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, PageUp = 33,
                      PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                      Insert = 45, Delete = 46, F1 = 112, F12 = 123;
}

/// A key with the modifiers that must be held; Key 0 is no shortcut.
struct TShortCut {
  TKey Key = 0;
  TShiftState Shift = 0;
  friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

/// The shortcut as menus show it, e.g. "Ctrl+O"; empty for no shortcut.
std::string ShortCutToText(TShortCut shortCut);

/// True for a key that a focused text field keeps for its text, ahead of the menu's
/// shortcuts, the same on every widget set: without Ctrl or Alt every key but the function
/// keys, Escape and Tab; with Ctrl (and Shift) select all, the clipboard keys, undo, redo and
/// the word-wise moves and deletes.
bool IsTextEditingKey(TKey key, TShiftState shift);

}  // namespace kavrino::ui
