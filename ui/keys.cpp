/*
 * Names shortcuts for menus and decides which keys a focused text field keeps. Both work on key
 * codes and modifier bits alone and hold no state.
 */
#include "ui/keys.h"

namespace kavrino::ui {

namespace {
std::string KeyName(TKey key) {
  switch (key) {
    case vk::Back:
      return "Backspace";
    case vk::Tab:
      return "Tab";
    case vk::Return:
      return "Enter";
    case vk::Escape:
      return "Esc";
    case vk::Space:
      return "Space";
    case vk::Insert:
      return "Ins";
    case vk::Delete:
      return "Del";
    default:
      break;
  }
  // Key 116 gives 116 - 112 + 1, so "F5".
  if (key >= vk::F1 && key <= vk::F12) return "F" + std::to_string(key - vk::F1 + 1);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  return {};
}
}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  if (shortCut.Key == 0) return {};
  std::string text;
  if (shortCut.Shift & ssCtrl) text += "Ctrl+";
  if (shortCut.Shift & ssAlt) text += "Alt+";
  if (shortCut.Shift & ssShift) text += "Shift+";
  return text + KeyName(shortCut.Key);
}

bool IsTextEditingKey(TKey key, TShiftState shift) {
  // Alt is tested first, so Ctrl+Alt with a letter is not kept either.
  if (shift & ssAlt) return false;
  if ((key >= vk::F1 && key <= vk::F12) || key == vk::Escape || key == vk::Tab) return false;
  // Shift alone changes nothing. With Ctrl only the keys listed below are kept, so Ctrl+O is left
  // to the menu.
  if (!(shift & ssCtrl)) return true;
  switch (key) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Y':
    case 'Z':
    case vk::Insert:
    case vk::Delete:
    case vk::Back:
    case vk::Left:
    case vk::Right:
    case vk::Home:
    case vk::End:
      return true;
    default:
      return false;
  }
}

}  // namespace kavrino::ui
