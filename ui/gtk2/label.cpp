/*
 * Shows a TLabel as a GtkLabel inside an event box. The label is the focus widget, so font and
 * hint land on the text, while colour and clicks belong to the box around it. Changes of the
 * component arrive in ChangedOwn after the base class has done its part.
 */
#include "ui/label.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// An event box, so that a label can be a colour swatch and take clicks.
class LabelPeer : public Peer {
 public:
  explicit LabelPeer(TLabel& label)
      : Peer(label, gtk_event_box_new(), nullptr, gtk_label_new(nullptr)), label_(label) {
    gtk_container_add(GTK_CONTAINER(outer_), focus_);
    gtk_widget_show(focus_);
    // Without a visible window the parent's background shows through; a colour switches the window
    // on.
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(outer_), FALSE);
    gtk_widget_add_events(outer_, GDK_BUTTON_PRESS_MASK);
    g_signal_connect_swapped(outer_, "button-press-event", G_CALLBACK(+[](TLabel* l) -> gboolean {
                               NativeCall(l, [l] { l->NativeClick(); });
                               return FALSE;
                             }),
                             &label);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Text:
        gtk_label_set_text(GTK_LABEL(focus_), label_.Caption().c_str());
        break;
      case TChange::Color:
        gtk_event_box_set_visible_window(GTK_EVENT_BOX(outer_), label_.Color() != clDefault);
        break;
      case TChange::Style:
      // The bounds matter here because wrapped text needs the current width.
      case TChange::Bounds: {
        float x = label_.Alignment() == TAlignment::Center         ? 0.5f
                  : label_.Alignment() == TAlignment::RightJustify ? 1.0f
                                                                   : 0.0f;
        gtk_misc_set_alignment(GTK_MISC(focus_), x, label_.WordWrap() ? 0.0f : 0.5f);
        gtk_label_set_line_wrap(GTK_LABEL(focus_), label_.WordWrap());
        // GtkLabel wraps at its requested width, not at the allocated one; -1 leaves the height to
        // the text.
        if (label_.WordWrap()) gtk_widget_set_size_request(focus_, label_.Width(), -1);
        break;
      }
      default:
        break;
    }
  }

 private:
  TLabel& label_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeLabelPeer(TLabel& label) {
  return std::make_unique<LabelPeer>(label);
}

}  // namespace kavrino::ui::gtk2
