/*
 * Builds a list box from a plain widget that the component paints and a QScrollBar beside it that
 * counts whole items. Wheel turns and bar movements both end in NativeScroll, one with a new top
 * index computed here and the other with the bar's value. When the list reports a change, Update
 * lays out both widgets again and copies the list's position into the bar.
 */
#include "ui/list_box.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <memory>

#include "ui/native_call.h"
#include "ui/qt5/mouse.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// An area that the component paints item by item, and a vertical scroll bar over whole
// items beside it.
class ListBoxPeer : public Peer {
 public:
  // Delegates so that the outer widget exists under a name before the base is built: it is needed
  // both as the base's argument and as the parent of the inner widgets.
  explicit ListBoxPeer(TListBox& list) : ListBoxPeer(list, new QWidget()) {}

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Bounds || what == TChange::Items || what == TChange::State ||
        what == TChange::Style)
      Update();
    if (what == TChange::Color || what == TChange::Font) focus_->update();
  }
  QWidget* Origin() const override { return focus_; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == focus_ && event->type() == QEvent::Wheel) {
      // Turning up moves three items back, so TopIndex 10 becomes 7. The sum is not clamped here:
      // at TopIndex 1, NativeScroll receives -2.
      int step = static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? -3 : 3;
      NativeCall(&list_, [&] { list_.NativeScroll(list_.TopIndex() + step); });
      return true;
    }
    // Repaints when focus comes or goes, so that a painting which depends on focus stays current.
    if (watched == focus_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
      focus_->update();
    return Peer::eventFilter(watched, event);
  }

 private:
  ListBoxPeer(TListBox& list, QWidget* outer)
      : Peer(list, outer, nullptr, new QWidget(outer)), list_(list) {
    bar_ = new QScrollBar(Qt::Vertical, outer);
    focus_->setFocusPolicy(Qt::StrongFocus);
    // The list learns the bar's width before SyncAll, since Update divides the space by the list's
    // ClientWidth.
    list.NativeScrollBarWidth(bar_->sizeHint().width());
    forwarder_ = std::make_unique<MouseForwarder>(focus_, list,
                                                  [&list](TCanvas& c) { list.NativePaint(c); });
    QObject::connect(bar_, &QScrollBar::valueChanged,
                     [&list](int value) { NativeCall(&list, [&] { list.NativeScroll(value); }); });
    SyncAll();
  }

  void Update() {
    // setRange may clamp the value and setValue may change it. Either would emit valueChanged and
    // call NativeScroll in the middle of the update.
    QSignalBlocker block(bar_);
    int width = list_.ClientWidth();
    focus_->setGeometry(0, 0, width, list_.Height());
    bar_->setGeometry(width, 0, list_.Width() - width, list_.Height());
    // The bar's value is the index of the top item. With 20 items and 8 visible the range is 0 to
    // 12, and when all items fit it is 0 to 0.
    bar_->setRange(0, std::max(list_.Count() - list_.VisibleCount(), 0));
    bar_->setPageStep(list_.VisibleCount());
    bar_->setValue(list_.TopIndex());
    bar_->setVisible(list_.ScrollBarShown());
    focus_->update();
  }

  TListBox& list_;
  QScrollBar* bar_;
  std::unique_ptr<MouseForwarder> forwarder_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeListBoxPeer(TListBox& list) {
  return std::make_unique<ListBoxPeer>(list);
}

}  // namespace kavrino::ui::qt5
