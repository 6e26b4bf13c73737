/*
 * Shows a TListBox that paints its own items, with a GTK scroll bar counted in items. The list
 * holds the scroll position: wheel and bar both call NativeScroll, and Update copies the top index
 * and counts back into the adjustment. That copy runs with the bar's handler blocked, so it does
 * not come back as a scroll by the user.
 */
#include "ui/list_box.h"

#include "ui/gtk2/canvas.h"
#include "ui/gtk2/mouse.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A drawing area that the component paints item by item, and a vertical scroll bar over
// whole items beside it.
class ListBoxPeer : public Peer {
 public:
  explicit ListBoxPeer(TListBox& list) : ListBoxPeer(list, gtk_hbox_new(FALSE, 0)) {}

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Bounds || what == TChange::Items || what == TChange::State ||
        what == TChange::Style)
      Update();
    if (what == TChange::Color || what == TChange::Font) gtk_widget_queue_draw(focus_);
  }
  // Client coordinates start at the drawing area, not at the box that also holds the bar.
  GtkWidget* Origin() const override { return focus_; }

 private:
  ListBoxPeer(TListBox& list, GtkWidget* box)
      : Peer(list, box, nullptr, gtk_drawing_area_new()), list_(list) {
    adjustment_ = GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 1, 1, 1));
    bar_ = gtk_vscrollbar_new(adjustment_);
    gtk_box_pack_start(GTK_BOX(outer_), focus_, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(outer_), bar_, FALSE, FALSE, 0);
    gtk_widget_show(focus_);
    gtk_widget_set_can_focus(focus_, TRUE);
    GtkRequisition r;
    // The list learns the bar's width before SyncAll first asks it for its visible count.
    gtk_widget_size_request(bar_, &r);
    list.NativeScrollBarWidth(r.width);
    gtk_widget_add_events(focus_, GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_FOCUS_CHANGE_MASK);
    g_signal_connect(focus_, "expose-event", G_CALLBACK(OnExpose), &list);
    g_signal_connect(focus_, "scroll-event", G_CALLBACK(OnWheel), &list);
    g_signal_connect_swapped(focus_, "focus-in-event", G_CALLBACK(gtk_widget_queue_draw), focus_);
    g_signal_connect_swapped(focus_, "focus-out-event", G_CALLBACK(gtk_widget_queue_draw), focus_);
    ConnectMouse(focus_, list);
    // Must precede SyncAll, since Update blocks this handler by its id.
    scrolled_ = g_signal_connect(adjustment_, "value-changed", G_CALLBACK(OnScrolled), &list);
    SyncAll();
  }

  void Update() {
    Blocker block(adjustment_, scrolled_);
    // With 50 items and 10 visible the range is 0 to 50 with a page of 10, so the bar stops at top
    // index 40. An empty list still gets an upper end of 1.
    gtk_adjustment_configure(adjustment_, list_.TopIndex(), 0, std::max(list_.Count(), 1), 1,
                             list_.VisibleCount(), list_.VisibleCount());
    list_.ScrollBarShown() ? gtk_widget_show(bar_) : gtk_widget_hide(bar_);
    gtk_widget_queue_draw(focus_);
  }

  static gboolean OnExpose(GtkWidget* w, GdkEventExpose* e, gpointer data) {
    auto* list = static_cast<TListBox*>(data);
    NativeCall(list, [&] { PaintExposed(w, e, [list](TCanvas& c) { list->NativePaint(c); }); });
    return TRUE;
  }

  static gboolean OnWheel(GtkWidget*, GdkEventScroll* e, gpointer data) {
    auto* list = static_cast<TListBox*>(data);
    // Sideways scrolling gives 0 and is swallowed. The new index is passed on unclamped: one notch
    // up from item 1 asks for -2.
    int step = e->direction == GDK_SCROLL_UP ? -3 : e->direction == GDK_SCROLL_DOWN ? 3 : 0;
    if (step) NativeCall(list, [&] { list->NativeScroll(list->TopIndex() + step); });
    return TRUE;
  }

  static void OnScrolled(GtkAdjustment* a, gpointer data) {
    auto* list = static_cast<TListBox*>(data);
    // Dragging gives fractions; 6.6 becomes item 7.
    NativeCall(list, [&] { list->NativeScroll(int(gtk_adjustment_get_value(a) + 0.5)); });
  }

  TListBox& list_;
  GtkAdjustment* adjustment_;
  GtkWidget* bar_;
  gulong scrolled_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeListBoxPeer(TListBox& list) {
  return std::make_unique<ListBoxPeer>(list);
}

}  // namespace kavrino::ui::gtk2
