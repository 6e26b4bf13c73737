/*
 * Shows a TForm as a top-level window in which a container widget for the child controls sits
 * below an optional menu bar. Component changes arrive in ChangedOwn, while the event filter on
 * the window reports closing, moving and resizing back to the form. The form's height covers the
 * container alone, so the menu's height is added on the way to Qt and taken off on the way back.
 * Each report is made only when the numbers differ from the form's.
 */
#include "ui/form.h"

#include <QEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <algorithm>

#include "ui/application.h"
#include "ui/menu.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A window holding the menu bar (when there is one) above the client widget.
class FormPeer : public Peer {
 public:
  explicit FormPeer(TForm& form)
      : Peer(form, new QWidget(nullptr, Qt::Window), nullptr, nullptr), form_(form) {
    container_ = new QWidget(outer_);
    container_->show();
    outer_->setProperty("kavrino-form", QVariant::fromValue<void*>(&form));
    outer_->installEventFilter(this);
    SyncAll();
  }

 protected:
  QWidget* Origin() const override { return container_; }

  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Bounds:
        outer_->move(form_.Left(), form_.Top());
        // With a menu bar, a form 300 high gets a window of 300 + MenuBarHeight, and the Resize
        // handler subtracts the same amount to arrive at 300 again. Sizes below 1 are raised to 1.
        outer_->resize(std::max(form_.Width(), 1), std::max(form_.Height(), 1) + MenuHeight());
        LayOut();
        break;
      case TChange::Text:
        outer_->setWindowTitle(Text(form_.Caption()));
        break;
      case TChange::Items:
        AttachMenu();
        break;
      case TChange::Style:
        ApplyStyle();
        break;
      default:
        break;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != outer_) return Peer::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::Close:
        // Ignoring the event and returning true keeps Qt from closing the window by itself; what
        // happens next is left to the form's NativeClose.
        event->ignore();
        NativeCall(&form_, [this] { form_.NativeClose(); });
        return true;
      case QEvent::Resize: {
        LayOut();
        QSize size = static_cast<QResizeEvent*>(event)->size();
        int h = size.height() - MenuHeight();
        // A resize that came from ChangedOwn normally matches the form already and is not sent
        // back. Sizes Qt gives the window while it is hidden are not reported either.
        if (outer_->isVisible() && (size.width() != form_.Width() || h != form_.Height()))
          NativeCall(&form_, [&] { form_.NativeResized(size.width(), h); });
        return false;
      }
      case QEvent::Move: {
        QPoint p = outer_->pos();
        if (outer_->isVisible() && (p.x() != form_.Left() || p.y() != form_.Top()))
          NativeCall(&form_, [&] { form_.NativeMoved(p.x(), p.y()); });
        return false;
      }
      default:
        return false;
    }
  }

 private:
  int MenuHeight() const { return menuBar_ ? TForm::MenuBarHeight : 0; }

  void LayOut() {
    int menu = MenuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, outer_->width(), menu);
    container_->setGeometry(0, menu, outer_->width(), std::max(outer_->height() - menu, 0));
  }

  void AttachMenu() {
    // The old bar is only detached, not deleted, because the menu's own peer owns it. As a child
    // it would be destroyed along with this window.
    if (menuBar_) menuBar_->setParent(nullptr);
    menuBar_ = nullptr;
    if (TMainMenu* menu = form_.Menu()) menuBar_ = MenuShell(*menu);
    if (menuBar_) {
      // setParent hides a widget, so show has to follow it.
      menuBar_->setParent(outer_);
      menuBar_->show();
    }
    // The window's total height depends on whether there is a bar, so size and layout are worked
    // out again.
    ChangedOwn(TChange::Bounds);
  }

  void ApplyStyle() {
    Qt::WindowFlags flags = Qt::Window;
    switch (form_.BorderStyle()) {
      case TBorderStyle::Dialog:
        flags = Qt::Dialog;
        break;
      case TBorderStyle::None:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
      case TBorderStyle::ToolWindow:
        flags = Qt::Tool;
        break;
      default:
        break;
    }
    if (form_.StayOnTop()) flags |= Qt::WindowStaysOnTopHint;
    // Changing the flags hides a window; set them only when they differ.
    if (outer_->windowFlags() != flags) {
      bool visible = outer_->isVisible();
      outer_->setWindowFlags(flags);
      if (visible) outer_->show();
    }
    Qt::WindowModality modality = form_.Modal() ? Qt::ApplicationModal : Qt::NonModal;
    // Qt does not apply a new modality to a window that is already showing, so it is set only
    // while hidden. Modal therefore has to be synced before the window is shown.
    if (outer_->windowModality() != modality && !outer_->isVisible())
      outer_->setWindowModality(modality);
  }

  TForm& form_;
  // Not owned: the pointer turns null when the menu's peer deletes the bar, and MenuHeight then
  // gives 0.
  QPointer<QWidget> menuBar_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeFormPeer(TForm& form) {
  return std::make_unique<FormPeer>(form);
}

}  // namespace kavrino::ui::qt5
