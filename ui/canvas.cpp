/*
 * Reduces pen moves, image-list pictures and colours to the virtual drawing calls and plain RGB
 * values, and turns a stipple into dash lengths.
 */
#include "ui/canvas.h"

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/image_list.h"

namespace kavrino::ui {

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
  if (index >= 0 && index < images.Count()) Draw(x, y, images.Images(index));
}

void TCanvas::LineTo(int x, int y) {
  Line(penPos_, {x, y});
  penPos_ = {x, y};
}

TColor TCanvas::Rgb(TColor color, TColor fallback) {
  if (color == clDefault) return fallback;
  if (color == clBtnFace || color == clHighlight) return Application().Backend().SystemColor(color);
  return color & 0xFFFFFF;
}

TDashes DashesOf(std::uint16_t pattern) {
  TDashes d;
  if (pattern == 0 || pattern == TPen::Solid) return d;
  // Wraps at 16, so bit(-1) is pixel 15.
  auto bit = [pattern](int i) { return (pattern >> (i & 15)) & 1; };
  int start = 0;  // the first pixel of an on run
  // Ends because a mixed pattern has an off-to-on edge: 0xF00F gives start 12, runs 8 and 8,
  // Offset 4.
  while (!(bit(start) && !bit(start - 1)))
    ++start;
  for (int i = 0; i < 16;) {
    int on = bit(start + i), run = 0;
    while (i < 16 && bit(start + i) == on) {
      ++run;
      ++i;
    }
    d.Lengths[d.Count++] = run;
  }
  d.Offset = (16 - start) % 16;
  return d;
}

}  // namespace kavrino::ui
