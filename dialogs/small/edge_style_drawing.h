#pragma once

#include "ui/canvas.h"

namespace kavrino {

/// Draws item index of the width list into rect: the item's background in the canvas's brush,
/// then a black bar index + 1 pixels thick, 5 pixels inside either end, centred vertically.
void DrawWidthItem(ui::TCanvas& canvas, int index, const ui::TRect& rect);

/// Draws item index of the style list into rect: the background, then in black and 2 pixels
/// thick a solid line (0), dashes of 7 pixels every 14 (1), or groups of a dash of 8, a gap
/// of 3, a dot of 2 and a gap of 3 (2); dashes are cut at the right end.
void DrawStyleItem(ui::TCanvas& canvas, int index, const ui::TRect& rect);

}  // namespace kavrino
