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
    if (what == TChange::Bounds && splitter_.Cursor() == TCursor::Default)
      splitter_.SetCursor(splitter_.Horizontal() ? TCursor::VSplit : TCursor::HSplit);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != outer_) return Peer::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        dragging_ = e->button() == Qt::LeftButton;
        last_ = Coordinate(e->globalPos());
        return dragging_;
      case QEvent::MouseMove: {
        if (!dragging_) return false;
        int now = Coordinate(e->globalPos());
        splitter_.NativeMoveBy(now - last_);
        last_ = now;
        return true;
      }
      case QEvent::MouseButtonRelease:
        dragging_ = false;
        return true;
      default:
        return Peer::eventFilter(watched, event);
    }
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
