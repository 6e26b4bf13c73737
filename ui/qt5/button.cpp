/*
 * Shows a TButton as a QPushButton. Changes in the component arrive in ChangedOwn, which copies
 * the caption, the flat look and the icon to the widget, and a press by the user goes back as
 * Click. PreferredSize measures what the widget holds at that moment, so its answer follows the
 * last caption and icon copied.
 */
#include "ui/button.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/image_list.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class ButtonPeer : public Peer {
 public:
  explicit ButtonPeer(TButton& button)
      : Peer(button, new QPushButton(), nullptr, nullptr), button_(button) {
    QObject::connect(static_cast<QPushButton*>(outer_.data()), &QPushButton::clicked,
                     [&button] { NativeCall(&button, [&button] { button.Click(); }); });
    // Comes last, because button_ must be set before ChangedOwn can read from it.
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    auto* b = static_cast<QPushButton*>(outer_.data());
    if (what == TChange::Text) b->setText(Text(button_.Caption()));
    if (what != TChange::Style) return;
    b->setFlat(button_.Flat());
    TImageList* images = button_.Images();
    int i = button_.ImageIndex();
    // A missing list or an index outside it, such as -1, or 3 in a list of 3, clears the icon.
    b->setIcon(images && i >= 0 && i < images->Count()
                   ? QIcon(QPixmap::fromImage(ImageOf(images->Images(i))))
                   : QIcon());
  }

  // The caption and the style's margins: the style's least width for push buttons would
  // widen short captions beyond their designed width.
  TSize PreferredSize() const override {
    auto* b = static_cast<QPushButton*>(outer_.data());
    QStyleOptionButton option;
    option.initFrom(b);
    // Margin and frame are counted for both sides: with 6 and 2 the caption gets 16 extra pixels.
    const int margins = 2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                             b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b));
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    return {b->fontMetrics().horizontalAdvance(b->text()) + icon + margins, b->sizeHint().height()};
  }

 private:
  TButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button) {
  return std::make_unique<ButtonPeer>(button);
}

}  // namespace kavrino::ui::qt5
