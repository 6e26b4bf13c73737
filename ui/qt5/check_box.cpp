/*
 * Shows a TCheckBox as a QCheckBox: caption and checked state go to the widget in ChangedOwn, and
 * a user's click reports the new state to NativeToggled.
 */
#include "ui/check_box.h"

#include <QCheckBox>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class CheckBoxPeer : public Peer {
 public:
  explicit CheckBoxPeer(TCheckBox& box) : Peer(box, new QCheckBox(), nullptr, nullptr), box_(box) {
    // clicked comes from the user only.
    QObject::connect(Box(), &QCheckBox::clicked, [&box](bool checked) {
      NativeCall(&box, [&] { box.NativeToggled(checked); });
    });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text) Box()->setText(Text(box_.Caption()));
    // Emits toggled but not clicked, so a state set by the component does not come back as a
    // user's click.
    if (what == TChange::State) Box()->setChecked(box_.Checked());
  }

 private:
  QCheckBox* Box() const { return static_cast<QCheckBox*>(outer_.data()); }
  TCheckBox& box_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeCheckBoxPeer(TCheckBox& box) {
  return std::make_unique<CheckBoxPeer>(box);
}

}  // namespace kavrino::ui::qt5
