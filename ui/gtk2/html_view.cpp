/*
 * Shows a THtmlView in a scrolled GTK drawing area and answers its questions about text, line and
 * picture sizes. A font change tells the view that its metrics changed; an Items change takes the
 * view's content height as the drawing area's height, which gives the viewport its scroll range.
 * Exposes go back to the view, which paints with pictures from the same cache that ImageSize
 * reads, so layout and painting agree on sizes.
 */
#include "ui/html_view.h"

#include <map>
#include <optional>

#include "ui/gtk2/canvas.h"
#include "ui/gtk2/mouse.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A drawing area in a scrolled window; it measures with Pango, and the component paints the
// page on it.
class HtmlViewPeer : public Peer, public THtmlMetrics {
 public:
  explicit HtmlViewPeer(THtmlView& view)
      : Peer(view, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_drawing_area_new()),
        view_(view) {
    // No horizontal scrolling: the page is as wide as the view and grows downwards.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(outer_), focus_);
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(gtk_bin_get_child(GTK_BIN(outer_))), GTK_SHADOW_NONE);
    gtk_widget_show_all(gtk_bin_get_child(GTK_BIN(outer_)));
    ConnectMouse(focus_, view);
    g_signal_connect(focus_, "expose-event", G_CALLBACK(OnExpose), this);
    // Connected after ConnectMouse, as GTK runs the handlers of one signal in connection order:
    // the view hears the mouse-up before the context popup.
    g_signal_connect(focus_, "button-release-event", G_CALLBACK(OnRelease), &view);
    SyncAll();
  }

  int TextWidth(std::string_view text, bool bold) const override {
    // The layout starts from the drawing area's own font, so a width measured here matches the
    // font set by Peer::Changed.
    PangoLayout* layout = Layout(text, bold);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
  }

  int LineHeight() const override {
    // Measured in the regular weight, so bold text does not change the line height.
    PangoLayout* layout = Layout("Xg", false);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return h;
  }

  TSize ImageSize(const std::string& file) const override {
    const TBitmap* p = Picture(file);
    return p ? TSize{p->Width, p->Height} : TSize{};
  }

 protected:
  // The scrolled window has no window of its own; the page's drawing area has.
  GtkWidget* CursorWidget() const override { return focus_; }

  void ChangedOwn(TChange what) override {
    if (what == TChange::Font) view_.NativeMetricsChanged();
    if (what != TChange::Items) return;
    gtk_widget_set_size_request(focus_, -1, view_.ContentHeight());
    gtk_widget_queue_draw(focus_);
  }

 private:
  PangoLayout* Layout(std::string_view text, bool bold) const {
    PangoLayout* layout = gtk_widget_create_pango_layout(focus_, nullptr);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    if (bold) {
      PangoAttrList* attrs = pango_attr_list_new();
      pango_attr_list_insert(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
    }
    return layout;
  }

  // A missing or unreadable file gives no picture and no error.
  const TBitmap* Picture(const std::string& file) const {
    // Map nodes stay in place when others are added and no entry is erased, so the returned
    // pointer lasts as long as the peer.
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
      // A failed read is stored too, as an empty optional, so a file is tried once per peer.
      it = pictures_.emplace(file, Decode(PictureFileBytes(file))).first;
    }
    return it->second ? &*it->second : nullptr;
  }

  static std::optional<TBitmap> Decode(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    const auto* data = reinterpret_cast<const guchar*>(bytes->data());
    const bool read = gdk_pixbuf_loader_write(loader, data, bytes->size(), nullptr);
    // Closing ends the loader's work even after a failed write.
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    std::optional<TBitmap> picture;
    // A truncated file can pass the write and fail at the close. The pixbuf belongs to the loader,
    // so it is converted before the loader is released.
    GdkPixbuf* pixbuf = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf) picture = BitmapOfPixbuf(pixbuf);
    g_object_unref(loader);
    return picture;
  }

  static gboolean OnExpose(GtkWidget* w, GdkEventExpose* e, gpointer self) {
    auto* peer = static_cast<HtmlViewPeer*>(self);
    THtmlView& view = peer->view_;
    NativeCall(&view, [&] {
      PaintExposed(w, e, [&](TCanvas& c) {
        view.NativePaint(c, [peer](const std::string& file) { return peer->Picture(file); });
      });
    });
    return TRUE;
  }

  // After the release reached the component as a mouse event.
  static gboolean OnRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
    if (e->button != 3) return FALSE;
    auto* view = static_cast<THtmlView*>(data);
    const TPoint screen{int(e->x_root), int(e->y_root)};
    NativeCall(view, [&] { view->NativeContextPopup(screen); });
    return FALSE;
  }

  THtmlView& view_;
  mutable std::map<std::string, std::optional<TBitmap>> pictures_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeHtmlViewPeer(THtmlView& view) {
  return std::make_unique<HtmlViewPeer>(view);
}

}  // namespace kavrino::ui::gtk2
