#pragma once

#include <string>

#include "ui/types.h"

namespace kavrino::ui {

using TFontStyles = unsigned;
inline constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

/// A font as controls and the font dialog use it. An empty name, size 0 and clDefault each
/// mean "the toolkit's default".
struct TFont {
  std::string Name;
  int Size = 0;  // points
  TFontStyles Style = 0;
  TColor Color = clDefault;
  bool IsDefault() const { return Name.empty() && Size == 0 && Style == 0 && Color == clDefault; }
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace kavrino::ui
