/*
 * Binds a QLineEdit to a TEdit in both directions. What the user types goes through NativeCall
 * into NativeTextChanged, and ChangedOwn copies the component's text, style and cursor position
 * into the widget.
 */
#include "ui/edit.h"

#include <QLineEdit>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class EditPeer : public Peer {
 public:
  explicit EditPeer(TEdit& edit) : Peer(edit, new QLineEdit(), nullptr, nullptr), edit_(edit) {
    // textEdited comes from the user only.
    QObject::connect(Line(), &QLineEdit::textEdited, [&edit](const QString& text) {
      NativeCall(&edit, [&] { edit.NativeTextChanged(Utf8(text)); });
    });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Text:
        // setText puts the cursor at the end and drops the selection even when the text is equal.
        // The comparison keeps the cursor in place if a Text change only repeats what was typed in
        // mid-line.
        if (Utf8(Line()->text()) != edit_.Text()) Line()->setText(Text(edit_.Text()));
        break;
      case TChange::Style:
        Line()->setEchoMode(edit_.Password() ? QLineEdit::Password : QLineEdit::Normal);
        Line()->setReadOnly(edit_.ReadOnly());
        break;
      case TChange::State:
        Line()->setCursorPosition(edit_.SelStart());
        break;
      default:
        break;
    }
  }

 private:
  QLineEdit* Line() const { return static_cast<QLineEdit*>(outer_.data()); }
  TEdit& edit_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeEditPeer(TEdit& edit) {
  return std::make_unique<EditPeer>(edit);
}

}  // namespace kavrino::ui::qt5
