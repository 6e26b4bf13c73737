/*
 * Shows a speed button as a QToolButton. Clicks go to the control's Click, and a change of text or
 * style rebuilds caption, picture and layout together, because the layout depends on which of them
 * are present.
 */
#include "ui/speed_button.h"

#include <QToolButton>

#include "ui/native_call.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A tool button that takes no focus; the picture and the caption side by side.
class SpeedButtonPeer : public Peer {
 public:
  explicit SpeedButtonPeer(TSpeedButton& button)
      : Peer(button, new QToolButton(), nullptr, nullptr), button_(button) {
    Button()->setFocusPolicy(Qt::NoFocus);
    QObject::connect(Button(), &QToolButton::clicked,
                     [&button] { NativeCall(&button, [&button] { button.Click(); }); });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Text && what != TChange::Style) return;
    QToolButton* b = Button();
    b->setText(Text(button_.Caption()));
    b->setAutoRaise(button_.Flat());
    const TBitmap* picture = button_.Picture();
    // A null picture sets an empty icon, which clears the one shown before.
    b->setIcon(picture ? QIcon(QPixmap::fromImage(ImageOf(*picture))) : QIcon());
    // Qt would otherwise scale a larger picture down to the style's default icon size.
    if (picture) b->setIconSize(QSize(picture->Width, picture->Height));
    // No picture gives text alone, a picture with an empty caption the icon alone, and both
    // together the text beside the icon.
    b->setToolButtonStyle(!picture                    ? Qt::ToolButtonTextOnly
                          : button_.Caption().empty() ? Qt::ToolButtonIconOnly
                                                      : Qt::ToolButtonTextBesideIcon);
  }

 private:
  QToolButton* Button() const { return static_cast<QToolButton*>(outer_.data()); }
  TSpeedButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSpeedButtonPeer(TSpeedButton& button) {
  return std::make_unique<SpeedButtonPeer>(button);
}

}  // namespace kavrino::ui::qt5
