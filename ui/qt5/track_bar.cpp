/*
 * Shows a track bar as a QSlider and carries its position both ways: slider moves go to
 * NativePositionChanged, and control changes are applied in ChangedOwn.
 */
#include "ui/track_bar.h"

#include <QSlider>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class TrackBarPeer : public Peer {
 public:
  explicit TrackBarPeer(TTrackBar& bar)
      : Peer(bar, new QSlider(Qt::Horizontal), nullptr, nullptr), bar_(bar) {
    QObject::connect(Slider(), &QSlider::valueChanged,
                     [&bar](int v) { NativeCall(&bar, [&] { bar.NativePositionChanged(v); }); });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    // Without the block, setting the range or the value would come back as a move by the user.
    QSignalBlocker block(Slider());
    if (what == TChange::Style)
      Slider()->setOrientation(bar_.Vertical() ? Qt::Vertical : Qt::Horizontal);
    if (what != TChange::Range && what != TChange::State) return;
    // The range precedes the value, which Qt would clamp to the old limits.
    Slider()->setRange(bar_.Min(), bar_.Max());
    Slider()->setValue(bar_.Position());
  }

 private:
  QSlider* Slider() const { return static_cast<QSlider*>(outer_.data()); }
  TTrackBar& bar_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTrackBarPeer(TTrackBar& bar) {
  return std::make_unique<TrackBarPeer>(bar);
}

}  // namespace kavrino::ui::qt5
