/*
 * Draws the canvas operations with cairo and Pango, and converts pictures between pixbufs, bitmaps
 * and cairo surfaces. Each shape builds a path and then takes its colours from Brush and Pen at
 * that moment, so a change of either affects later shapes only. PaintPixbuf and PaintExposed wrap
 * a short-lived canvas around a picture in memory or an exposed window and hand it to the caller's
 * paint function.
 */
#include "ui/gtk2/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/gtk2/peer.h"

namespace kavrino::ui::gtk2 {

CairoCanvas::CairoCanvas(cairo_t* cr, TRect clip, GtkWidget* widget)
    : cr_(cr), clip_(clip), widget_(widget) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
}

void CairoCanvas::SetColor(TColor rgb) {
  cairo_set_source_rgb(cr_, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       ((rgb >> 16) & 0xFF) / 255.0);
}

// Sets the pen up for stroking; false when it draws nothing.
bool CairoCanvas::UsePen() {
  if (Pen.Width <= 0 || Pen.Pattern == 0) return false;
  SetColor(Rgb(Pen.Color, clBlack));
  cairo_set_line_width(cr_, Pen.Width);
  TDashes d = DashesOf(Pen.Pattern);
  // The array bounds the dash count: DashesOf must not answer more than 16 lengths.
  double lengths[16];
  for (int i = 0; i < d.Count; ++i)
    lengths[i] = d.Lengths[i];
  // Set for every stroke, because cairo keeps the dashes of the one before; a count of 0 means a
  // solid line.
  cairo_set_dash(cr_, lengths, d.Count, d.Offset);
  return true;
}

void CairoCanvas::FillRect(const TRect& r) {
  // The brush colour is used whatever the brush's style, and the pen plays no part.
  SetColor(Rgb(Brush.Color, clWhite));
  cairo_rectangle(cr_, r.Left, r.Top, r.Width, r.Height);
  cairo_fill(cr_);
}

// Fills the current path with the brush unless it is clear, then strokes it with the pen.
void CairoCanvas::FillAndStroke() {
  if (Brush.Style == TBrushStyle::Solid) {
    SetColor(Rgb(Brush.Color, clWhite));
    // Keeps the path for the pen; it is dropped at the end, or it would become part of the next
    // shape.
    cairo_fill_preserve(cr_);
  }
  if (UsePen()) cairo_stroke_preserve(cr_);
  cairo_new_path(cr_);
}

void CairoCanvas::Rectangle(const TRect& r) {
  // An odd pen is centred on the border pixels, an even one on their outer edge.
  double o = Pen.Width % 2 ? 0.5 : 0.0;
  // One less than the size, so that the far border stays inside: at left 0 and width 10, a pen of
  // 1 runs from 0.5 to 9.5 and covers pixels 0 to 9.
  cairo_rectangle(cr_, r.Left + o, r.Top + o, r.Width - 1, r.Height - 1);
  FillAndStroke();
}

void CairoCanvas::RoundRect(const TRect& r, int radius) {
  double o = Pen.Width % 2 ? 0.5 : 0.0;
  double left = r.Left + o, top = r.Top + o, right = r.Right() - 1 + o, bottom = r.Bottom() - 1 + o;
  // No more than half the shorter side, or the corners would overlap: radius 20 on 30 by 16
  // becomes 8.
  double rad = std::min<double>(radius, std::min(r.Width, r.Height) / 2.0);
  // Starts without a current point, so that no line leads to the first arc. The arcs go clockwise
  // from the top right corner, and cairo joins them with the straight sides.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, right - rad, top + rad, rad, -M_PI / 2, 0);
  cairo_arc(cr_, right - rad, bottom - rad, rad, 0, M_PI / 2);
  cairo_arc(cr_, left + rad, bottom - rad, rad, M_PI / 2, M_PI);
  cairo_arc(cr_, left + rad, top + rad, rad, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
  FillAndStroke();
}

void CairoCanvas::Line(TPoint from, TPoint to) {
  if (!UsePen()) return;
  double o = Pen.Width % 2 ? 0.5 : 0.0;
  // Across a straight line only, so that its ends stay on whole pixels.
  double ox = from.Y == to.Y ? 0 : o, oy = from.X == to.X ? 0 : o;
  // With a pen of 1, a line from 2,5 to 8,5 is stroked at y 5.5 from x 2 to 8: pixels 2 to 7 of
  // row 5, without the end point.
  cairo_move_to(cr_, from.X + ox, from.Y + oy);
  cairo_line_to(cr_, to.X + ox, to.Y + oy);
  cairo_stroke(cr_);
}

// Makes the layout that both drawing and measuring use, so the measured size matches the drawn
// text. The caller owns it and has to unref it.
PangoLayout* CairoCanvas::Layout(std::string_view text) {
  PangoLayout* layout = gtk_widget_create_pango_layout(widget_, nullptr);
  pango_layout_set_text(layout, text.data(), int(text.size()));
  // A font without name and size is the widget's, in the font's style.
  bool own = !Font.Name.empty() || Font.Size != 0;
  // Either branch yields a description to be freed here; the copy lets bold and italic be added
  // without changing the widget's own font.
  PangoFontDescription* font =
      own ? FontDescription(Font) : pango_font_description_copy(widget_->style->font_desc);
  if (!own) {
    if (Font.Style & fsBold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    if (Font.Style & fsItalic) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
  }
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  if (Font.Style & (fsUnderline | fsStrikeOut)) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (Font.Style & fsUnderline)
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (Font.Style & fsStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

void CairoCanvas::TextOut(int x, int y, std::string_view text) {
  PangoLayout* layout = Layout(text);
  SetColor(Rgb(Font.Color, clBlack));
  // Pango places the top left corner of the layout here, so y is the top of the text, not its
  // baseline.
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
  g_object_unref(layout);
}

TSize CairoCanvas::TextExtent(std::string_view text) {
  PangoLayout* layout = Layout(text);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  g_object_unref(layout);
  return {w, h};
}

void CairoCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0) return;
  GdkPixbuf* pixbuf = PixbufOf(bitmap);
  gdk_cairo_set_source_pixbuf(cr_, pixbuf, x, y);
  cairo_rectangle(cr_, x, y, bitmap.Width, bitmap.Height);
  cairo_fill(cr_);
  g_object_unref(pixbuf);
}

TBitmap BitmapOfPixbuf(GdkPixbuf* pixbuf) {
  int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  TBitmap bitmap{w, h, std::vector<std::uint32_t>(std::size_t(w * h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by the stride, since padding can make them longer than width times
      // channels.
      const guchar* p = pixels + y * stride + x * channels;
      std::uint32_t a = alpha ? p[3] : 0xFF;
      // Packs the bytes as 0xAARRGGBB: FF 80 00 without alpha becomes 0xFFFF8000.
      bitmap.Pixels[std::size_t(y * w + x)] =
          a << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
  return bitmap;
}

GdkPixbuf* PaintPixbuf(int width, int height, GtkWidget* widget,
                       const std::function<void(TCanvas&)>& paint) {
  // A size of zero or less becomes one pixel, so there is always a picture area to paint.
  width = std::max(width, 1);
  height = std::max(height, 1);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  {
    CairoCanvas canvas(cr, {0, 0, width, height}, widget);
    paint(canvas);
  }
  cairo_destroy(cr);
  // Finishes pending drawing before the surface's memory is read directly.
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied native-endian ARGB words, a pixbuf plain RGBA bytes.
  TBitmap bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width * height))};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
      std::uint32_t a = p >> 24;
      auto channel = [&](int shift) {
        std::uint32_t c = (p >> shift) & 0xFF;
        // Takes the alpha back out of the colour: 64 stored under alpha 128 becomes 127. A fully
        // transparent pixel has no colour to recover and would divide by zero; the limit keeps the
        // result within a byte.
        return a ? std::min<std::uint32_t>(c * 255 / a, 255) : 0;
      };
      bitmap.Pixels[std::size_t(y * width + x)] =
          a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  cairo_surface_destroy(surface);
  return PixbufOf(bitmap);
}

void PaintExposed(GtkWidget* widget, GdkEventExpose* event,
                  const std::function<void(TCanvas&)>& paint) {
  cairo_t* cr = gdk_cairo_create(event->window);
  // Drawing is clipped to the exact exposed region, while the canvas reports its bounding box,
  // which may be larger.
  gdk_cairo_region(cr, event->region);
  cairo_clip(cr);
  GdkRectangle a = event->area;
  CairoCanvas canvas(cr, {a.x, a.y, a.width, a.height}, widget);
  paint(canvas);
  cairo_destroy(cr);
}

}  // namespace kavrino::ui::gtk2
