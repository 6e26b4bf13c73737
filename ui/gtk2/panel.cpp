/*
 * Shows a TPanel with its caption, bevel and children, and a TTabSheet as a plain container. The
 * panel's event box gives it a window to colour and hear the mouse on, and a GtkFixed inside holds
 * the caption, the optional frame and the children. Layout sets caption and frame after text,
 * style and bounds changes; OnExpose draws the bevel, then the component's own painting, and lets
 * GTK draw the child widgets last.
 */
#include "ui/panel.h"

#include "ui/gtk2/canvas.h"
#include "ui/gtk2/mouse.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"
#include "ui/page_control.h"

namespace kavrino::ui::gtk2 {

namespace {

// An event box (so that it can be coloured and hears the mouse) holding the GtkFixed of the
// children. Its window is cleared to the background; the bevel and OnPaint are drawn on it
// before the children. A group box puts a GtkFrame under the children.
class PanelPeer : public Peer {
 public:
  explicit PanelPeer(TPanel& panel)
      : Peer(panel, gtk_event_box_new(), gtk_fixed_new(), nullptr), panel_(panel) {
    gtk_container_add(GTK_CONTAINER(outer_), container_);
    gtk_widget_show(container_);
    caption_ = gtk_label_new(nullptr);
    gtk_fixed_put(GTK_FIXED(container_), caption_, 0, 0);
    // Stops the event box from painting its background in its own expose handler, which runs after
    // OnExpose and would cover the bevel.
    gtk_widget_set_app_paintable(outer_, TRUE);
    g_signal_connect(outer_, "expose-event", G_CALLBACK(OnExpose), this);
    ConnectMouse(outer_, panel);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text || what == TChange::Style || what == TChange::Bounds) Layout();
  }

 private:
  void Layout() {
    if (panel_.Framed() && !frame_) {
      frame_ = gtk_frame_new(nullptr);
      gtk_fixed_put(GTK_FIXED(container_), frame_, 0, 0);
      gtk_widget_show(frame_);
    }
    if (frame_) {
      // The frame carries the caption itself, so the centred label is hidden.
      gtk_frame_set_label(GTK_FRAME(frame_), panel_.Caption().c_str());
      gtk_widget_set_size_request(frame_, panel_.Width(), panel_.Height());
      gtk_widget_hide(caption_);
      return;
    }
    gtk_label_set_text(GTK_LABEL(caption_), panel_.Caption().c_str());
    GtkRequisition r;
    // Measured after the text is set. In a 200 by 50 panel a 60 by 16 caption goes to (70, 17).
    gtk_widget_size_request(caption_, &r);
    gtk_fixed_move(GTK_FIXED(container_), caption_, (panel_.Width() - r.width) / 2,
                   (panel_.Height() - r.height) / 2);
    panel_.Caption().empty() ? gtk_widget_hide(caption_) : gtk_widget_show(caption_);
    gtk_widget_queue_draw(outer_);
  }

  static gboolean OnExpose(GtkWidget* widget, GdkEventExpose* event, gpointer self) {
    auto* peer = static_cast<PanelPeer*>(self);
    TPanel& panel = peer->panel_;
    if (event->window != widget->window) return FALSE;
    TBevel bevel = panel.BevelOuter();
    if (bevel != TBevel::None && !panel.Framed())
      gtk_paint_shadow(widget->style, widget->window, GTK_STATE_NORMAL,
                       bevel == TBevel::Raised ? GTK_SHADOW_OUT : GTK_SHADOW_IN, &event->area,
                       widget, "frame", 0, 0, widget->allocation.width, widget->allocation.height);
    if (panel.OnPaint)
      NativeCall(&panel, [&] {
        PaintExposed(widget, event, [&panel](TCanvas& c) { panel.NativePaint(c); });
      });
    // FALSE lets the default handler pass the expose on to children without a window.
    return FALSE;
  }

  TPanel& panel_;
  GtkWidget* caption_;
  GtkWidget* frame_ = nullptr;
};

// A page of a page control: a plain GtkFixed.
class TabSheetPeer : public Peer {
 public:
  explicit TabSheetPeer(TTabSheet& sheet) : Peer(sheet, gtk_fixed_new(), nullptr, nullptr) {
    // The sheet's one widget is also its container; without this PlaceChild would return early and
    // place no child.
    container_ = outer_;
    SyncAll();
  }
};

}  // namespace

std::unique_ptr<TControlPeer> MakePanelPeer(TPanel& panel) {
  return std::make_unique<PanelPeer>(panel);
}

std::unique_ptr<TControlPeer> MakeTabSheetPeer(TTabSheet& sheet) {
  return std::make_unique<TabSheetPeer>(sheet);
}

}  // namespace kavrino::ui::gtk2
