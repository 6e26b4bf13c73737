/*
 * Shows a text edit as a GtkEntry: ChangedOwn copies text, flags and cursor from the component,
 * and OnChanged reports typing back to it.
 */
#include "ui/edit.h"

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

class EditPeer : public Peer {
 public:
  explicit EditPeer(TEdit& edit) : Peer(edit, gtk_entry_new(), nullptr, nullptr), edit_(edit) {
    changed_ = g_signal_connect(outer_, "changed", G_CALLBACK(OnChanged), this);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Text: {
        // Setting the text emits "changed", which would come back to the component as typing by
        // the user.
        Blocker block(outer_, changed_);
        gtk_entry_set_text(GTK_ENTRY(outer_), edit_.Text().c_str());
        break;
      }
      case TChange::Style:
        gtk_entry_set_visibility(GTK_ENTRY(outer_), !edit_.Password());
        gtk_editable_set_editable(GTK_EDITABLE(outer_), !edit_.ReadOnly());
        break;
      case TChange::State:
        // Moving the cursor emits no "changed", so nothing is blocked here.
        gtk_editable_set_position(GTK_EDITABLE(outer_), edit_.SelStart());
        break;
      default:
        break;
    }
  }

 private:
  static void OnChanged(GtkEditable* e, gpointer self) {
    TEdit& edit = static_cast<EditPeer*>(self)->edit_;
    // Copied because the entry's buffer may change while the component handles the call.
    std::string text = gtk_entry_get_text(GTK_ENTRY(e));
    NativeCall(&edit, [&] { edit.NativeTextChanged(text); });
  }
  TEdit& edit_;
  gulong changed_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeEditPeer(TEdit& edit) {
  return std::make_unique<EditPeer>(edit);
}

}  // namespace kavrino::ui::gtk2
