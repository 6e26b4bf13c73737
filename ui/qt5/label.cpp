/*
 * Shows a TLabel with a QLabel: ChangedOwn copies the caption, alignment and wrapping, and
 * PreferredSize asks Qt how tall wrapped text becomes. Clicks are picked up by an event filter on
 * the widget.
 */
#include "ui/label.h"

#include <QEvent>
#include <QLabel>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class LabelPeer : public Peer {
 public:
  explicit LabelPeer(TLabel& label) : Peer(label, new QLabel(), nullptr, nullptr), label_(label) {
    // QLabel has no clicked signal, so the presses are watched here.
    outer_->installEventFilter(this);
    SyncAll();
  }

  // A wrapping label keeps the width it is placed with and needs the height of its lines.
  TSize PreferredSize() const override {
    if (!label_.WordWrap()) return Peer::PreferredSize();
    return {label_.Width(), static_cast<QLabel*>(outer_.data())->heightForWidth(label_.Width())};
  }

 protected:
  void ChangedOwn(TChange what) override {
    auto* l = static_cast<QLabel*>(outer_.data());
    if (what == TChange::Text) l->setText(Text(label_.Caption()));
    if (what != TChange::Style) return;
    Qt::Alignment h = label_.Alignment() == TAlignment::Center         ? Qt::AlignHCenter
                      : label_.Alignment() == TAlignment::RightJustify ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
    // Wrapped text starts at the top edge, while text that does not wrap is centred vertically.
    l->setAlignment(h | (label_.WordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(label_.WordWrap());
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The click is reported on the press, not the release, and for whichever button was used. The
    // event then still goes through the base filter.
    if (watched == outer_ && event->type() == QEvent::MouseButtonPress)
      NativeCall(&label_, [this] { label_.NativeClick(); });
    return Peer::eventFilter(watched, event);
  }

 private:
  TLabel& label_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeLabelPeer(TLabel& label) {
  return std::make_unique<LabelPeer>(label);
}

}  // namespace kavrino::ui::qt5
