/*
 * Gives a TPaintBox a bare drawing area and sends its exposes and mouse events to the component.
 * The single widget serves as outer and focus widget, and with no container the box takes no child
 * widgets.
 */
#include "ui/paint_box.h"

#include "ui/gtk2/canvas.h"
#include "ui/gtk2/mouse.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A drawing area: its window is cleared to the background, then OnPaint draws.
class PaintBoxPeer : public Peer {
 public:
  explicit PaintBoxPeer(TPaintBox& box) : Peer(box, gtk_drawing_area_new(), nullptr, nullptr) {
    g_signal_connect(outer_, "expose-event", G_CALLBACK(OnExpose), &box);
    ConnectMouse(outer_, box);
    SyncAll();
  }

 private:
  static gboolean OnExpose(GtkWidget* w, GdkEventExpose* e, gpointer data) {
    auto* box = static_cast<TPaintBox*>(data);
    NativeCall(box, [&] { PaintExposed(w, e, [box](TCanvas& c) { box->NativePaint(c); }); });
    // TRUE stops further handling of the expose.
    return TRUE;
  }
};

}  // namespace

std::unique_ptr<TControlPeer> MakePaintBoxPeer(TPaintBox& box) {
  return std::make_unique<PaintBoxPeer>(box);
}

}  // namespace kavrino::ui::gtk2
