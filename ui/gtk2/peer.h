#pragma once

// Shared by the GTK 2 peers only: the base peer, conversions and a signal blocker.

#include <gtk/gtk.h>

#include <string>

#include "ui/bitmap.h"
#include "ui/control.h"
#include "ui/keys.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

/// Blocks one signal handler while it lives: values set by code raise no user event.
class Blocker {
 public:
  Blocker(gpointer instance, gulong handler) : instance_(instance), handler_(handler) {
    if (handler_) g_signal_handler_block(instance_, handler_);
  }
  ~Blocker() {
    if (handler_) g_signal_handler_unblock(instance_, handler_);
  }
  Blocker(const Blocker&) = delete;
  Blocker& operator=(const Blocker&) = delete;

 private:
  gpointer instance_;
  gulong handler_;
};

/// The base of every control peer: Outer is the widget placed in the parent's container,
/// Container the GtkFixed that holds the control's children (none for leaves), Focus the
/// widget that takes keys, focus, font and tooltip. It owns a reference to Outer and
/// destroys it with the peer.
class Peer : public TControlPeer {
 public:
  Peer(TControl& control, GtkWidget* outer, GtkWidget* container, GtkWidget* focus);
  ~Peer() override;

  void Changed(TChange what) override;
  void SetFocus() override;
  bool Focused() const override;
  TPoint ClientToScreen(TPoint p) const override;
  void Invalidate() override;
  TSize PreferredSize() const override;

  GtkWidget* Outer() const { return outer_; }
  GtkWidget* Container() const { return container_; }
  /// Puts a child's outer widget at its place in this control's container.
  void PlaceChild(GtkWidget* child, const TRect& bounds);

 protected:
  /// The part of Changed that the concrete peer handles.
  virtual void ChangedOwn(TChange) {}
  /// Swaps the outer widget (a widget made anew for a changed style); the caller connects
  /// the new widget's signals and then calls SyncAll.
  void ReplaceOuter(GtkWidget* outer, GtkWidget* focus);
  /// Applies every property to the current widgets.
  void SyncAll();
  /// The widget whose origin is the control's (0, 0).
  virtual GtkWidget* Origin() const { return outer_; }
  /// The widget whose window shows the control's cursor.
  virtual GtkWidget* CursorWidget() const { return Origin(); }

  TControl& control_;
  GtkWidget* outer_;
  GtkWidget* container_;
  GtkWidget* focus_;

 private:
  void DestroyOuter();
  void ConnectFocusAndKeys();
  void Place();
  void ApplyCursor();
};

/// The GTK 2 peer of a control, or nullptr.
Peer* PeerOf(const TControl* control);

TKey KeyFromGdk(guint keyval);
TShiftState ShiftFromGdk(guint state);
GdkColor GdkColorOf(TColor color);
TColor ColorOf(const GdkColor& color);
/// A Pango description of a font; nullptr for the default font.
PangoFontDescription* FontDescription(const TFont& font);
/// A new pixbuf holding the bitmap (the caller unrefs it).
GdkPixbuf* PixbufOf(const TBitmap& bitmap);
/// Shows a change of a GtkButton's caption (Text) or look (Style: relief and picture, none
/// for nullptr); other changes are not the button face's.
void ShowButtonFace(GtkWidget* button, TChange what, const std::string& caption, bool flat,
                    const TBitmap* picture);

}  // namespace kavrino::ui::gtk2
