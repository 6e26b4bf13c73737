#include "ui/button.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/image_list.h"

namespace kavrino::ui::gtk2 {

namespace {

class ButtonPeer : public Peer {
 public:
  explicit ButtonPeer(TButton& button)
      : Peer(button, gtk_button_new(), nullptr, nullptr), button_(button) {
    g_signal_connect_swapped(outer_, "clicked",
                             G_CALLBACK(+[](TButton* b) { NativeCall(b, [b] { b->Click(); }); }),
                             &button);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text)
      gtk_button_set_label(GTK_BUTTON(outer_),
                           button_.Caption().empty() ? nullptr : button_.Caption().c_str());
    if (what != TChange::Style) return;
    gtk_button_set_relief(GTK_BUTTON(outer_), button_.Flat() ? GTK_RELIEF_NONE : GTK_RELIEF_NORMAL);
    TImageList* images = button_.Images();
    int i = button_.ImageIndex();
    SetButtonPicture(outer_,
                     images && i >= 0 && i < images->Count() ? &images->Images(i) : nullptr);
  }

 private:
  TButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button) {
  return std::make_unique<ButtonPeer>(button);
}

}  // namespace kavrino::ui::gtk2
