#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "ui/canvas.h"

namespace kavrino::ui::gtk2 {

/// The canvas on a cairo context, without antialiasing so that pixels land where the
/// coordinates say. Text is set as the widget sets it: its Pango context and font.
class CairoCanvas : public TCanvas {
 public:
  CairoCanvas(cairo_t* cr, TRect clip, GtkWidget* widget);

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
  void SetColor(TColor rgb);
  bool UsePen();
  void FillAndStroke();
  PangoLayout* Layout(std::string_view text);

  cairo_t* cr_;
  TRect clip_;
  GtkWidget* widget_;
};

/// The pixels of a pixbuf, with or without alpha.
TBitmap BitmapOfPixbuf(GdkPixbuf* pixbuf);

/// Paints a picture of the given size through a canvas with the widget's fonts; the caller
/// unrefs it.
GdkPixbuf* PaintPixbuf(int width, int height, GtkWidget* widget,
                       const std::function<void(TCanvas&)>& paint);

/// Paints the exposed area of a widget's own window through a canvas (in an expose handler).
void PaintExposed(GtkWidget* widget, GdkEventExpose* event,
                  const std::function<void(TCanvas&)>& paint);

}  // namespace kavrino::ui::gtk2
