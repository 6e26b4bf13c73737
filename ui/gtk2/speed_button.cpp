/*
 * Shows a TSpeedButton as a GTK button that leaves the keyboard focus where it is. Caption, relief
 * and picture go through ShowButtonFace, and a click runs the component's Click inside NativeCall.
 */
#include "ui/speed_button.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A button that takes no focus; the picture and the caption side by side.
class SpeedButtonPeer : public Peer {
 public:
  explicit SpeedButtonPeer(TSpeedButton& button)
      : Peer(button, gtk_button_new(), nullptr, nullptr), button_(button) {
    // Two settings are needed: this one keeps the button out of keyboard navigation, the next
    // stops a click from asking for focus.
    gtk_widget_set_can_focus(outer_, FALSE);
    gtk_button_set_focus_on_click(GTK_BUTTON(outer_), FALSE);
    g_signal_connect(outer_, "clicked", G_CALLBACK(OnClicked), &button);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    ShowButtonFace(outer_, what, button_.Caption(), button_.Flat(), button_.Picture());
  }

 private:
  static void OnClicked(GtkButton*, gpointer data) {
    auto* button = static_cast<TSpeedButton*>(data);
    NativeCall(button, [button] { button->Click(); });
  }

  TSpeedButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSpeedButtonPeer(TSpeedButton& button) {
  return std::make_unique<SpeedButtonPeer>(button);
}

}  // namespace kavrino::ui::gtk2
