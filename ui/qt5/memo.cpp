/*
 * Connects a QPlainTextEdit with a TMemo: each text change in the box is sent on as UTF-8 through
 * NativeTextChanged, and ChangedOwn writes the memo's text, read-only state and wrapping into the
 * box.
 */
#include "ui/memo.h"

#include <QPlainTextEdit>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class MemoPeer : public Peer {
 public:
  explicit MemoPeer(TMemo& memo) : Peer(memo, new QPlainTextEdit(), nullptr, nullptr), memo_(memo) {
    QObject::connect(Box(), &QPlainTextEdit::textChanged, [this] {
      NativeCall(&memo_, [this] { memo_.NativeTextChanged(Utf8(Box()->toPlainText())); });
    });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text) {
      // textChanged also fires for setPlainText, so without the block the memo's own text would
      // come back to it as an edit.
      QSignalBlocker block(Box());
      Box()->setPlainText(Text(memo_.Text()));
    } else if (what == TChange::Style) {
      Box()->setReadOnly(memo_.ReadOnly());
      Box()->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
    }
  }

 private:
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(outer_.data()); }
  TMemo& memo_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeMemoPeer(TMemo& memo) {
  return std::make_unique<MemoPeer>(memo);
}

}  // namespace kavrino::ui::qt5
