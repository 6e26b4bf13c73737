#include "ui/html_view.h"

#include <map>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// A drawing area in a scrolled window; it measures with Pango and draws the boxes of the
// component's layout.
class HtmlViewPeer : public Peer, public THtmlMetrics {
 public:
  explicit HtmlViewPeer(THtmlView& view)
      : Peer(view, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_drawing_area_new()),
        view_(view) {
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(outer_), focus_);
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(gtk_bin_get_child(GTK_BIN(outer_))), GTK_SHADOW_NONE);
    gtk_widget_show_all(gtk_bin_get_child(GTK_BIN(outer_)));
    gtk_widget_add_events(focus_, GDK_BUTTON_PRESS_MASK | GDK_POINTER_MOTION_MASK);
    g_signal_connect(focus_, "expose-event", G_CALLBACK(OnExpose), this);
    g_signal_connect(focus_, "button-press-event", G_CALLBACK(OnPress), this);
    g_signal_connect(focus_, "motion-notify-event", G_CALLBACK(OnMotion), this);
    SyncAll();
  }

  ~HtmlViewPeer() override {
    for (auto& [file, pixbuf] : pictures_)
      if (pixbuf) g_object_unref(pixbuf);
  }

  int TextWidth(std::string_view text, bool bold) const override {
    PangoLayout* layout = Layout(text, bold);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
  }

  int LineHeight() const override {
    PangoLayout* layout = Layout("Xg", false);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return h;
  }

  TSize ImageSize(const std::string& file) const override {
    GdkPixbuf* p = Picture(file);
    return p ? TSize{gdk_pixbuf_get_width(p), gdk_pixbuf_get_height(p)} : TSize{};
  }

 protected:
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
  GdkPixbuf* Picture(const std::string& file) const {
    auto it = pictures_.find(file);
    if (it != pictures_.end()) return it->second;
    GdkPixbuf* p = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    pictures_[file] = p;
    return p;
  }

  static gboolean OnExpose(GtkWidget* w, GdkEventExpose*, gpointer self) {
    auto* peer = static_cast<HtmlViewPeer*>(self);
    const THtmlLayout& layout = peer->view_.Layout();
    GdkGC* gc = gdk_gc_new(w->window);
    GdkColor background = layout.Background == clDefault ? w->style->base[GTK_STATE_NORMAL]
                                                         : GdkColorOf(layout.Background);
    gdk_gc_set_rgb_fg_color(gc, &background);
    gdk_draw_rectangle(w->window, gc, TRUE, 0, 0, w->allocation.width, w->allocation.height);
    for (const THtmlBox& box : layout.Boxes) {
      if (box.Text.empty()) {
        if (GdkPixbuf* p = peer->Picture(box.Source))
          gdk_draw_pixbuf(w->window, gc, p, 0, 0, box.Rect.Left, box.Rect.Top, -1, -1,
                          GDK_RGB_DITHER_NONE, 0, 0);
        continue;
      }
      PangoLayout* text = peer->Layout(box.Text, box.Bold);
      GdkColor color = box.Link >= 0 ? GdkColorOf(clBlue) : w->style->text[GTK_STATE_NORMAL];
      if (box.Link >= 0) {
        PangoAttrList* attrs = pango_layout_get_attributes(text);
        PangoAttrList* own = attrs ? pango_attr_list_copy(attrs) : pango_attr_list_new();
        pango_attr_list_insert(own, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(text, own);
        pango_attr_list_unref(own);
      }
      gdk_gc_set_rgb_fg_color(gc, &color);
      gdk_draw_layout(w->window, gc, box.Rect.Left, box.Rect.Top, text);
      g_object_unref(text);
    }
    g_object_unref(gc);
    return TRUE;
  }

  static gboolean OnPress(GtkWidget*, GdkEventButton* e, gpointer self) {
    if (e->button == 1 && e->type == GDK_BUTTON_PRESS)
      NativeCall(&static_cast<HtmlViewPeer*>(self)->view_, [&] {
        static_cast<HtmlViewPeer*>(self)->view_.NativeClick({int(e->x), int(e->y)});
      });
    return FALSE;
  }

  static gboolean OnMotion(GtkWidget* w, GdkEventMotion* e, gpointer self) {
    auto* peer = static_cast<HtmlViewPeer*>(self);
    bool overLink = peer->view_.Layout().LinkAt({int(e->x), int(e->y)}) >= 0;
    GdkCursor* cursor = overLink ? gdk_cursor_new(GDK_HAND2) : nullptr;
    gdk_window_set_cursor(w->window, cursor);
    if (cursor) gdk_cursor_unref(cursor);
    return FALSE;
  }

  THtmlView& view_;
  mutable std::map<std::string, GdkPixbuf*> pictures_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeHtmlViewPeer(THtmlView& view) {
  return std::make_unique<HtmlViewPeer>(view);
}

}  // namespace kavrino::ui::gtk2
