#pragma once

#include <QPainter>

#include <functional>

#include "ui/canvas.h"

namespace kavrino::ui::qt5 {

/// The canvas on a painter, without antialiasing so that pixels land where the coordinates
/// say. The default font is the painted widget's.
class PainterCanvas : public TCanvas {
 public:
  PainterCanvas(QPainter& painter, TRect clip);

  TRect ClipRect() const override { return clip_; }
  void FillRect(const TRect& r) override;
  void Rectangle(const TRect& r) override;
  void RoundRect(const TRect& r, int radius) override;
  void Line(TPoint from, TPoint to) override;
  void TextOut(int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  void Draw(int x, int y, const TBitmap& bitmap) override;
  using TCanvas::Draw;

 private:
  void UseBrushAndPen();
  QPen QtPen() const;
  QFont QtFont() const;

  QPainter& painter_;
  TRect clip_;
  QFont defaultFont_;
};

/// Paints the exposed area of a widget through a canvas (in its paint event).
void PaintWidget(QWidget* widget, const QRect& area, const std::function<void(TCanvas&)>& paint);

}  // namespace kavrino::ui::qt5
