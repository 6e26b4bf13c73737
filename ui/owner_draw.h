#pragma once

#include <functional>

#include "ui/canvas.h"

namespace kavrino::ui {

class TWinControl;

/// How an item of a list is to be drawn.
using TOwnerDrawState = unsigned;
inline constexpr TOwnerDrawState odSelected = 1, odFocused = 2;

/// Draws item index of a list inside rect. The canvas's brush and font colour are set for
/// the item's state (highlighted when selected) before the call.
using TDrawItemEvent = std::function<void(TWinControl& control, TCanvas& canvas, int index,
                                          const TRect& rect, TOwnerDrawState state)>;

/// Prepares the canvas for an item and draws it: with the handler when there is one, else
/// the item's text on its background.
void DrawListItem(TWinControl& control, TCanvas& canvas, const TDrawItemEvent& handler, int index,
                  std::string_view text, const TRect& rect, TOwnerDrawState state);

}  // namespace kavrino::ui
