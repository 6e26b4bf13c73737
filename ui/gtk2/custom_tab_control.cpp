/*
 * Shows a tab control as a strip of GtkNotebook tabs and keeps it in step with the component in
 * both directions. Changes made by the program arrive in ChangedOwn, which places the strip,
 * rebuilds its tabs or selects one. A click arrives in OnSwitch, which lets the component accept
 * or refuse the new tab. Both paths end in the same GTK signal, so updates from the program block
 * the handler while they run.
 */
#include "ui/custom_tab_control.h"

#include <algorithm>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// A GtkFixed for the client area with a border-less GtkNotebook along its top or bottom
// edge that shows only the tabs; its pages are empty. A refused change is stopped before the
// notebook switches.
class TabControlPeer : public Peer, public TTabStripPeer {
 public:
  // The handler is connected before SyncAll because Rebuild and ShowIndex block it through
  // switch_.
  explicit TabControlPeer(TCustomTabControl& tabs)
      : Peer(tabs, gtk_fixed_new(), nullptr, nullptr), tabs_(tabs), notebook_(gtk_notebook_new()) {
    container_ = outer_;
    gtk_notebook_set_show_border(GTK_NOTEBOOK(notebook_), FALSE);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(notebook_), TRUE);
    gtk_fixed_put(GTK_FIXED(outer_), notebook_, 0, 0);
    gtk_widget_show(notebook_);
    switch_ = g_signal_connect(notebook_, "switch-page", G_CALLBACK(OnSwitch), this);
    SyncAll();
  }

  // Gives the place of the tab's label, not of the whole tab, relative to the control. The result
  // is an empty rectangle when there is no such page or GTK cannot translate the coordinates yet,
  // as before the widgets are realised.
  TRect TabRect(int i) const override {
    GtkWidget* page = gtk_notebook_get_nth_page(GTK_NOTEBOOK(notebook_), i);
    GtkWidget* label = page ? gtk_notebook_get_tab_label(GTK_NOTEBOOK(notebook_), page) : nullptr;
    int x = 0, y = 0;
    if (!label || !gtk_widget_translate_coordinates(label, outer_, 0, 0, &x, &y)) return {};
    return {x, y, label->allocation.width, label->allocation.height};
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Bounds:
      case TChange::Style: {
        bool top = tabs_.TabPosition() == TTabPosition::Top;
        gtk_notebook_set_tab_pos(GTK_NOTEBOOK(notebook_), top ? GTK_POS_TOP : GTK_POS_BOTTOM);
        // A bottom strip starts TabHeight above the lower edge; a control lower than the strip
        // would give a negative y, so it is held at 0.
        int y = top ? 0 : tabs_.Height() - TCustomTabControl::TabHeight;
        gtk_fixed_move(GTK_FIXED(outer_), notebook_, 0, std::max(y, 0));
        gtk_widget_set_size_request(notebook_, tabs_.Width(), TCustomTabControl::TabHeight);
        break;
      }
      case TChange::Items:
        Rebuild();
        break;
      case TChange::State:
        ShowIndex();
        break;
      default:
        break;
    }
  }

 private:
  void Rebuild() {
    // Removing and appending pages makes GTK switch pages, which would otherwise reach the
    // component as selections by the user.
    Blocker block(notebook_, switch_);
    GtkNotebook* nb = GTK_NOTEBOOK(notebook_);
    while (gtk_notebook_get_n_pages(nb) > 0)
      gtk_notebook_remove_page(nb, -1);
    for (int i = 0; i < tabs_.TabCount(); ++i) {
      GtkWidget* page = gtk_event_box_new();
      // GtkNotebook refuses to switch to a page whose child is hidden, so even the empty pages
      // must be shown.
      gtk_widget_show(page);
      gtk_notebook_append_page(nb, page, gtk_label_new(tabs_.TabCaption(i).c_str()));
    }
    ShowIndex();
  }

  void ShowIndex() {
    // GTK would take a negative number as the last page.
    if (tabs_.TabIndex() < 0) return;  // the strip keeps whatever it shows
    Blocker block(notebook_, switch_);
    gtk_notebook_set_current_page(GTK_NOTEBOOK(notebook_), tabs_.TabIndex());
  }

  // The signal runs its default handler, which does the switch, after this one; stopping the
  // emission here leaves the old tab current.
  static void OnSwitch(GtkNotebook* nb, gpointer, guint page, gpointer self) {
    auto* peer = static_cast<TabControlPeer*>(self);
    bool selected =
        NativeAnswer(&peer->tabs_, false, [&] { return peer->tabs_.NativeSelect(int(page)); });
    if (!selected) g_signal_stop_emission_by_name(nb, "switch-page");
  }

  TCustomTabControl& tabs_;
  GtkWidget* notebook_;
  gulong switch_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTabControlPeer(TCustomTabControl& tabs) {
  return std::make_unique<TabControlPeer>(tabs);
}

}  // namespace kavrino::ui::gtk2
