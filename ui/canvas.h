#pragma once

#include <cstdint>
#include <string_view>

#include "ui/bitmap.h"
#include "ui/font.h"
#include "ui/types.h"

namespace kavrino::ui {

class TImageList;

enum class TBrushStyle { Solid, Clear };

/// What fills: FillRect always, Rectangle and RoundRect unless Style is Clear.
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
};

/// What outlines and draws lines. Pattern is a 16-pixel stipple, the first pixel in the low
/// bit, repeated along the line; 0xFFFF is solid, 0 draws nothing.
struct TPen {
  static constexpr std::uint16_t Solid = 0xFFFF;
  TColor Color = clBlack;
  int Width = 1;
  std::uint16_t Pattern = Solid;
};

/// Where a control's painting goes, in the control's pixels. Rectangles cover the pixels
/// from Left to Right() - 1; the pen's outline is centred on that border. Text is drawn
/// with the top-left corner at the point given, in Font (clDefault: black), without background.
/// A canvas lives for one paint only.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TBrush Brush;
  TPen Pen;
  TFont Font;

  /// The part of the control that needs painting; drawing elsewhere may be dropped.
  virtual TRect ClipRect() const = 0;
  virtual void FillRect(const TRect& r) = 0;
  virtual void Rectangle(const TRect& r) = 0;
  /// A rectangle whose corners are quarter circles of the radius.
  virtual void RoundRect(const TRect& r, int radius) = 0;
  virtual void Line(TPoint from, TPoint to) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  /// Width and height of a UTF-8 text in Font.
  virtual TSize TextExtent(std::string_view text) = 0;
  /// Draws a picture with its top-left corner at x, y, blending its alpha.
  virtual void Draw(int x, int y, const TBitmap& bitmap) = 0;

  /// Picture index of images; an index out of range draws nothing.
  void Draw(int x, int y, const TImageList& images, int index);
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  /// A line from the pen position, which then moves to x, y.
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }
  int TextWidth(std::string_view text) { return TextExtent(text).Width; }
  int TextHeight(std::string_view text) { return TextExtent(text).Height; }

 protected:
  /// The RGB value a colour is drawn with: system colours as the widget set has them,
  /// clDefault as fallback.
  static TColor Rgb(TColor color, TColor fallback);

 private:
  TPoint penPos_;
};

/// The runs of a stipple pattern as on, off, on, ... pixel lengths starting with an on
/// run, and the offset into them where the pattern's first pixel lies; empty when the
/// pattern is solid or blank.
struct TDashes {
  int Lengths[16] = {};
  int Count = 0;
  int Offset = 0;
};
TDashes DashesOf(std::uint16_t pattern);

}  // namespace kavrino::ui
