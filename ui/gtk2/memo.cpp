/*
 * Shows a TMemo as a scrolled GtkTextView and keeps the two texts in step. Typing goes from the
 * buffer through OnChanged to the memo; a text set on the memo goes into the buffer with that
 * handler blocked, so it is not reported back.
 */
#include "ui/memo.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

class MemoPeer : public Peer {
 public:
  explicit MemoPeer(TMemo& memo)
      : Peer(memo, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_text_view_new()),
        memo_(memo) {
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(outer_), focus_);
    gtk_widget_show(focus_);
    buffer_ = gtk_text_view_get_buffer(GTK_TEXT_VIEW(focus_));
    // The id must exist before SyncAll, which sets the text through a Blocker.
    changed_ = g_signal_connect(buffer_, "changed", G_CALLBACK(OnChanged), this);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Text) {
      // Setting the text deletes the old and inserts the new, and each step can emit "changed";
      // unblocked, the memo could first hear an empty text.
      Blocker block(buffer_, changed_);
      gtk_text_buffer_set_text(buffer_, memo_.Text().c_str(), int(memo_.Text().size()));
    } else if (what == TChange::Style) {
      gtk_text_view_set_editable(GTK_TEXT_VIEW(focus_), !memo_.ReadOnly());
      gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(focus_),
                                  memo_.WordWrap() ? GTK_WRAP_WORD : GTK_WRAP_NONE);
    }
  }

 private:
  static void OnChanged(GtkTextBuffer* buffer, gpointer self) {
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    // GTK hands over an allocated copy, freed once the string has its own.
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string value = text;
    g_free(text);
    TMemo& memo = static_cast<MemoPeer*>(self)->memo_;
    NativeCall(&memo, [&] { memo.NativeTextChanged(value); });
  }
  TMemo& memo_;
  GtkTextBuffer* buffer_;
  gulong changed_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeMemoPeer(TMemo& memo) {
  return std::make_unique<MemoPeer>(memo);
}

}  // namespace kavrino::ui::gtk2
