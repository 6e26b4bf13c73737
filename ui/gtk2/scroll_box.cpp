/*
 * Scrolls a component's children inside a GTK scrolled window and keeps the component's position
 * and the two adjustments in step. Range changes set the bars and the size of the inner GtkFixed,
 * then the position is applied at once and again from an idle callback after layout. The user's
 * scrolling goes the other way, through OnScrolled to NativeScroll.
 */
#include "ui/scroll_box.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A scrolled window holding, in a viewport, the GtkFixed of the children, as large as the
// component's range; the component decides which bars show.
class ScrollBoxPeer : public Peer {
 public:
  explicit ScrollBoxPeer(TScrollBox& box)
      : Peer(box, gtk_scrolled_window_new(nullptr, nullptr), gtk_fixed_new(), nullptr), box_(box) {
    auto* window = GTK_SCROLLED_WINDOW(outer_);
    gtk_scrolled_window_add_with_viewport(window, container_);
    GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(outer_));
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(viewport), GTK_SHADOW_NONE);
    gtk_widget_show_all(viewport);
    // The order matters: Apply takes handlers_[0] for the horizontal adjustment and handlers_[1]
    // for the vertical one.
    for (GtkAdjustment* a : {Horizontal(), Vertical()})
      handlers_.push_back(g_signal_connect(a, "value-changed", G_CALLBACK(OnScrolled), &box));
    GtkRequisition r;
    // One thickness serves both bars: the width the vertical bar asks for plus the gap to the
    // content, so 15 and 3 give 18.
    gtk_widget_size_request(gtk_scrolled_window_get_vscrollbar(window), &r);
    gint spacing = 0;
    gtk_widget_style_get(outer_, "scrollbar-spacing", &spacing, nullptr);
    box.NativeScrollBarSize(r.width + spacing);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Range) {
      gtk_scrolled_window_set_policy(
          GTK_SCROLLED_WINDOW(outer_),
          box_.HorzScrollBarShown() ? GTK_POLICY_ALWAYS : GTK_POLICY_NEVER,
          box_.VertScrollBarShown() ? GTK_POLICY_ALWAYS : GTK_POLICY_NEVER);
      gtk_widget_set_size_request(container_, box_.Range().Width, box_.Range().Height);
    }
    if (what == TChange::Range || what == TChange::State || what == TChange::Bounds) ShowPosition();
  }

 private:
  GtkAdjustment* Horizontal() const {
    return gtk_scrolled_window_get_hadjustment(GTK_SCROLLED_WINDOW(outer_));
  }
  GtkAdjustment* Vertical() const {
    return gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(outer_));
  }

  // The adjustments learn the new size only when the viewport is allocated again: apply
  // the position after that too.
  void ShowPosition() {
    Apply();
    gtk_widget_queue_resize(outer_);
    // The priority is lower than that of GTK's own resize work, so the callback runs after the
    // allocation. With an old upper bound of 200, a position of 300 is cut off by the first Apply
    // and reached only by this second one.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE + 20, OnLayoutDone, new Handle(box_.Handle()),
                    [](gpointer h) { delete static_cast<Handle*>(h); });
  }

  void Apply() {
    // Both handlers are blocked before either value is set: OnScrolled reads both adjustments, so
    // the first set would otherwise report the new X with the old Y.
    Blocker h(Horizontal(), handlers_[0]);
    Blocker v(Vertical(), handlers_[1]);
    gtk_adjustment_set_value(Horizontal(), box_.Position().X);
    gtk_adjustment_set_value(Vertical(), box_.Position().Y);
  }

  using Handle = std::shared_ptr<TControl* const>;
  static gboolean OnLayoutDone(gpointer data) {
    // The control may be gone or have another peer by now; the shared handle then holds null, or
    // the cast fails. FALSE makes the callback run once, and its handle is deleted with the
    // source.
    if (TControl* control = **static_cast<Handle*>(data))
      if (auto* peer = dynamic_cast<ScrollBoxPeer*>(control->Peer())) peer->Apply();
    return FALSE;
  }

  static void OnScrolled(GtkAdjustment*, gpointer data) {
    auto* box = static_cast<TScrollBox*>(data);
    auto* peer = dynamic_cast<ScrollBoxPeer*>(box->Peer());
    if (!peer) return;
    TPoint p{int(gtk_adjustment_get_value(peer->Horizontal())),
             int(gtk_adjustment_get_value(peer->Vertical()))};
    NativeCall(box, [&] { box->NativeScroll(p); });
  }

  TScrollBox& box_;
  std::vector<gulong> handlers_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeScrollBoxPeer(TScrollBox& box) {
  return std::make_unique<ScrollBoxPeer>(box);
}

}  // namespace kavrino::ui::gtk2
