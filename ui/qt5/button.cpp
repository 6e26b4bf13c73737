#include "ui/button.h"

#include <QPushButton>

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
    b->setIcon(images && i >= 0 && i < images->Count()
                   ? QIcon(QPixmap::fromImage(ImageOf(images->Images(i))))
                   : QIcon());
  }

 private:
  TButton& button_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button) {
  return std::make_unique<ButtonPeer>(button);
}

}  // namespace kavrino::ui::qt5
