/*
 * Shows a scroll bar control as a QScrollBar and keeps the two positions in step. A move in the
 * widget goes to NativePositionChanged; a change in the control comes through ChangedOwn with the
 * widget's signals blocked, so it is not reported back as user input.
 */
#include "ui/scroll_bar.h"

#include <QScrollBar>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// Qt's range is the logical [Min, Max]; the page step sizes the thumb.
class ScrollBarPeer : public Peer {
 public:
  explicit ScrollBarPeer(TScrollBar& bar)
      : Peer(bar, new QScrollBar(), nullptr, nullptr), bar_(bar) {
    QObject::connect(Bar(), &QScrollBar::valueChanged,
                     [&bar](int v) { NativeCall(&bar, [&] { bar.NativePositionChanged(v); }); });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    QSignalBlocker block(Bar());
    if (what == TChange::Style)
      Bar()->setOrientation(bar_.Kind() == TScrollBarKind::Horizontal ? Qt::Horizontal
                                                                      : Qt::Vertical);
    if (what != TChange::Range && what != TChange::State) return;
    // Qt clamps the value to the current range, so the range goes first: with an old maximum of
    // 50, a position of 80 would end up as 50.
    Bar()->setRange(bar_.Min(), bar_.Max());
    Bar()->setSingleStep(bar_.SmallChange());
    Bar()->setPageStep(bar_.PageSize() > 0 ? bar_.PageSize() : bar_.LargeChange());
    Bar()->setValue(bar_.Position());
  }

 private:
  QScrollBar* Bar() const { return static_cast<QScrollBar*>(outer_.data()); }
  TScrollBar& bar_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeScrollBarPeer(TScrollBar& bar) {
  return std::make_unique<ScrollBarPeer>(bar);
}

}  // namespace kavrino::ui::qt5
