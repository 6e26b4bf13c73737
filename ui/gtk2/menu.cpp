/*
 * Builds GTK menu bars, pop-up menus and their items from the TMenu and TMenuItem tree. MenuPeer
 * owns the top-level shell; a MenuItemPeer owns one widget and makes a sub-menu when a child first
 * asks for it. An item finds its place through Attach, from its parent's peer, or from the menu's
 * peer when its parent is the root. A choice travels from the widget's activate signal to the
 * item's Click, after which the check mark is set from the item again.
 */
#include "ui/menu.h"

#include <gdk/gdkkeysyms.h>

#include <memory>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// Shortcuts are dispatched by the forms; this group, attached to no window, only makes the
// menus show them.
GtkAccelGroup* DisplayOnlyAccelGroup() {
  static GtkAccelGroup* group = gtk_accel_group_new();
  return group;
}

// Gives 0 for a key with no entry, and then the menu shows no shortcut. Letters map to lower case,
// the form GTK accelerators use: 'S' becomes GDK_KEY_s.
guint GdkKeyOf(TKey key) {
  if (key >= 'A' && key <= 'Z') return GDK_KEY_a + guint(key - 'A');
  if (key >= '0' && key <= '9') return GDK_KEY_0 + guint(key - '0');
  if (key >= vk::F1 && key <= vk::F12) return GDK_KEY_F1 + guint(key - vk::F1);
  switch (key) {
    case vk::Insert:
      return GDK_KEY_Insert;
    case vk::Delete:
      return GDK_KEY_Delete;
    case vk::Return:
      return GDK_KEY_Return;
    case vk::Escape:
      return GDK_KEY_Escape;
    default:
      return 0;
  }
}

class MenuPeer : public TPeer {
 public:
  explicit MenuPeer(TMenu& menu)
      : menu_(menu), shell_(menu.IsPopup() ? gtk_menu_new() : gtk_menu_bar_new()) {
    // The peer keeps its own reference, so the shell outlives removal from a window until the
    // destructor drops it.
    g_object_ref_sink(shell_);
    if (menu.IsPopup())
      g_signal_connect_swapped(shell_, "deactivate", G_CALLBACK(+[](TPopupMenu* m) {
                                 NativeCall(m, [m] { m->NativeClosed(); });
                               }),
                               &static_cast<TPopupMenu&>(menu));
  }
  ~MenuPeer() override {
    g_signal_handlers_disconnect_matched(shell_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         &menu_);
    gtk_widget_destroy(shell_);
    g_object_unref(shell_);
  }
  void Changed(TChange what) override {
    // A menu bar ignores all changes here; a pop-up follows only its open state.
    if (what != TChange::Visible || !menu_.IsPopup()) return;
    auto& popup = static_cast<TPopupMenu&>(menu_);
    if (!popup.IsOpen()) {
      gtk_menu_popdown(GTK_MENU(shell_));
      return;
    }
    // Stored first, because GTK calls Position while it pops the menu up.
    point_ = popup.PopupPoint();
    // Button 0 tells GTK that the menu does not answer a held mouse button.
    gtk_menu_popup(GTK_MENU(shell_), nullptr, nullptr, &Position, this, 0,
                   gtk_get_current_event_time());
  }
  GtkWidget* Shell() const { return shell_; }

 private:
  static void Position(GtkMenu*, gint* x, gint* y, gboolean* pushIn, gpointer self) {
    auto* peer = static_cast<MenuPeer*>(self);
    *x = peer->point_.X;
    *y = peer->point_.Y;
    *pushIn = TRUE;
  }
  TMenu& menu_;
  GtkWidget* shell_;
  TPoint point_;
};

class MenuItemPeer : public TPeer, public TMenuItemPeer {
 public:
  explicit MenuItemPeer(TMenuItem& item) : item_(item) { Build(); }
  ~MenuItemPeer() override {
    *alive_ = false;
    Drop();
  }

  void Changed(TChange what) override {
    switch (what) {
      case TChange::Parent:
        Attach();
        break;
      case TChange::Text:
        // A new caption keeps the widget: a rebuilt title would no longer open its menu.
        if (bool(GTK_IS_SEPARATOR_MENU_ITEM(widget_)) == item_.IsSeparator()) {
          if (!item_.IsSeparator())
            gtk_menu_item_set_label(GTK_MENU_ITEM(widget_), item_.Caption().c_str());
          break;
        }
        // Changing to or from a separator needs another widget class, so it takes the rebuild.
        [[fallthrough]];
      case TChange::Style:
        // Drop saves the sub-menu, Build makes the widget and takes it over, and Attach puts the
        // widget back at its index; the order is fixed.
        Drop();
        Build();
        Attach();
        break;
      case TChange::State:
        if (GTK_IS_CHECK_MENU_ITEM(widget_)) {
          // Setting the check emits "activate" when the state differs; unblocked, a change from
          // code would count as a click.
          Blocker block(widget_, activate_);
          gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget_), item_.Checked());
        }
        break;
      case TChange::Enabled:
        gtk_widget_set_sensitive(widget_, item_.Enabled());
        break;
      case TChange::Visible:
        item_.Visible() ? gtk_widget_show(widget_) : gtk_widget_hide(widget_);
        break;
      default:
        break;
    }
  }

  TRect ScreenRect() const override {
    // The menu bar's window, or the pop-up window of a menu; hiding a window leaves its
    // children mapped.
    GtkWidget* top = gtk_widget_get_toplevel(widget_);
    // An empty rectangle means that the item is not on screen now.
    if (!gtk_widget_get_mapped(widget_) || !gtk_widget_get_mapped(top)) return {};
    int x = 0, y = 0, ox = 0, oy = 0;
    if (!gtk_widget_translate_coordinates(widget_, top, 0, 0, &x, &y)) return {};
    // The origin turns window coordinates into screen ones: a pop-up at (100, 200) with the item
    // at (0, 22) gives (100, 222).
    gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
    return {ox + x, oy + y, widget_->allocation.width, widget_->allocation.height};
  }

  bool ShowsCheckMark() const override {
    return GTK_IS_CHECK_MENU_ITEM(widget_) &&
           gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(widget_));
  }

  /// The sub-menu that holds this item's children, made on first use.
  GtkWidget* SubMenu() {
    if (!submenu_) {
      submenu_ = gtk_menu_new();
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget_), submenu_);
    }
    return submenu_;
  }

 private:
  void Build() {
    if (item_.IsSeparator()) {
      widget_ = gtk_separator_menu_item_new();
    } else if (item_.IsCheckItem()) {
      widget_ = gtk_check_menu_item_new_with_label(item_.Caption().c_str());
      gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(widget_), item_.RadioItem());
      // Done before the handler is connected below, so the initial check is no click.
      gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget_), item_.Checked());
    } else {
      widget_ = gtk_menu_item_new_with_label(item_.Caption().c_str());
    }
    g_object_ref_sink(widget_);
    activate_ = g_signal_connect(widget_, "activate", G_CALLBACK(OnActivate), this);
    TShortCut sc = item_.ShortCut();
    if (guint key = GdkKeyOf(sc.Key); key && !item_.IsSeparator()) {
      guint mods = ((sc.Shift & ssCtrl) ? GDK_CONTROL_MASK : 0) |
                   ((sc.Shift & ssShift) ? GDK_SHIFT_MASK : 0) |
                   ((sc.Shift & ssAlt) ? GDK_MOD1_MASK : 0);
      gtk_widget_add_accelerator(widget_, "activate", DisplayOnlyAccelGroup(), key,
                                 GdkModifierType(mods), GTK_ACCEL_VISIBLE);
    }
    gtk_widget_set_sensitive(widget_, item_.Enabled());
    if (item_.Visible()) gtk_widget_show(widget_);
    // Children made before a rebuild move to the new sub-menu.
    if (submenu_) {
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget_), submenu_);
      g_object_unref(submenu_);
    }
  }

  void Drop() {
    if (submenu_) {
      // This reference keeps the children's menu alive while it belongs to no item; Build gives it
      // up after attaching.
      g_object_ref(submenu_);
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget_), nullptr);
    }
    gtk_widget_destroy(widget_);
    g_object_unref(widget_);
  }

  void Attach() {
    if (GtkWidget* old = gtk_widget_get_parent(widget_))
      gtk_container_remove(GTK_CONTAINER(old), widget_);
    TMenuItem* parent = item_.Parent();
    if (!parent) return;
    GtkWidget* shell = nullptr;
    // A parent that has no parent itself is the root, whose children sit directly in the bar or
    // pop-up.
    if (!parent->Parent()) {
      if (TMenu* menu = parent->Menu(); menu && menu->Peer())
        shell = static_cast<MenuPeer*>(menu->Peer())->Shell();
    } else if (auto* peer = static_cast<MenuItemPeer*>(parent->Peer())) {
      shell = peer->SubMenu();
    }
    // Without a shell the item stays detached until the next Parent change or rebuild. The index
    // keeps the order of the component's children.
    if (shell) gtk_menu_shell_insert(GTK_MENU_SHELL(shell), widget_, parent->IndexOf(&item_));
  }

  static void OnActivate(GtkMenuItem*, gpointer self) {
    auto* peer = static_cast<MenuItemPeer*>(self);
    if (peer->item_.Count() > 0) return;  // opening a sub-menu is no choice
    // The click may free the item and this peer with it (a menu rebuilt by its handler).
    std::shared_ptr<bool> alive = peer->alive_;
    NativeCall(&peer->item_, [peer] { peer->item_.Click(); });
    // The widget toggled itself; it shows the item's own state again.
    if (*alive) peer->Changed(TChange::State);
  }

  TMenuItem& item_;
  // OnActivate holds a copy, so the flag can still be read after the peer is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  GtkWidget* widget_ = nullptr;
  GtkWidget* submenu_ = nullptr;
  gulong activate_ = 0;
};

}  // namespace

// Null until the menu has a peer.
GtkWidget* MenuShell(TMenu& menu) {
  auto* peer = static_cast<MenuPeer*>(menu.Peer());
  return peer ? peer->Shell() : nullptr;
}

std::unique_ptr<TPeer> MakeMenuPeer(TMenu& menu) {
  return std::make_unique<MenuPeer>(menu);
}

std::unique_ptr<TPeer> MakeMenuItemPeer(TMenuItem& item) {
  return std::make_unique<MenuItemPeer>(item);
}

}  // namespace kavrino::ui::gtk2
