/*
 * Shows a push button as a GTK button: changes of the component redraw its face, and a click on
 * the widget goes back to the component's Click.
 */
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
    // Connected swapped, so the handler gets the component as its first argument instead of the
    // widget.
    g_signal_connect_swapped(outer_, "clicked",
                             G_CALLBACK(+[](TButton* b) { NativeCall(b, [b] { b->Click(); }); }),
                             &button);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    // An index outside the list, such as -1, or 4 with four images, shows no picture.
    TImageList* images = button_.Images();
    const int i = button_.ImageIndex();
    ShowButtonFace(outer_, what, button_.Caption(), button_.Flat(),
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
