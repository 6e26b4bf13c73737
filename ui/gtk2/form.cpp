/*
 * Shows a form as a top-level GTK window and keeps size, place, menu and style in step both ways.
 * ChangedOwn applies what the program sets, while the signal handlers report closing, keys, moves
 * and resizes by the user. The form's height covers the client area only, so the menu bar's height
 * is added when the window is sized and is left out when a size is reported. Moves and sizes equal
 * to the form's own are dropped, which keeps the program's changes from echoing back.
 */
#include "ui/form.h"

#include "ui/application.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/menu.h"

namespace kavrino::ui::gtk2 {

namespace {

// A window: a vertical box with the menu bar (when there is one) above the client GtkFixed.
class FormPeer : public Peer {
 public:
  explicit FormPeer(TForm& form)
      : Peer(form, gtk_window_new(GTK_WINDOW_TOPLEVEL), gtk_fixed_new(), nullptr), form_(form) {
    box_ = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(outer_), box_);
    // Packed from the end, so a menu bar packed later from the start lands above it.
    gtk_box_pack_end(GTK_BOX(box_), container_, TRUE, TRUE, 0);
    gtk_widget_show(box_);
    gtk_widget_show(container_);
    // The small request lets the user shrink the window below the size of its contents.
    gtk_widget_set_size_request(container_, 1, 1);
    g_signal_connect(outer_, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(outer_, "key-press-event", G_CALLBACK(OnKey), this);
    g_signal_connect(outer_, "configure-event", G_CALLBACK(OnConfigure), this);
    g_signal_connect(container_, "size-allocate", G_CALLBACK(OnAllocate), this);
    SyncAll();
  }

 protected:
  GtkWidget* Origin() const override { return container_; }

  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Bounds:
        gtk_window_move(GTK_WINDOW(outer_), form_.Left(), form_.Top());
        // GTK needs sizes above zero, hence the minimum of 1. The bar is added on top: a client
        // height of 400 asks for 400 plus MenuBarHeight while a bar is attached.
        gtk_window_resize(GTK_WINDOW(outer_), std::max(form_.Width(), 1),
                          std::max(form_.Height(), 1) + MenuHeight());
        RequestClientSize();
        break;
      case TChange::Text:
        gtk_window_set_title(GTK_WINDOW(outer_), form_.Caption().c_str());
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

 private:
  int MenuHeight() const { return menuBar_ ? TForm::MenuBarHeight : 0; }

  // A window the user cannot resize takes the size its contents ask for: the client area
  // asks for the form's size then, and for almost nothing otherwise.
  void RequestClientSize() {
    // With a form of 300 by 200, a fixed window requests 300 by 200 and a resizable one 1 by 1.
    const bool fixed = !gtk_window_get_resizable(GTK_WINDOW(outer_));
    gtk_widget_set_size_request(container_, fixed ? std::max(form_.Width(), 1) : 1,
                                fixed ? std::max(form_.Height(), 1) : 1);
  }

  void AttachMenu() {
    if (menuBar_) gtk_container_remove(GTK_CONTAINER(box_), menuBar_);
    // Cleared before the early return, so that MenuHeight gives 0 when no new bar follows.
    menuBar_ = nullptr;
    TMainMenu* menu = form_.Menu();
    if (!menu || !menu->Peer()) return;
    menuBar_ = MenuShell(*menu);
    gtk_widget_set_size_request(menuBar_, -1, TForm::MenuBarHeight);
    gtk_box_pack_start(GTK_BOX(box_), menuBar_, FALSE, FALSE, 0);
    gtk_widget_show(menuBar_);
    // The window must grow by the new bar, or the client area would lose that height.
    ChangedOwn(TChange::Bounds);
  }

  void ApplyStyle() {
    GtkWindow* w = GTK_WINDOW(outer_);
    TBorderStyle style = form_.BorderStyle();
    // Must come before RequestClientSize, which asks the window whether it is resizable.
    gtk_window_set_resizable(w,
                             style == TBorderStyle::Sizeable || style == TBorderStyle::ToolWindow);
    RequestClientSize();
    gtk_window_set_decorated(w, style != TBorderStyle::None);
    gtk_window_set_type_hint(w, style == TBorderStyle::Dialog       ? GDK_WINDOW_TYPE_HINT_DIALOG
                                : style == TBorderStyle::ToolWindow ? GDK_WINDOW_TYPE_HINT_UTILITY
                                                                    : GDK_WINDOW_TYPE_HINT_NORMAL);
    gtk_window_set_keep_above(w, form_.StayOnTop());
    gtk_window_set_modal(w, form_.Modal());
    // Only a modal form is tied to the main window, and only if that is another form with a peer;
    // otherwise an earlier tie is removed.
    TForm* main = Application().MainForm();
    Peer* mainPeer = main && main != &form_ ? PeerOf(main) : nullptr;
    gtk_window_set_transient_for(
        w, mainPeer && form_.Modal() ? GTK_WINDOW(mainPeer->Outer()) : nullptr);
  }

  // TRUE keeps GTK from destroying the window by itself. Nothing here touches the form or the peer
  // after the call, since closing may free them.
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    TForm& form = static_cast<FormPeer*>(self)->form_;
    NativeCall(&form, [&] { form.NativeClose(); });
    return TRUE;  // the form hides or frees itself
  }

  // Runs before the window passes the key to the focused widget, so a key the form takes never
  // gets there. Keys without a mapping give 0 and go on to GTK.
  static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
    TKey key = KeyFromGdk(event->keyval);
    TForm& form = static_cast<FormPeer*>(self)->form_;
    TShiftState shift = ShiftFromGdk(event->state);
    return key && NativeAnswer(&form, false, [&] { return form.NativeKeyDown(key, shift); });
  }

  static gboolean OnConfigure(GtkWidget*, GdkEventConfigure*, gpointer self) {
    auto* peer = static_cast<FormPeer*>(self);
    int x = 0, y = 0;
    // Read from GTK rather than from the event because this position uses the same reference point
    // as gtk_window_move.
    gtk_window_get_position(GTK_WINDOW(peer->outer_), &x, &y);
    if (x != peer->form_.Left() || y != peer->form_.Top())
      NativeCall(&peer->form_, [&] { peer->form_.NativeMoved(x, y); });
    // GTK's own handler must still see the event, as it carries out the resize.
    return FALSE;
  }

  static void OnAllocate(GtkWidget*, GtkAllocation* a, gpointer self) {
    auto* peer = static_cast<FormPeer*>(self);
    // Before the window is shown GTK allocates placeholder sizes; only real ones count.
    if (!gtk_widget_get_mapped(peer->outer_)) return;
    // The allocation is that of the client area, so it compares directly with the form: a form of
    // 640 by 480 ignores 640 by 480 and reports 800 by 600.
    if (a->width != peer->form_.Width() || a->height != peer->form_.Height())
      NativeCall(&peer->form_, [&] { peer->form_.NativeResized(a->width, a->height); });
  }

  TForm& form_;
  GtkWidget* box_;
  // Null while no bar is attached; MenuHeight depends on that.
  GtkWidget* menuBar_ = nullptr;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeFormPeer(TForm& form) {
  return std::make_unique<FormPeer>(form);
}

}  // namespace kavrino::ui::gtk2
