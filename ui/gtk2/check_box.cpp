/*
 * Shows a check box as a GTK check button. A user's toggle is reported to the component by
 * OnToggled, while a change of the component is written to the widget in ChangedOwn with that
 * handler blocked.
 */
#include "ui/check_box.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

class CheckBoxPeer : public Peer {
 public:
  explicit CheckBoxPeer(TCheckBox& box)
      : Peer(box, gtk_check_button_new_with_label(""), nullptr, nullptr), box_(box) {
    toggled_ = g_signal_connect(outer_, "toggled", G_CALLBACK(OnToggled), this);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text) gtk_button_set_label(GTK_BUTTON(outer_), box_.Caption().c_str());
    if (what != TChange::State) return;
    // Setting the button emits "toggled" when its state changes, which would report the
    // component's own change back as a user's.
    Blocker block(outer_, toggled_);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(outer_), box_.Checked());
  }

 private:
  static void OnToggled(GtkToggleButton* button, gpointer self) {
    auto* peer = static_cast<CheckBoxPeer*>(self);
    bool checked = gtk_toggle_button_get_active(button);
    NativeCall(&peer->box_, [&] { peer->box_.NativeToggled(checked); });
  }
  TCheckBox& box_;
  gulong toggled_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeCheckBoxPeer(TCheckBox& box) {
  return std::make_unique<CheckBoxPeer>(box);
}

}  // namespace kavrino::ui::gtk2
