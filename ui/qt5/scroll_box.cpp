#include "ui/scroll_box.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "ui/native_call.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A scroll area whose content widget holds the children and is as large as the component's
// range (at least the visible room); the component decides which bars show.
class ScrollBoxPeer : public Peer {
 public:
  explicit ScrollBoxPeer(TScrollBox& box)
      : Peer(box, new QScrollArea(), nullptr, nullptr), box_(box) {
    container_ = new QWidget();
    Area()->setWidget(container_);
    Area()->setWidgetResizable(false);
    Area()->setFrameShape(QFrame::NoFrame);
    for (QScrollBar* bar : {Area()->horizontalScrollBar(), Area()->verticalScrollBar()})
      QObject::connect(bar, &QScrollBar::valueChanged, [this, &box] {
        if (applying_) return;
        TPoint p{Area()->horizontalScrollBar()->value(), Area()->verticalScrollBar()->value()};
        NativeCall(&box, [&] { box.NativeScroll(p); });
      });
    box.NativeScrollBarSize(Area()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Range && what != TChange::State && what != TChange::Bounds) return;
    QScrollArea* area = Area();
    area->setHorizontalScrollBarPolicy(box_.HorzScrollBarShown() ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(box_.VertScrollBarShown() ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    TRect client = box_.ClientRect();
    container_->resize(std::max(box_.Range().Width, client.Width),
                       std::max(box_.Range().Height, client.Height));
    // The area itself follows the bars' signals: only our own handler keeps still.
    applying_ = true;
    area->horizontalScrollBar()->setValue(box_.Position().X);
    area->verticalScrollBar()->setValue(box_.Position().Y);
    applying_ = false;
  }

 private:
  QScrollArea* Area() const { return static_cast<QScrollArea*>(outer_.data()); }
  TScrollBox& box_;
  bool applying_ = false;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeScrollBoxPeer(TScrollBox& box) {
  return std::make_unique<ScrollBoxPeer>(box);
}

}  // namespace kavrino::ui::qt5
