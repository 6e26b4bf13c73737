#include "ui/float_spin_edit.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

class SpinEditPeer : public Peer {
 public:
  explicit SpinEditPeer(TFloatSpinEdit& spin)
      : Peer(spin, gtk_spin_button_new_with_range(0, 100, 1), nullptr, nullptr), spin_(spin) {
    changed_ = g_signal_connect(outer_, "value-changed", G_CALLBACK(OnChanged), this);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Range && what != TChange::State) return;
    Blocker block(outer_, changed_);
    GtkSpinButton* s = GTK_SPIN_BUTTON(outer_);
    gtk_spin_button_set_digits(s, guint(spin_.DecimalPlaces()));
    gtk_spin_button_set_range(s, spin_.MinValue(), spin_.MaxValue());
    gtk_spin_button_set_increments(s, spin_.Increment(), spin_.Increment() * 10);
    gtk_spin_button_set_value(s, spin_.Value());
  }

 private:
  static void OnChanged(GtkSpinButton* s, gpointer self) {
    TFloatSpinEdit& spin = static_cast<SpinEditPeer*>(self)->spin_;
    double value = gtk_spin_button_get_value(s);
    NativeCall(&spin, [&] { spin.NativeValueChanged(value); });
  }
  TFloatSpinEdit& spin_;
  gulong changed_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSpinEditPeer(TFloatSpinEdit& spin) {
  return std::make_unique<SpinEditPeer>(spin);
}

}  // namespace kavrino::ui::gtk2
