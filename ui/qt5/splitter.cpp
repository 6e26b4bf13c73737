/*
 * Shows a splitter as a bare widget and reports dragging with the left button to the control as a
 * series of small moves. The press sets the starting coordinate, and each later mouse event
 * measures from the one before.
 */
#include "ui/splitter.h"

#include <QMouseEvent>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A widget with a resize cursor that turns pointer motion into NativeMoveBy.
class SplitterPeer : public Peer {
 public:
  explicit SplitterPeer(TSplitter& splitter)
      : Peer(splitter, new QWidget(), nullptr, nullptr), splitter_(splitter) {
    outer_->installEventFilter(this);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    // A cursor chosen by the program is kept. SyncAll sends Bounds ahead of Cursor, so this choice
    // is made before the cursor is applied.
    if (what == TChange::Bounds && splitter_.Cursor() == TCursor::Default)
      splitter_.SetCursor(splitter_.Horizontal() ? TCursor::VSplit : TCursor::HSplit);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    QEvent::Type type = event->type();
    bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                 type == QEvent::MouseButtonRelease;
    if (watched != outer_ || !mouse) return Peer::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    // Screen coordinates are used because the splitter itself moves during the drag, which would
    // shift local ones.
    int now = Coordinate(e->globalPos());
    if (type == QEvent::MouseButtonPress) {
      dragging_ = e->button() == Qt::LeftButton;
    } else if (type == QEvent::MouseMove && dragging_) {
      // Steps, not totals: a press at 200 followed by moves to 212 and 209 reports 12, then -3.
      NativeCall(&splitter_, [&] { splitter_.NativeMoveBy(now - last_); });
    } else if (type == QEvent::MouseButtonRelease) {
      dragging_ = false;
    }
    last_ = now;
    return true;
  }

 private:
  int Coordinate(QPoint p) const { return splitter_.Horizontal() ? p.y() : p.x(); }
  TSplitter& splitter_;
  bool dragging_ = false;
  int last_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSplitterPeer(TSplitter& splitter) {
  return std::make_unique<SplitterPeer>(splitter);
}

}  // namespace kavrino::ui::qt5
