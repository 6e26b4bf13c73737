/*
 * Mirrors a component menu in Qt: MenuPeer owns the QMenuBar or popup QMenu, and MenuItemPeer owns
 * one QAction along with the submenu for its children. Sync copies an item's properties into its
 * action, while Attach places the action in the shell of its parent, before its next sibling.
 * Clicks travel the other way, from the action's triggered signal to the item's Click. Since a
 * click may destroy the item, the peer guards its own lifetime during that call.
 */
#include "ui/menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

QKeySequence SequenceOf(TShortCut sc) {
  if (sc.Key == 0) return {};
  int key = 0;
  // Qt's codes for letters and digits equal their ASCII values, so they pass unchanged: 'S' with
  // ssCtrl becomes Qt::CTRL | 'S'. Function keys are shifted, so F5 becomes Key_F1 + 4. Other keys
  // give an empty sequence.
  if ((sc.Key >= 'A' && sc.Key <= 'Z') || (sc.Key >= '0' && sc.Key <= '9'))
    key = sc.Key;
  else if (sc.Key >= vk::F1 && sc.Key <= vk::F12)
    key = Qt::Key_F1 + (sc.Key - vk::F1);
  else if (sc.Key == vk::Insert)
    key = Qt::Key_Insert;
  else if (sc.Key == vk::Delete)
    key = Qt::Key_Delete;
  if (!key) return {};
  if (sc.Shift & ssCtrl) key |= Qt::CTRL;
  if (sc.Shift & ssShift) key |= Qt::SHIFT;
  if (sc.Shift & ssAlt) key |= Qt::ALT;
  return QKeySequence(key);
}

class MenuPeer : public TPeer {
 public:
  explicit MenuPeer(TMenu& menu) : menu_(menu) {
    if (menu.IsPopup()) {
      auto* popup = new QMenu();
      QObject::connect(popup, &QMenu::aboutToHide, [&menu] {
        NativeCall(&menu, [&menu] { static_cast<TPopupMenu&>(menu).NativeClosed(); });
      });
      shell_ = popup;
    } else {
      shell_ = new QMenuBar();
    }
  }
  ~MenuPeer() override {
    // Cuts the connections first, so that nothing emitted during the teardown reaches the menu.
    // The pointer is already null if a window that had adopted the bar deleted it.
    if (shell_) QObject::disconnect(shell_, nullptr, nullptr, nullptr);
    delete shell_.data();
  }

  void Changed(TChange what) override {
    // Only a popup is opened and closed from here; a menu bar is shown by the form that adopts it.
    if (what != TChange::Visible || !menu_.IsPopup()) return;
    auto& popup = static_cast<TPopupMenu&>(menu_);
    auto* menu = static_cast<QMenu*>(shell_.data());
    if (popup.IsOpen())
      menu->popup(QPoint(popup.PopupPoint().X, popup.PopupPoint().Y));
    else
      menu->hide();
  }
  QWidget* Shell() const { return shell_; }

 private:
  TMenu& menu_;
  QPointer<QWidget> shell_;
};

// A QAction; a radio item sits alone in an exclusive group, which only gives it the radio
// look: the items' exclusion is the component's.
class MenuItemPeer : public TPeer, public TMenuItemPeer {
 public:
  explicit MenuItemPeer(TMenuItem& item) : item_(item), action_(new QAction(nullptr)) {
    QObject::connect(action_, &QAction::triggered, [this] {
      // An item with children only opens its submenu and does not count as clicked.
      if (item_.Count() > 0) return;
      // The click may free the item and this peer with it (a menu rebuilt by its handler).
      std::shared_ptr<bool> alive = alive_;
      // Tells the destructor that Qt is still inside this action's signal.
      triggering_ = true;
      NativeCall(&item_, [this] { item_.Click(); });
      // From here on, this may be gone. The local copy of the shared flag outlives the peer and is
      // the one thing that can still be read.
      if (!*alive) return;
      triggering_ = false;
      // Qt toggles a checkable action before it emits triggered, so the item's own Checked value
      // is written back over that.
      Changed(TChange::State);
    });
    // Shortcuts are dispatched by the forms; the action only shows its shortcut.
    action_->setShortcutContext(Qt::WidgetShortcut);
    Sync();
  }
  ~MenuItemPeer() override {
    *alive_ = false;
    QObject::disconnect(action_, nullptr, nullptr, nullptr);
    delete submenu_.data();
    delete group_;
    // Qt is still inside the action's signal when its own handler freed the item.
    if (triggering_)
      action_->deleteLater();
    else
      delete action_;
  }

  void Changed(TChange what) override {
    if (what == TChange::Parent)
      Attach();
    else
      Sync();
  }

  // Takes the first visible shell that has a non-empty rectangle for the action and converts its
  // corner to screen coordinates. An item shown nowhere gives an empty rectangle.
  TRect ScreenRect() const override {
    for (QWidget* shell : action_->associatedWidgets()) {
      if (!shell->isVisible()) continue;
      QRect r;
      if (auto* bar = qobject_cast<QMenuBar*>(shell))
        r = bar->actionGeometry(action_);
      else if (auto* menu = qobject_cast<QMenu*>(shell))
        r = menu->actionGeometry(action_);
      if (r.isEmpty()) continue;
      QPoint at = shell->mapToGlobal(r.topLeft());
      return {at.x(), at.y(), r.width(), r.height()};
    }
    return {};
  }

  bool ShowsCheckMark() const override { return action_->isCheckable() && action_->isChecked(); }

  // The submenu is created when the first child attaches, so an item without children has no
  // submenu attached to its action.
  QMenu* SubMenu() {
    if (!submenu_) {
      submenu_ = new QMenu();
      action_->setMenu(submenu_);
    }
    return submenu_;
  }

 private:
  void Sync() {
    QSignalBlocker block(action_);
    action_->setSeparator(item_.IsSeparator());
    // A separator's "-" caption would show beside the line in some styles.
    action_->setText(item_.IsSeparator() ? QString() : Text(item_.Caption()));
    // Must precede setChecked, which has no effect on an action that is not checkable.
    action_->setCheckable(item_.IsCheckItem());
    action_->setChecked(item_.Checked());
    action_->setEnabled(item_.Enabled());
    action_->setVisible(item_.Visible());
    action_->setShortcut(SequenceOf(item_.ShortCut()));
    if (item_.RadioItem() && !group_) {
      group_ = new QActionGroup(nullptr);
      group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      group_->addAction(action_);
    }
  }

  // Also serves for moving an item: the action leaves its old shells before the new one is looked
  // up. With no parent, or no shell for the parent yet, it stays detached.
  void Attach() {
    for (QWidget* w : action_->associatedWidgets())
      w->removeAction(action_);
    TMenuItem* parent = item_.Parent();
    if (!parent) return;
    QWidget* shell = nullptr;
    // A parent without a parent of its own is the menu's root item, whose children go straight
    // into the menu's shell. Deeper items go into the submenu of their parent's action.
    if (!parent->Parent()) {
      if (TMenu* menu = parent->Menu(); menu && menu->Peer())
        shell = static_cast<MenuPeer*>(menu->Peer())->Shell();
    } else if (auto* peer = static_cast<MenuItemPeer*>(parent->Peer())) {
      shell = peer->SubMenu();
    }
    if (!shell) return;
    int index = parent->IndexOf(&item_);
    QAction* before = nullptr;
    if (index + 1 < parent->Count())
      if (auto* next = static_cast<MenuItemPeer*>(parent->Items(index + 1)->Peer()))
        before = next->action_;
    // The next sibling may not be attached to this shell yet; a null position then appends.
    // Inserting B between attached A and C finds C and goes before it, while items attached in
    // order are each appended.
    if (before && !before->associatedWidgets().contains(shell)) before = nullptr;
    shell->insertAction(before, action_);
  }

  TMenuItem& item_;
  // Shared with the triggered handler, which keeps a copy to find out whether the peer survived
  // the click.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool triggering_ = false;
  QAction* action_;
  QActionGroup* group_ = nullptr;
  QPointer<QMenu> submenu_;
};

}  // namespace

// The cast relies on the menu's peer having been made by MakeMenuPeer. A menu without a peer
// yields null, which the form treats as having no bar.
QWidget* MenuShell(TMenu& menu) {
  auto* peer = static_cast<MenuPeer*>(menu.Peer());
  return peer ? peer->Shell() : nullptr;
}

std::unique_ptr<TPeer> MakeMenuPeer(TMenu& menu) {
  return std::make_unique<MenuPeer>(menu);
}

std::unique_ptr<TPeer> MakeMenuItemPeer(TMenuItem& item) {
  return std::make_unique<MenuItemPeer>(item);
}

}  // namespace kavrino::ui::qt5
