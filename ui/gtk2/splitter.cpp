/*
 * Lets the user drag a splitter by turning pointer motion into relative moves. A press of button 1
 * starts the drag and stores the pointer's coordinate, motion sends the difference since the last
 * event to NativeMoveBy, and a release ends it. The peer only reports the distance and moves
 * nothing itself.
 */
#include "ui/splitter.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// An event box with a resize cursor that turns pointer motion into NativeMoveBy.
class SplitterPeer : public Peer {
 public:
  explicit SplitterPeer(TSplitter& splitter)
      : Peer(splitter, gtk_event_box_new(), nullptr, nullptr), splitter_(splitter) {
    gtk_widget_add_events(
        outer_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
    g_signal_connect(outer_, "button-press-event", G_CALLBACK(OnPress), this);
    g_signal_connect(outer_, "button-release-event", G_CALLBACK(OnRelease), this);
    g_signal_connect(outer_, "motion-notify-event", G_CALLBACK(OnMotion), this);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    // Only a Default cursor is replaced, so one chosen by the program stays. A horizontal splitter
    // moves up and down, hence VSplit.
    if (what == TChange::Bounds && splitter_.Cursor() == TCursor::Default)
      splitter_.SetCursor(splitter_.Horizontal() ? TCursor::VSplit : TCursor::HSplit);
  }

 private:
  int Coordinate(double x, double y) const { return int(splitter_.Horizontal() ? y : x); }

  static gboolean OnPress(GtkWidget*, GdkEventButton* e, gpointer self) {
    auto* peer = static_cast<SplitterPeer*>(self);
    if (e->button != 1) return FALSE;
    peer->dragging_ = true;
    // Root coordinates are used because the widget moves under the pointer during the drag, which
    // would shift coordinates relative to it.
    peer->last_ = peer->Coordinate(e->x_root, e->y_root);
    return TRUE;
  }
  static gboolean OnRelease(GtkWidget*, GdkEventButton*, gpointer self) {
    static_cast<SplitterPeer*>(self)->dragging_ = false;
    return TRUE;
  }
  static gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer self) {
    auto* peer = static_cast<SplitterPeer*>(self);
    if (!peer->dragging_) return FALSE;
    int now = peer->Coordinate(e->x_root, e->y_root);
    // A pointer going from 200 to 207 gives a move of 7; 207 is then the base for the next event.
    NativeCall(&peer->splitter_, [&] { peer->splitter_.NativeMoveBy(now - peer->last_); });
    peer->last_ = now;
    return TRUE;
  }

  TSplitter& splitter_;
  bool dragging_ = false;
  int last_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSplitterPeer(TSplitter& splitter) {
  return std::make_unique<SplitterPeer>(splitter);
}

}  // namespace kavrino::ui::gtk2
