#include "ui/combo_box.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// Reports the list opening before it opens.
class DropDownCombo : public QComboBox {
 public:
  explicit DropDownCombo(TComboBox& combo) : combo_(combo) {}
  void showPopup() override {
    NativeCall(&combo_, [this] { combo_.NativeDropDown(); });
    QComboBox::showPopup();
  }

 private:
  TComboBox& combo_;
};

class ComboBoxPeer : public Peer {
 public:
  explicit ComboBoxPeer(TComboBox& combo)
      : Peer(combo, new DropDownCombo(combo), nullptr, nullptr), combo_(combo) {
    // activated comes from the user only.
    QObject::connect(Box(), QOverload<int>::of(&QComboBox::activated), [&combo](int index) {
      NativeCall(&combo, [&] { combo.NativeSelect(index); });
    });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    QSignalBlocker block(Box());
    switch (what) {
      case TChange::Style:
        if (Box()->isEditable() != combo_.Editable()) {
          Box()->setEditable(combo_.Editable());
          if (QLineEdit* line = Box()->lineEdit())
            QObject::connect(line, &QLineEdit::textEdited, [this](const QString& text) {
              NativeCall(&combo_, [&] { combo_.NativeTextChanged(Utf8(text)); });
            });
        }
        break;
      case TChange::Items:
        Box()->clear();
        for (const auto& item : combo_.Items().Items())
          Box()->addItem(Text(item.String));
        [[fallthrough]];
      case TChange::State:
      case TChange::Text:
        Box()->setCurrentIndex(combo_.ItemIndex());
        if (Box()->isEditable()) Box()->setEditText(Text(combo_.Text()));
        break;
      default:
        break;
    }
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(outer_.data()); }
  TComboBox& combo_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeComboBoxPeer(TComboBox& combo) {
  return std::make_unique<ComboBoxPeer>(combo);
}

}  // namespace kavrino::ui::qt5
