#pragma once

#include <string>
#include <vector>

#include "ui/canvas.h"

namespace kavrino::ui {

/// One drawing operation as a recording canvas keeps it, with the brush, pen and font it
/// was drawn with.
struct TCanvasOp {
  enum class TKind { FillRect, Rectangle, RoundRect, Line, Text, Picture };
  TKind Kind = TKind::FillRect;
  TRect Rect;   // the rectangle; of a picture or text, where it lies
  TPoint From;  // a line's ends
  TPoint To;
  std::string Text;
  TBrush Brush;
  TPen Pen;
  TFont Font;
};

/// The canvas without a display: it keeps the operations in order and measures text in a
/// fixed face of 7 by 16 pixels a character.
class TRecordingCanvas : public TCanvas {
 public:
  /// clip: the area that is being painted.
  explicit TRecordingCanvas(TRect clip) : clip_(clip) {}

  TRect ClipRect() const override { return clip_; }
  void FillRect(const TRect& r) override;
  void Rectangle(const TRect& r) override;
  void RoundRect(const TRect& r, int radius) override;
  void Line(TPoint from, TPoint to) override;
  void TextOut(int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  void Draw(int x, int y, const TBitmap& bitmap) override;
  using TCanvas::Draw;

  const std::vector<TCanvasOp>& Ops() const { return ops_; }
  /// The colour the operations left at a point: fills, outlines (solid, round corners
  /// counted as square) and straight lines with their stipple; clDefault where nothing was
  /// drawn.
  TColor ColorAt(TPoint p) const;

  static constexpr int CharWidth = 7, LineHeight = 16;

 private:
  TCanvasOp& Add(TCanvasOp::TKind kind, const TRect& rect);
  TRect clip_;
  std::vector<TCanvasOp> ops_;
};

}  // namespace kavrino::ui
