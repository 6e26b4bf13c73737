/*
 * Runs the toolkit-neutral interface on GTK 2: one backend object turns the main loop, brings
 * posted calls and timers into it, makes the native peer for each kind of control, and serves
 * dialogs, clipboard and screen queries. MakeGtk2Backend has to start GTK before the object
 * exists. Posted calls and due timers reach Application() from main loop callbacks, so they run
 * only while a GTK loop is turning.
 */
#include "ui/gtk2/backend.h"

#include <gtk/gtk.h>

#include <stdexcept>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui {

namespace {

class Gtk2Backend : public TBackend {
 public:
  std::string Name() const override { return "gtk2"; }

  void ProcessEvents(bool wait) override {
    // Waiting sleeps until there is work and runs a single iteration, so the caller gets control
    // back in between; without waiting, the loop below drains whatever is pending.
    if (wait) {
      gtk_main_iteration_do(TRUE);
      return;
    }
    while (gtk_events_pending())
      gtk_main_iteration_do(FALSE);
  }

  void RequestDispatch() override {
    // g_idle_add is safe from any thread and wakes the main context.
    g_idle_add(
        +[](gpointer) -> gboolean {
          Application().DispatchPosted();
          // FALSE removes the idle source, so one request leads to one dispatch.
          return FALSE;
        },
        nullptr);
  }

  void RequestTimerCheck(std::chrono::milliseconds delay) override {
    // At most one timer source waits at a time, and a new request replaces it: with 500 ms
    // pending, a request for 20 ms fires after 20 ms and the older one does not fire at all.
    if (timer_) g_source_remove(timer_);
    timer_ = g_timeout_add(
        guint(delay.count()),
        +[](gpointer self) -> gboolean {
          // Cleared before the timers fire: a timer handler that asks for the next check stores a
          // new id here, and clearing afterwards would lose it. This source ends through the FALSE
          // below.
          static_cast<Gtk2Backend*>(self)->timer_ = 0;
          Application().FireDueTimers();
          return FALSE;
        },
        this);
  }

  // The overload is chosen at compile time from the static type of the argument, so a constructor
  // that passes *this gets the widget of its own class, even while a derived object is being
  // built.
  std::unique_ptr<TControlPeer> MakePeer(TForm& c) override { return gtk2::MakeFormPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TPanel& c) override { return gtk2::MakePanelPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TTabSheet& c) override {
    return gtk2::MakeTabSheetPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TButton& c) override { return gtk2::MakeButtonPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TLabel& c) override { return gtk2::MakeLabelPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TEdit& c) override { return gtk2::MakeEditPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TMemo& c) override { return gtk2::MakeMemoPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TComboBox& c) override {
    return gtk2::MakeComboBoxPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TCheckBox& c) override {
    return gtk2::MakeCheckBoxPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TCheckGroup& c) override {
    return gtk2::MakeCheckGroupPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TFloatSpinEdit& c) override {
    return gtk2::MakeSpinEditPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TTrackBar& c) override {
    return gtk2::MakeTrackBarPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TCustomTabControl& c) override {
    return gtk2::MakeTabControlPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TSplitter& c) override {
    return gtk2::MakeSplitterPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TStatusBar& c) override {
    return gtk2::MakeStatusBarPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TScrollBar& c) override {
    return gtk2::MakeScrollBarPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TStringGrid& c) override {
    return gtk2::MakeStringGridPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TTreeView& c) override {
    return gtk2::MakeTreeViewPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(THtmlView& c) override {
    return gtk2::MakeHtmlViewPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TGLSurface& c) override {
    return gtk2::MakeGLSurfacePeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TPaintBox& c) override {
    return gtk2::MakePaintBoxPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TSpeedButton& c) override {
    return gtk2::MakeSpeedButtonPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TListBox& c) override { return gtk2::MakeListBoxPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TScrollBox& c) override {
    return gtk2::MakeScrollBoxPeer(c);
  }
  std::unique_ptr<TPeer> MakePeer(TMenu& c) override { return gtk2::MakeMenuPeer(c); }
  std::unique_ptr<TPeer> MakePeer(TMenuItem& c) override { return gtk2::MakeMenuItemPeer(c); }

  TModalResult ShowMessageBox(const TMessageRequest& r) override { return gtk2::ShowMessageBox(r); }
  bool InputQuery(TInputRequest& r) override { return gtk2::InputQuery(r); }
  bool Execute(TOpenDialog& d) override { return gtk2::ExecuteFileDialog(d); }
  bool Execute(TColorDialog& d) override { return gtk2::ExecuteColorDialog(d); }
  bool Execute(TFontDialog& d) override { return gtk2::ExecuteFontDialog(d); }
  bool Execute(TSelectDirectoryDialog& d) override { return gtk2::ExecuteFolderDialog(d); }
  void CloseDialogs() override { gtk2::CloseDialogs(); }

  std::string ClipboardText() override {
    // GTK runs the main loop while it waits for the clipboard's owner, so other handlers may run
    // before this returns. Null means that there is no text and becomes an empty string.
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    std::string result = text ? text : "";
    g_free(text);
    return result;
  }
  void SetClipboardText(std::string_view text) override {
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    // The length is given because a string_view need not end in a zero byte.
    gtk_clipboard_set_text(clipboard, text.data(), gint(text.size()));
    // Offers the text to a clipboard manager, so that it can outlast the program.
    gtk_clipboard_store(clipboard);
  }

  TSize ScreenSize() override { return {gdk_screen_width(), gdk_screen_height()}; }

  TColor SystemColor(TColor systemColor) override {
    // Of the system colours only clHighlight is told apart, as the theme's selection colour; the
    // others get its normal background.
    GtkStyle* style = gtk_widget_get_default_style();
    return gtk2::ColorOf(systemColor == clHighlight ? style->base[GTK_STATE_SELECTED]
                                                    : style->bg[GTK_STATE_NORMAL]);
  }

 private:
  // Id of the waiting GLib source; 0, which is no valid id, when none waits.
  guint timer_ = 0;
};

}  // namespace

std::unique_ptr<TBackend> MakeGtk2Backend(int& argc, char**& argv) {
  // GTK takes the options it knows out of argc and argv, hence the references. The checking form
  // reports a failure, where gtk_init would end the process.
  if (!gtk_init_check(&argc, &argv)) throw std::runtime_error("GTK: cannot open the display");
  return std::make_unique<Gtk2Backend>();
}

}  // namespace kavrino::ui
