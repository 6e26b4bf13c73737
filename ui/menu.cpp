/*
 * Holds a menu's item tree under a root item, searches it for shortcuts, and tells the peer when a
 * popup opens or closes.
 */
#include "ui/menu.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {
// Searches depth first, an item before its children; a disabled or hidden item hides its whole
// sub-menu from the search.
TMenuItem* FindIn(TMenuItem& parent, TShortCut shortCut) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (!item->Enabled() || !item->Visible()) continue;
    if (item->ShortCut() == shortCut) return item;
    if (TMenuItem* found = FindIn(*item, shortCut)) return found;
  }
  return nullptr;
}
}  // namespace

TMenu::TMenu(TComponent* owner) : TComponent(owner), root_(nullptr) {
  root_.menu_ = this;
}

TMenu::~TMenu() {
  DestroyComponents();
  // Detaches the remaining items while the menu's own peer still exists.
  while (root_.Count() > 0)
    root_.Remove(root_.Items(root_.Count() - 1));
  peer_.reset();
}

void TMenu::MakePeer() {
  peer_ = Application().Backend().MakePeer(*this);
}

TMenuItem* TMenu::FindShortCut(TShortCut shortCut) {
  return shortCut.Key == 0 ? nullptr : FindIn(root_, shortCut);
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {
  // Made here because IsPopup is still pure virtual while TMenu's constructor runs.
  MakePeer();
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {
  MakePeer();
}

void TPopupMenu::Popup(int x, int y) {
  // Runs before the peer is told, so the handler can still change the items.
  if (OnPopup) OnPopup(*this);
  point_ = {x, y};
  open_ = true;
  if (Peer()) Peer()->Changed(TChange::Visible);
}

void TPopupMenu::Close() {
  if (!open_) return;
  open_ = false;
  if (Peer()) Peer()->Changed(TChange::Visible);
}

}  // namespace kavrino::ui
