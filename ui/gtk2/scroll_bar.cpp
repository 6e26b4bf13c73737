/*
 * Shows a TScrollBar as a GTK scroll bar and carries its position both ways. Range and position
 * are written into the bar's adjustment with its handler blocked, while the user's scrolling comes
 * back through OnChanged, rounded to an integer. A change of kind replaces the widget and with it
 * the adjustment, so Connect and SyncAll must run again after the swap.
 */
#include "ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

GtkWidget* NewBar(TScrollBarKind kind) {
  return kind == TScrollBarKind::Horizontal ? gtk_hscrollbar_new(nullptr)
                                            : gtk_vscrollbar_new(nullptr);
}

// The adjustment runs from Min to Max + PageSize with a page of PageSize, so that its value,
// the logical position, lies in [Min, Max].
class ScrollBarPeer : public Peer {
 public:
  explicit ScrollBarPeer(TScrollBar& bar)
      : Peer(bar, NewBar(bar.Kind()), nullptr, nullptr), bar_(bar) {
    kind_ = bar.Kind();
    Connect();
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Style && kind_ != bar_.Kind()) {
      // Stored before SyncAll, so that a Style change passed on from there finds the kinds equal
      // and does not swap again.
      kind_ = bar_.Kind();
      ReplaceOuter(NewBar(kind_), nullptr);
      Connect();
      SyncAll();
    }
    if (what != TChange::Range && what != TChange::State) return;
    GtkAdjustment* a = gtk_range_get_adjustment(GTK_RANGE(outer_));
    Blocker block(a, changed_);
    // With Min 0, Max 100 and PageSize 0 the page becomes 1 and the upper bound 101, so the
    // highest value is 101 - 1 = 100.
    int page = std::max(bar_.PageSize(), 1);
    gtk_adjustment_configure(a, bar_.Position(), bar_.Min(), double(bar_.Max()) + page,
                             bar_.SmallChange(), bar_.LargeChange(), page);
  }

 private:
  void Connect() {
    changed_ = g_signal_connect(gtk_range_get_adjustment(GTK_RANGE(outer_)), "value-changed",
                                G_CALLBACK(OnChanged), this);
  }
  static void OnChanged(GtkAdjustment* a, gpointer self) {
    TScrollBar& bar = static_cast<ScrollBarPeer*>(self)->bar_;
    int position = int(std::lround(gtk_adjustment_get_value(a)));
    NativeCall(&bar, [&] { bar.NativePositionChanged(position); });
  }
  TScrollBar& bar_;
  TScrollBarKind kind_;
  gulong changed_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeScrollBarPeer(TScrollBar& bar) {
  return std::make_unique<ScrollBarPeer>(bar);
}

}  // namespace kavrino::ui::gtk2
