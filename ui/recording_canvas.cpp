/*
 * Appends each drawing call to a list, with the brush, pen and font set at that moment, and
 * answers colour queries by replaying the list. ColorAt walks the operations from oldest to
 * newest, so a later one covers an earlier one and no pixels are stored. Text and pictures are
 * recorded but leave the colour found unchanged.
 */
#include "ui/recording_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace kavrino::ui {

namespace {

// The pixels a pen of that width covers around a border from a to b (a <= b).
bool InBand(int v, int a, int b, int width) {
  // An even width puts its extra pixel on the low side: around 10, width 2 covers 9 to 10 and
  // width 3 covers 9 to 11.
  return v >= a - width / 2 && v <= b + (width - 1) / 2;
}

bool OnOutline(const TRect& r, int width, TPoint p) {
  int right = r.Right() - 1, bottom = r.Bottom() - 1;
  bool acrossX = InBand(p.X, r.Left, right, width), acrossY = InBand(p.Y, r.Top, bottom, width);
  return (acrossY && (InBand(p.X, r.Left, r.Left, width) || InBand(p.X, right, right, width))) ||
         (acrossX && (InBand(p.Y, r.Top, r.Top, width) || InBand(p.Y, bottom, bottom, width)));
}

// Straight lines only, with their stipple counted from the start point.
bool OnLine(TPoint a, TPoint b, const TPen& pen, TPoint p) {
  int along = 0;
  if (a.Y == b.Y) {
    // The larger coordinate is left out, so X from 2 to 6 covers 2 to 5, and a line with equal
    // ends covers nothing.
    if (!InBand(p.X, std::min(a.X, b.X), std::max(a.X, b.X) - 1, 1)) return false;
    if (!InBand(p.Y, a.Y, a.Y, pen.Width)) return false;
    along = std::abs(p.X - a.X);
  } else if (a.X == b.X) {
    if (!InBand(p.Y, std::min(a.Y, b.Y), std::max(a.Y, b.Y) - 1, 1)) return false;
    if (!InBand(p.X, a.X, a.X, pen.Width)) return false;
    along = std::abs(p.Y - a.Y);
  } else {
    return false;
  }
  // Bit 0 belongs to the start point and the pattern repeats every 16 pixels: 18 pixels along, bit
  // 2 decides.
  return (pen.Pattern >> (along % 16)) & 1;
}

}  // namespace

TCanvasOp& TRecordingCanvas::Add(TCanvasOp::TKind kind, const TRect& rect) {
  // The reference holds only until the next Add, which may move the vector's elements, so callers
  // fill in the rest at once.
  TCanvasOp& op = ops_.emplace_back();
  op.Kind = kind;
  op.Rect = rect;
  op.Brush = Brush;
  op.Pen = Pen;
  op.Font = Font;
  return op;
}

void TRecordingCanvas::FillRect(const TRect& r) {
  Add(TCanvasOp::TKind::FillRect, r);
}

void TRecordingCanvas::Rectangle(const TRect& r) {
  Add(TCanvasOp::TKind::Rectangle, r);
}

void TRecordingCanvas::RoundRect(const TRect& r, int) {
  Add(TCanvasOp::TKind::RoundRect, r);
}

void TRecordingCanvas::Line(TPoint from, TPoint to) {
  TCanvasOp& op = Add(TCanvasOp::TKind::Line, {});
  op.From = from;
  op.To = to;
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
  TSize size = TextExtent(text);
  Add(TCanvasOp::TKind::Text, {x, y, size.Width, size.Height}).Text = text;
}

TSize TRecordingCanvas::TextExtent(std::string_view text) {
  int chars = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a two-byte letter
  // measures 7 pixels, not 14.
  for (char c : text)
    chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return {CharWidth * chars, LineHeight};
}

void TRecordingCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  Add(TCanvasOp::TKind::Picture, {x, y, bitmap.Width, bitmap.Height});
}

TColor TRecordingCanvas::ColorAt(TPoint p) const {
  TColor color = clDefault;
  for (const TCanvasOp& op : ops_) {
    bool outline = op.Pen.Pattern != 0 && op.Pen.Width > 0;
    bool fill = op.Kind == TCanvasOp::TKind::FillRect || op.Brush.Style == TBrushStyle::Solid;
    switch (op.Kind) {
      case TCanvasOp::TKind::FillRect:
      case TCanvasOp::TKind::Rectangle:
      case TCanvasOp::TKind::RoundRect:
        if (fill && op.Rect.Contains(p)) color = Rgb(op.Brush.Color, clWhite);
        // Tested after the fill, so the outline wins where both cover the point.
        if (op.Kind != TCanvasOp::TKind::FillRect && outline && OnOutline(op.Rect, op.Pen.Width, p))
          color = Rgb(op.Pen.Color, clBlack);
        break;
      case TCanvasOp::TKind::Line:
        if (outline && OnLine(op.From, op.To, op.Pen, p)) color = Rgb(op.Pen.Color, clBlack);
        break;
      default:
        break;
    }
  }
  return color;
}

}  // namespace kavrino::ui
