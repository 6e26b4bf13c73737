/*
 * Draws for the component library through a QPainter. The current Pen, Brush and Font are turned
 * into Qt objects at each drawing call, so a change to them shows from the next call on.
 * PaintWidget opens a painter and a canvas for the length of one callback, so the callback must
 * not keep the canvas.
 */
#include "ui/qt5/canvas.h"

#include <QFontMetrics>
#include <QVector>

#include "ui/qt5/peer.h"

namespace kavrino::ui::qt5 {

PainterCanvas::PainterCanvas(QPainter& painter, TRect clip)
    : painter_(painter), clip_(clip), defaultFont_(painter.font()) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

QPen PainterCanvas::QtPen() const {
  // Qt draws a pen of width 0 as a line one pixel wide, so no outline has to be asked for
  // explicitly.
  if (Pen.Width <= 0 || Pen.Pattern == 0) return QPen(Qt::NoPen);
  QPen pen(QColorOf(Rgb(Pen.Color, clBlack)));
  pen.setWidth(Pen.Width);
  // Qt's default square cap would lengthen each dash by half the pen width at both ends and eat
  // into the gaps.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  TDashes d = DashesOf(Pen.Pattern);
  if (d.Count > 0) {
    // Qt measures dashes in pen widths.
    QVector<qreal> lengths;
    // A dash of 6 pixels with a pen of width 2 becomes 3.
    for (int i = 0; i < d.Count; ++i)
      lengths.append(qreal(d.Lengths[i]) / Pen.Width);
    pen.setDashPattern(lengths);
    pen.setDashOffset(qreal(d.Offset) / Pen.Width);
  }
  return pen;
}

QFont PainterCanvas::QtFont() const {
  // The widget's own font applies only when both name and size are unset. The style flags are then
  // set on either font, so a bold default turns plain without fsBold.
  QFont font = Font.Name.empty() && Font.Size == 0 ? defaultFont_ : QFontOf(Font);
  font.setBold(Font.Style & fsBold);
  font.setItalic(Font.Style & fsItalic);
  font.setUnderline(Font.Style & fsUnderline);
  font.setStrikeOut(Font.Style & fsStrikeOut);
  return font;
}

void PainterCanvas::UseBrushAndPen() {
  painter_.setPen(QtPen());
  painter_.setBrush(Brush.Style == TBrushStyle::Solid ? QBrush(QColorOf(Rgb(Brush.Color, clWhite)))
                                                      : QBrush(Qt::NoBrush));
}

void PainterCanvas::FillRect(const TRect& r) {
  // Fills whatever the brush style is; Rectangle tests for Solid before it calls this.
  painter_.fillRect(r.Left, r.Top, r.Width, r.Height, QColorOf(Rgb(Brush.Color, clWhite)));
}

// An odd pen is centred on the border pixels, an even one on their outer edge: the path
// runs through pixel centres or corners.
void PainterCanvas::Rectangle(const TRect& r) {
  if (Brush.Style == TBrushStyle::Solid) FillRect(r);
  painter_.setPen(QtPen());
  painter_.setBrush(Qt::NoBrush);
  qreal o = Pen.Width % 2 ? 0.5 : 0.0;
  // The path is one shorter than the size: Left 0 and Width 10 with a pen of 1 run from 0.5 to
  // 9.5, the centres of pixels 0 and 9.
  painter_.drawRect(QRectF(r.Left + o, r.Top + o, r.Width - 1, r.Height - 1));
}

void PainterCanvas::RoundRect(const TRect& r, int radius) {
  UseBrushAndPen();
  qreal o = Pen.Width % 2 ? 0.5 : 0.0;
  painter_.drawRoundedRect(QRectF(r.Left + o, r.Top + o, r.Width - 1, r.Height - 1), radius,
                           radius);
}

void PainterCanvas::Line(TPoint from, TPoint to) {
  painter_.setPen(QtPen());
  qreal o = Pen.Width % 2 ? 0.5 : 0.0;
  // Straight lines shift only across their direction, so their ends stay put: from X 2 to 8 with a
  // pen of 1, the flat caps cover pixels 2 to 7 and leave out the end point.
  qreal ox = from.Y == to.Y ? 0 : o, oy = from.X == to.X ? 0 : o;
  painter_.drawLine(QPointF(from.X + ox, from.Y + oy), QPointF(to.X + ox, to.Y + oy));
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  QFont font = QtFont();
  painter_.setFont(font);
  painter_.setPen(QColorOf(Rgb(Font.Color, clBlack)));
  // Qt places text by its baseline, while y is the top of the text.
  painter_.drawText(x, y + QFontMetrics(font).ascent(), Text(std::string(text)));
}

TSize PainterCanvas::TextExtent(std::string_view text) {
  QFontMetrics metrics(QtFont());
  return {metrics.horizontalAdvance(Text(std::string(text))), metrics.height()};
}

void PainterCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0) return;
  painter_.drawImage(x, y, ImageOf(bitmap));
}

void PaintWidget(QWidget* widget, const QRect& area, const std::function<void(TCanvas&)>& paint) {
  QPainter painter(widget);
  PainterCanvas canvas(painter, {area.x(), area.y(), area.width(), area.height()});
  paint(canvas);
}

}  // namespace kavrino::ui::qt5
