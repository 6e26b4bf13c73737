/*
 * Keeps a QDoubleSpinBox and a TFloatSpinEdit in step: edits in the box reach NativeValueChanged,
 * and a Range or State change rewrites all the box's numbers from the component.
 */
#include "ui/float_spin_edit.h"

#include <QDoubleSpinBox>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class SpinEditPeer : public Peer {
 public:
  explicit SpinEditPeer(TFloatSpinEdit& spin)
      : Peer(spin, new QDoubleSpinBox(), nullptr, nullptr), spin_(spin) {
    QObject::connect(
        Box(), QOverload<double>::of(&QDoubleSpinBox::valueChanged),
        [&spin](double value) { NativeCall(&spin, [&] { spin.NativeValueChanged(value); }); });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Range && what != TChange::State) return;
    // Narrowing the range can clamp the old value and emit valueChanged. Going from value 10 to a
    // range of 0 to 5 with value 3 would otherwise report 5 to the component before setValue runs.
    QSignalBlocker block(Box());
    Box()->setDecimals(spin_.DecimalPlaces());
    Box()->setRange(spin_.MinValue(), spin_.MaxValue());
    Box()->setSingleStep(spin_.Increment());
    Box()->setValue(spin_.Value());
  }

 private:
  QDoubleSpinBox* Box() const { return static_cast<QDoubleSpinBox*>(outer_.data()); }
  TFloatSpinEdit& spin_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSpinEditPeer(TFloatSpinEdit& spin) {
  return std::make_unique<SpinEditPeer>(spin);
}

}  // namespace kavrino::ui::qt5
