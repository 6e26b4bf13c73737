#include "ui/paint_box.h"

#include <memory>

#include "ui/qt5/mouse.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A plain widget: its background is filled, then OnPaint draws.
class PaintBoxPeer : public Peer {
 public:
  explicit PaintBoxPeer(TPaintBox& box) : Peer(box, new QWidget(), nullptr, nullptr) {
    forwarder_ =
        std::make_unique<MouseForwarder>(outer_, box, [&box](TCanvas& c) { box.NativePaint(c); });
    SyncAll();
  }

 private:
  std::unique_ptr<MouseForwarder> forwarder_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakePaintBoxPeer(TPaintBox& box) {
  return std::make_unique<PaintBoxPeer>(box);
}

}  // namespace kavrino::ui::qt5
