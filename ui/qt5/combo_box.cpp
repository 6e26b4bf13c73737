/*
 * Shows a TComboBox as a QComboBox and lets the component paint the items and the selected one
 * when it is owner-drawn. Changes in the component reach the box in ChangedOwn; the user's choices
 * and typing go back through NativeSelect and NativeTextChanged. Opening the list first tells the
 * component, which may supply its items at that moment.
 */
#include "ui/combo_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "ui/application.h"
#include "ui/native_call.h"
#include "ui/qt5/canvas.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

TOwnerDrawState StateOf(const QStyleOptionViewItem& option) {
  return (option.state & QStyle::State_Selected ? odSelected : 0) |
         (option.state & QStyle::State_HasFocus ? odFocused : 0);
}

// The items of an owner-drawn list, painted by the component.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  explicit OwnerDrawDelegate(TComboBox& combo) : combo_(combo) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QRect r = option.rect;
    // The view uses this painter for its other items too, and the canvas changes its pen, brush,
    // font and render hint, so the state is put back afterwards.
    painter->save();
    PainterCanvas canvas(*painter, {r.x(), r.y(), r.width(), r.height()});
    NativeCall(&combo_, [&] {
      combo_.NativeDrawItem(canvas, index.row(), {r.x(), r.y(), r.width(), r.height()},
                            StateOf(option));
    });
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), combo_.ItemHeight()};
  }

 private:
  TComboBox& combo_;
};

// Reports the list opening before it opens; owner-drawn, the component paints the
// selected item inside the frame.
class DropDownCombo : public QComboBox {
 public:
  explicit DropDownCombo(TComboBox& combo) : combo_(combo) {}
  // Items that OnDropDown gives reach the view after the event, and an empty list does not
  // open: the list opens once they have arrived.
  void showPopup() override {
    if (reopening_) return QComboBox::showPopup();
    NativeCall(&combo_, [this] { combo_.NativeDropDown(); });
    // Equal counts mean that nothing is on its way, and the list opens at once. With 0 items in
    // the box and 5 in the component, the opening is posted instead.
    if (combo_.Items().Count() == count()) return QComboBox::showPopup();
    Application().Post([self = QPointer<DropDownCombo>(this)] {
      // The box may be destroyed before the posted call runs; the QPointer is null then.
      if (!self) return;
      // Sends the second call straight to Qt. Without the flag it would report the opening again,
      // and would post itself over and over if the counts still differed.
      self->reopening_ = true;
      self->showPopup();
      self->reopening_ = false;
    });
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (combo_.Style() != TComboBoxStyle::OwnerDrawFixed || isEditable())
      return QComboBox::paintEvent(e);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    // This draws the frame and the arrow. The label is a separate element in Qt's styles and is
    // left out, since the component paints there.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect r =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    PainterCanvas canvas(painter, {r.x(), r.y(), r.width(), r.height()});
    TRect rect{r.x(), r.y(), r.width(), r.height()};
    // With nothing selected the index passed on is -1.
    NativeCall(&combo_, [&] { combo_.NativeDrawItem(canvas, currentIndex(), rect, odSelected); });
  }

 private:
  TComboBox& combo_;
  bool reopening_ = false;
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
    // Clearing, filling and selecting would otherwise emit the box's change signals for values
    // that came from the component.
    QSignalBlocker block(Box());
    switch (what) {
      case TChange::Style:
        ApplyDrawing();
        // Qt creates a line edit when the box becomes editable and destroys it when it stops being
        // so. Acting only on a difference keeps the present line edit, and each new one gets its
        // own connection.
        if (Box()->isEditable() != combo_.Editable()) {
          Box()->setEditable(combo_.Editable());
          // Typed text stays as typed: the box's own completer filled it in from the list
          // ("8" became "800%"), and Enter added it to the list.
          Box()->setInsertPolicy(QComboBox::NoInsert);
          if (QLineEdit* line = Box()->lineEdit()) {
            Box()->setCompleter(nullptr);
            QObject::connect(line, &QLineEdit::textEdited, [this](const QString& text) {
              NativeCall(&combo_, [&] { combo_.NativeTextChanged(Utf8(text)); });
            });
          }
        }
        break;
      case TChange::Items:
        Box()->clear();
        for (const auto& item : combo_.Items().Items())
          Box()->addItem(Text(item.String));
        // Clearing lost the selection, and Qt selects the first item added to an empty box, so the
        // component's index is set again below.
        [[fallthrough]];
      case TChange::State:
      case TChange::Text:
        Box()->setCurrentIndex(combo_.ItemIndex());
        // Comes after the index, because selecting an item writes that item's text into the line
        // edit.
        if (Box()->isEditable()) Box()->setEditText(Text(combo_.Text()));
        break;
      default:
        break;
    }
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(outer_.data()); }

  void ApplyDrawing() {
    bool owner = combo_.Style() == TComboBoxStyle::OwnerDrawFixed;
    // delegate_ is set exactly while the owner-drawing delegate is installed, so other style
    // changes leave the delegate alone.
    if (owner != (delegate_ != nullptr)) {
      delegate_ = owner ? new OwnerDrawDelegate(combo_) : nullptr;
      QAbstractItemDelegate* now = delegate_ ? delegate_ : new QStyledItemDelegate();
      now->setParent(Box());
      Box()->setItemDelegate(now);  // frees the one before
    }
    Box()->update();
  }

  TComboBox& combo_;
  OwnerDrawDelegate* delegate_ = nullptr;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeComboBoxPeer(TComboBox& combo) {
  return std::make_unique<ComboBoxPeer>(combo);
}

}  // namespace kavrino::ui::qt5
