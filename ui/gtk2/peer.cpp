/*
 * Holds what the control peers share: it owns a control's outer GTK widget, applies common
 * properties to it, and passes keys and focus to the control. A change enters through Changed,
 * which handles the shared properties and then calls ChangedOwn for the subclass; SyncAll replays
 * the changes once for a new widget. Place puts the widget into the GtkFixed of the parent's peer.
 * Free functions convert keys, colours, fonts and bitmaps between GDK and the toolkit.
 */
#include "ui/gtk2/peer.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "ui/win_control.h"

namespace kavrino::ui::gtk2 {

namespace {

// Offers a key first as a key code and, if that is not taken, as a character. TRUE keeps the key
// from the GTK widget. Only ASCII without Ctrl or Alt goes on as a character: '+' has no key code
// here and reaches NativeKeyPress alone.
gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* control = static_cast<TWinControl*>(data);
  TKey key = KeyFromGdk(event->keyval);
  TShiftState shift = ShiftFromGdk(event->state);
  if (key && NativeAnswer(control, false, [&] { return control->NativeKeyDown(key, shift); }))
    return TRUE;
  gunichar c = gdk_keyval_to_unicode(event->keyval);
  if (event->keyval == GDK_Return || event->keyval == GDK_KP_Enter) c = '\r';
  if (c > 0 && c < 128 && !(event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)))
    return NativeAnswer(control, false, [&] { return control->NativeKeyPress(char(c)); });
  return FALSE;
}

gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
  auto* control = static_cast<TWinControl*>(data);
  NativeCall(control, [control] { control->NativeFocus(true); });
  return FALSE;
}

gboolean OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
  auto* control = static_cast<TWinControl*>(data);
  NativeCall(control, [control] { control->NativeFocus(false); });
  return FALSE;
}

GdkCursorType CursorType(TCursor cursor) {
  switch (cursor) {
    case TCursor::SizeAll:
      return GDK_FLEUR;
    case TCursor::HandPoint:
      return GDK_HAND2;
    case TCursor::HourGlass:
      return GDK_WATCH;
    case TCursor::HSplit:
      return GDK_SB_H_DOUBLE_ARROW;
    case TCursor::VSplit:
      return GDK_SB_V_DOUBLE_ARROW;
    default:
      return GDK_LEFT_PTR;
  }
}

}  // namespace

Peer::Peer(TControl& control, GtkWidget* outer, GtkWidget* container, GtkWidget* focus)
    : control_(control), outer_(outer), container_(container), focus_(focus ? focus : outer) {
  // The peer's own reference keeps the widget alive while it is moved between containers.
  g_object_ref_sink(outer_);
  g_object_set_data(G_OBJECT(outer_), "kavrino-peer", this);
  // The cursor is set on a GDK window, which does not exist before realize.
  g_signal_connect_swapped(outer_, "realize", G_CALLBACK(+[](Peer* p) { p->ApplyCursor(); }), this);
  ConnectFocusAndKeys();
}

namespace {
// Drops the handlers that lead back to this peer or its control, in the widget and all it
// holds: destroying widgets emits focus and selection signals.
void Disconnect(GtkWidget* widget, gpointer peer, gpointer control) {
  for (gpointer data : {peer, control})
    g_signal_handlers_disconnect_matched(widget, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, data);
  if (!GTK_IS_CONTAINER(widget)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c; c = c->next)
    Disconnect(GTK_WIDGET(c->data), peer, control);
  g_list_free(children);
}
}  // namespace

Peer::~Peer() {
  DestroyOuter();
}

void Peer::DestroyOuter() {
  // The handlers go first, so that destroying the widget cannot call into a control that is being
  // torn down.
  Disconnect(outer_, this, &control_);
  g_object_set_data(G_OBJECT(outer_), "kavrino-peer", nullptr);
  gtk_widget_destroy(outer_);
  g_object_unref(outer_);
}

void Peer::ConnectFocusAndKeys() {
  auto* win = dynamic_cast<TWinControl*>(&control_);
  // A window gets no handlers here, and neither does a control that is no TWinControl.
  if (!win || GTK_IS_WINDOW(outer_)) return;
  g_signal_connect(focus_, "key-press-event", G_CALLBACK(OnKeyPress), win);
  g_signal_connect(focus_, "focus-in-event", G_CALLBACK(OnFocusIn), win);
  g_signal_connect(focus_, "focus-out-event", G_CALLBACK(OnFocusOut), win);
}

Peer* PeerOf(const TControl* control) {
  return control ? dynamic_cast<Peer*>(control->Peer()) : nullptr;
}

void Peer::PlaceChild(GtkWidget* child, const TRect& bounds) {
  // A peer without a container takes no children.
  if (!container_) return;
  GtkWidget* parent = gtk_widget_get_parent(child);
  // A child already in place is only moved; otherwise it leaves its old parent first, as GTK
  // allows a widget one parent.
  if (parent == container_) {
    gtk_fixed_move(GTK_FIXED(container_), child, bounds.Left, bounds.Top);
  } else {
    if (parent) gtk_container_remove(GTK_CONTAINER(parent), child);
    gtk_fixed_put(GTK_FIXED(container_), child, bounds.Left, bounds.Top);
  }
  gtk_widget_set_size_request(child, bounds.Width, bounds.Height);
}

void Peer::Place() {
  TWinControl* parent = control_.Parent();
  Peer* parentPeer = PeerOf(parent);
  if (!parentPeer) {
    // Without a parent peer the widget is taken out of its container; a top-level window has none
    // to leave.
    if (GtkWidget* old = gtk_widget_get_parent(outer_); old && !GTK_IS_WINDOW(outer_))
      gtk_container_remove(GTK_CONTAINER(old), outer_);
    return;
  }
  TRect b = control_.BoundsRect();
  TRect client = parent->ClientRect();
  // Bounds count from the parent's client area: (10, 20) in a client area at (2, 24) lands at (12,
  // 44) in the container.
  parentPeer->PlaceChild(outer_, {b.Left + client.Left, b.Top + client.Top, b.Width, b.Height});
}

void Peer::ApplyCursor() {
  GtkWidget* widget = CursorWidget();
  if (!gtk_widget_get_realized(widget) || !gtk_widget_get_has_window(widget)) return;
  GdkCursor* cursor = gdk_cursor_new(CursorType(control_.Cursor()));
  gdk_window_set_cursor(widget->window, cursor);
  gdk_cursor_unref(cursor);
}

void Peer::Changed(TChange what) {
  switch (what) {
    case TChange::Bounds:
    case TChange::Parent:
      Place();
      break;
    case TChange::Visible:
      control_.Visible() ? gtk_widget_show(outer_) : gtk_widget_hide(outer_);
      break;
    case TChange::Enabled:
      gtk_widget_set_sensitive(outer_, control_.Enabled());
      break;
    case TChange::Hint:
      gtk_widget_set_tooltip_text(focus_,
                                  control_.Hint().empty() ? nullptr : control_.Hint().c_str());
      break;
    case TChange::Font: {
      // Null for a font with nothing set, which takes back an earlier modify_font.
      PangoFontDescription* font = FontDescription(control_.Font());
      gtk_widget_modify_font(focus_, font);
      if (font) pango_font_description_free(font);
      if (control_.Font().Color != clDefault) {
        GdkColor c = GdkColorOf(control_.Font().Color);
        gtk_widget_modify_fg(focus_, GTK_STATE_NORMAL, &c);
      }
      break;
    }
    case TChange::Color:
      if (control_.Color() == clDefault) {
        // Null takes back an earlier colour and returns to the theme's.
        gtk_widget_modify_bg(outer_, GTK_STATE_NORMAL, nullptr);
      } else {
        GdkColor c = GdkColorOf(control_.Color());
        gtk_widget_modify_bg(outer_, GTK_STATE_NORMAL, &c);
      }
      break;
    case TChange::Cursor:
      ApplyCursor();
      break;
    default:
      break;
  }
  // The subclass comes after the shared part, so it finds the changed property already applied to
  // the widget.
  ChangedOwn(what);
}

void Peer::SyncAll() {
  // Subclass constructors call this last: in the base constructor a virtual ChangedOwn would not
  // yet reach the subclass, and it uses fields that they set.
  for (TChange what : {TChange::Parent, TChange::Bounds, TChange::Visible, TChange::Enabled,
                       TChange::Hint, TChange::Font, TChange::Color, TChange::Text, TChange::Style,
                       TChange::Range, TChange::Items, TChange::State})
    Changed(what);
}

void Peer::ReplaceOuter(GtkWidget* outer, GtkWidget* focus) {
  // Destroying the old outer widget takes the widgets inside it along. The new pair gets signals
  // but no properties, so the caller still has to sync them.
  DestroyOuter();
  outer_ = outer;
  focus_ = focus ? focus : outer;
  g_object_ref_sink(outer_);
  g_object_set_data(G_OBJECT(outer_), "kavrino-peer", this);
  g_signal_connect_swapped(outer_, "realize", G_CALLBACK(+[](Peer* p) { p->ApplyCursor(); }), this);
  ConnectFocusAndKeys();
}

void Peer::SetFocus() {
  GtkWidget* top = gtk_widget_get_toplevel(outer_);
  // Presenting raises the window; grabbing focus alone only picks the widget inside it.
  if (GTK_IS_WINDOW(top)) gtk_window_present(GTK_WINDOW(top));
  gtk_widget_grab_focus(focus_);
}

bool Peer::Focused() const {
  return gtk_widget_has_focus(focus_);
}

TPoint Peer::ClientToScreen(TPoint p) const {
  GtkWidget* origin = Origin();
  // For example, point (5, 5) in a widget at (10, 30) of a window at (100, 200) gives (115, 235).
  // Before the window is realized there is no origin, and the result stays relative to it.
  GtkWidget* top = gtk_widget_get_toplevel(origin);
  int x = p.X, y = p.Y;
  if (top != origin && !gtk_widget_translate_coordinates(origin, top, p.X, p.Y, &x, &y)) return p;
  if (!gtk_widget_get_realized(top)) return {x, y};
  int ox = 0, oy = 0;
  gdk_window_get_origin(top->window, &ox, &oy);
  return {ox + x, oy + y};
}

void Peer::Invalidate() {
  gtk_widget_queue_draw(outer_);
}

// The widget's own request, without the size that placing it forces on it.
TSize Peer::PreferredSize() const {
  gint width = -1, height = -1;
  gtk_widget_get_size_request(outer_, &width, &height);
  gtk_widget_set_size_request(outer_, -1, -1);
  GtkRequisition natural{};
  gtk_widget_size_request(outer_, &natural);
  gtk_widget_set_size_request(outer_, width, height);
  return {natural.width, natural.height};
}

TKey KeyFromGdk(guint keyval) {
  // Both cases give the capital code, as Shift travels apart: 'a' and 'A' become 'A'.
  if (keyval >= GDK_a && keyval <= GDK_z) return TKey('A' + (keyval - GDK_a));
  if (keyval >= GDK_A && keyval <= GDK_Z) return TKey('A' + (keyval - GDK_A));
  if (keyval >= GDK_0 && keyval <= GDK_9) return TKey('0' + (keyval - GDK_0));
  if (keyval >= GDK_F1 && keyval <= GDK_F12) return vk::F1 + TKey(keyval - GDK_F1);
  switch (keyval) {
    case GDK_BackSpace:
      return vk::Back;
    case GDK_Tab:
      return vk::Tab;
    case GDK_Return:
    case GDK_KP_Enter:
      return vk::Return;
    case GDK_Escape:
      return vk::Escape;
    case GDK_space:
      return vk::Space;
    case GDK_Page_Up:
      return vk::PageUp;
    case GDK_Page_Down:
      return vk::PageDown;
    case GDK_End:
      return vk::End;
    case GDK_Home:
      return vk::Home;
    case GDK_Left:
      return vk::Left;
    case GDK_Up:
      return vk::Up;
    case GDK_Right:
      return vk::Right;
    case GDK_Down:
      return vk::Down;
    case GDK_Insert:
    case GDK_KP_Insert:
      return vk::Insert;
    case GDK_Delete:
    case GDK_KP_Delete:
      return vk::Delete;
    default:
      // With 0, OnKeyPress skips NativeKeyDown and tries the character.
      return 0;
  }
}

TShiftState ShiftFromGdk(guint state) {
  TShiftState shift = 0;
  if (state & GDK_SHIFT_MASK) shift |= ssShift;
  if (state & GDK_CONTROL_MASK) shift |= ssCtrl;
  if (state & GDK_MOD1_MASK) shift |= ssAlt;
  if (state & GDK_BUTTON1_MASK) shift |= ssLeft;
  if (state & GDK_BUTTON2_MASK) shift |= ssMiddle;
  if (state & GDK_BUTTON3_MASK) shift |= ssRight;
  return shift;
}

GdkColor GdkColorOf(TColor color) {
  GdkColor c{};
  // TColor holds red in the lowest byte. Times 257 spreads a byte over 16 bits, so 0xFF becomes
  // 0xFFFF and 0x80 becomes 0x8080, and ColorOf gets the same byte back by its shift.
  c.red = guint16((color & 0xFF) * 257);
  c.green = guint16(((color >> 8) & 0xFF) * 257);
  c.blue = guint16(((color >> 16) & 0xFF) * 257);
  return c;
}

TColor ColorOf(const GdkColor& c) {
  return TColor(c.red >> 8) | TColor(c.green >> 8) << 8 | TColor(c.blue >> 8) << 16;
}

PangoFontDescription* FontDescription(const TFont& font) {
  // The caller frees the result. With at least one of the three set, the others get defaults: bold
  // alone gives Sans 10 bold. Colour plays no part.
  if (font.Name.empty() && font.Size == 0 && font.Style == 0) return nullptr;
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, font.Name.empty() ? "Sans" : font.Name.c_str());
  pango_font_description_set_size(d, (font.Size > 0 ? font.Size : 10) * PANGO_SCALE);
  if (font.Style & fsBold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
  if (font.Style & fsItalic) pango_font_description_set_style(d, PANGO_STYLE_ITALIC);
  return d;
}

GdkPixbuf* PixbufOf(const TBitmap& bitmap) {
  // GdkPixbuf refuses a zero size, hence the minimum of 1. The caller owns the reference.
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, std::max(bitmap.Width, 1),
                                     std::max(bitmap.Height, 1));
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < bitmap.Height; ++y)
    for (int x = 0; x < bitmap.Width; ++x) {
      std::uint32_t argb = bitmap.Pixels[std::size_t(y * bitmap.Width + x)];
      // Rows may be padded, so the stride counts, not the width. ARGB 0x80FF4000 is stored as the
      // bytes FF, 40, 00, 80.
      guchar* p = pixels + y * stride + x * 4;
      p[0] = guchar(argb >> 16);
      p[1] = guchar(argb >> 8);
      p[2] = guchar(argb);
      p[3] = guchar(argb >> 24);
    }
  return pixbuf;
}

// Acts on Text and Style and ignores other changes, so a peer can pass its changes through
// unfiltered.
void ShowButtonFace(GtkWidget* button, TChange what, const std::string& caption, bool flat,
                    const TBitmap* picture) {
  if (what == TChange::Text)
    gtk_button_set_label(GTK_BUTTON(button), caption.empty() ? nullptr : caption.c_str());
  if (what != TChange::Style) return;
  gtk_button_set_relief(GTK_BUTTON(button), flat ? GTK_RELIEF_NONE : GTK_RELIEF_NORMAL);
  if (!picture) {
    gtk_button_set_image(GTK_BUTTON(button), nullptr);
    return;
  }
  GdkPixbuf* pixbuf = PixbufOf(*picture);
  GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
  // The image holds its own reference to the pixbuf.
  g_object_unref(pixbuf);
  gtk_button_set_image(GTK_BUTTON(button), image);
  // Shown even where the theme hides pictures on buttons.
  gtk_widget_show(image);
}

}  // namespace kavrino::ui::gtk2
