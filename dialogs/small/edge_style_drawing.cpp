#include "dialogs/small/edge_style_drawing.h"

#include <algorithm>
#include <span>

namespace kavrino {

using namespace ui;

namespace {

constexpr int kInset = 5;
constexpr int kStyleThickness = 2;

// One period of a line as alternating on and off runs, starting with an on run.
constexpr int kDashed[] = {7, 7};
constexpr int kDashDot[] = {8, 3, 2, 3};

// Fills the item and draws the runs of the pattern in black across it, thickness pixels high.
void DrawLine(TCanvas& canvas, const TRect& rect, int thickness, std::span<const int> runs) {
  canvas.FillRect(rect);
  canvas.Brush = {clBlack, TBrushStyle::Solid};
  const int top = rect.Top + (rect.Height - thickness) / 2;
  const int end = rect.Right() - kInset;
  int x = rect.Left + kInset;
  for (std::size_t i = 0; x < end; i = (i + 1) % runs.size()) {
    const int run = runs[i];
    if (i % 2 == 0) canvas.FillRect({x, top, std::min(run, end - x), thickness});
    x += run;
  }
}

}  // namespace

void DrawWidthItem(TCanvas& canvas, int index, const TRect& rect) {
  const int solid[] = {rect.Width, 0};
  DrawLine(canvas, rect, index + 1, solid);
}

void DrawStyleItem(TCanvas& canvas, int index, const TRect& rect) {
  if (index == 1) return DrawLine(canvas, rect, kStyleThickness, kDashed);
  if (index == 2) return DrawLine(canvas, rect, kStyleThickness, kDashDot);
  const int solid[] = {rect.Width, 0};
  DrawLine(canvas, rect, kStyleThickness, solid);
}

}  // namespace kavrino
