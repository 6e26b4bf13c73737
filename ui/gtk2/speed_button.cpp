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
    gtk_widget_set_can_focus(outer_, FALSE);
    gtk_button_set_focus_on_click(GTK_BUTTON(outer_), FALSE);
    g_signal_connect(outer_, "clicked", G_CALLBACK(OnClicked), &button);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text)
      gtk_button_set_label(GTK_BUTTON(outer_),
                           button_.Caption().empty() ? nullptr : button_.Caption().c_str());
    if (what != TChange::Style) return;
    gtk_button_set_relief(GTK_BUTTON(outer_), button_.Flat() ? GTK_RELIEF_NONE : GTK_RELIEF_NORMAL);
    SetButtonPicture(outer_, button_.Picture());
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
