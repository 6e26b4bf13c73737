#pragma once

#include <cstdint>
#include <functional>

#include "model/types.h"

namespace kavrino::ui {

class TComponent;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

/// A rectangle by its top-left corner and size, in pixels.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool Contains(TPoint p) const {
    return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom();
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

/// Where a control docks in its parent's client area; None keeps its own bounds.
enum class TAlign { None, Top, Bottom, Left, Right, Client };

/// Edges of the parent that a control without alignment keeps its distance to.
using TAnchors = unsigned;
inline constexpr TAnchors akLeft = 1, akTop = 2, akRight = 4, akBottom = 8;

/// Modifier keys, mouse buttons held, and the double-click mark of a press.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                             ssMiddle = 32, ssDouble = 64;

enum class TMouseButton { Left, Right, Middle };
enum class TCursor { Default, SizeAll, HandPoint, HourGlass, HSplit, VSplit };
enum class TModalResult { None, OK, Cancel, Abort, Retry, Ignore, Yes, No };

/// Colours are model TColor values (red in the low byte); clDefault and the two system colours
/// stand for what the toolkit draws with.
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF,
                        clGreen = 0x008000, clBlue = 0xFF0000;

using TNotifyEvent = std::function<void(TComponent& sender)>;

}  // namespace kavrino::ui
