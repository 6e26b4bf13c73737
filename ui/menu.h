#pragma once

#include <memory>

#include "ui/component.h"
#include "ui/menu_item.h"
#include "ui/types.h"

namespace kavrino::ui {

/// A tree of menu items under Items(), the root that is never shown itself.
class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem* Items() { return &root_; }
  /// The first enabled, visible item with that shortcut, or nullptr.
  TMenuItem* FindShortCut(TShortCut shortCut);
  virtual bool IsPopup() const = 0;
  TPeer* Peer() const { return peer_.get(); }

 protected:
  void MakePeer();

 private:
  TMenuItem root_;
  std::unique_ptr<TPeer> peer_;
};

/// The menu bar of a form (TForm::SetMenu).
class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* owner);
  bool IsPopup() const override { return false; }
};

/// A context menu, opened by code with Popup.
class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner);
  bool IsPopup() const override { return true; }
  /// Runs OnPopup and opens the menu at a screen position; returns at once.
  void Popup(int x, int y);
  /// Closes the menu if it is open.
  void Close();
  bool IsOpen() const { return open_; }
  TPoint PopupPoint() const { return point_; }
  TNotifyEvent OnPopup;

  /// Entry of the native side: the menu went away.
  void NativeClosed() { open_ = false; }

 private:
  bool open_ = false;
  TPoint point_;
};

}  // namespace kavrino::ui
