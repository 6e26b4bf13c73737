/*
 * Shows a TTrackBar as a GTK scale and passes positions both ways. Values from the component are
 * set with the handler blocked; a drag by the user arrives in OnChanged and is rounded to an
 * integer. The scale starts horizontal, and a differing Style replaces it, connects the signal
 * again and applies the properties anew.
 */
#include "ui/track_bar.h"

#include <algorithm>
#include <cmath>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

GtkWidget* NewScale(bool vertical) {
  // The range 0 to 10 only lasts until ChangedOwn sets the component's own.
  GtkWidget* scale =
      vertical ? gtk_vscale_new_with_range(0, 10, 1) : gtk_hscale_new_with_range(0, 10, 1);
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  return scale;
}

class TrackBarPeer : public Peer {
 public:
  explicit TrackBarPeer(TTrackBar& bar) : Peer(bar, NewScale(false), nullptr, nullptr), bar_(bar) {
    Connect();
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Style && vertical_ != bar_.Vertical()) {
      vertical_ = bar_.Vertical();
      ReplaceOuter(NewScale(vertical_), nullptr);
      Connect();
      SyncAll();
    }
    if (what != TChange::Range && what != TChange::State) return;
    Blocker block(outer_, changed_);
    // GTK requires a minimum below the maximum, so Min 5 and Max 5 become 5 to 6. The range comes
    // first because the value is clamped to it.
    gtk_range_set_range(GTK_RANGE(outer_), bar_.Min(), std::max(bar_.Max(), bar_.Min() + 1));
    gtk_range_set_value(GTK_RANGE(outer_), bar_.Position());
  }

 private:
  void Connect() {
    changed_ = g_signal_connect(outer_, "value-changed", G_CALLBACK(OnChanged), this);
  }
  static void OnChanged(GtkRange* r, gpointer self) {
    TTrackBar& bar = static_cast<TrackBarPeer*>(self)->bar_;
    int position = int(std::lround(gtk_range_get_value(r)));
    NativeCall(&bar, [&] { bar.NativePositionChanged(position); });
  }
  TTrackBar& bar_;
  bool vertical_ = false;
  gulong changed_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTrackBarPeer(TTrackBar& bar) {
  return std::make_unique<TrackBarPeer>(bar);
}

}  // namespace kavrino::ui::gtk2
