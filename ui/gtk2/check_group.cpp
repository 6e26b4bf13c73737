/*
 * Shows a group of check boxes by keeping one GTK button for each item of the component. New items
 * or bounds rebuild the buttons, while a change of state only updates them. A user's toggle goes
 * to the group with the item's index, and the group's states are then shown again, so the
 * component decides what the buttons show.
 */
#include "ui/check_group.h"

#include <vector>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// A GtkFixed holding a frame with the caption and one check button per item at the place
// the group computes.
class CheckGroupPeer : public Peer {
 public:
  explicit CheckGroupPeer(TCheckGroup& group)
      : Peer(group, gtk_fixed_new(), nullptr, nullptr),
        group_(group),
        frame_(gtk_frame_new(nullptr)) {
    gtk_fixed_put(GTK_FIXED(outer_), frame_, 0, 0);
    gtk_widget_show(frame_);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Text:
        gtk_frame_set_label(GTK_FRAME(frame_), group_.Caption().c_str());
        break;
      case TChange::Items:
      case TChange::Bounds:
        Build();
        break;
      case TChange::State:
        ShowChecks();
        break;
      default:
        break;
    }
  }

 private:
  struct Box {
    GtkWidget* Widget;
    gulong Handler;
  };

  void Build() {
    gtk_widget_set_size_request(frame_, group_.Width(), group_.Height());
    // The old buttons are destroyed, not reused; their signal handlers go with them.
    for (const Box& b : boxes_)
      gtk_widget_destroy(b.Widget);
    boxes_.clear();
    for (int i = 0; i < group_.Items().Count(); ++i) {
      GtkWidget* w = gtk_check_button_new_with_label(group_.Items().Strings(i).c_str());
      TRect r = group_.ItemRect(i);
      gtk_fixed_put(GTK_FIXED(outer_), w, r.Left, r.Top);
      gtk_widget_set_size_request(w, r.Width, r.Height);
      // All buttons share one handler, which reads the item's index from here; the pointer holds
      // the number itself, not an address.
      g_object_set_data(G_OBJECT(w), "kavrino-index", GINT_TO_POINTER(i));
      gulong h = g_signal_connect(w, "toggled", G_CALLBACK(OnToggled), this);
      gtk_widget_show(w);
      boxes_.push_back({w, h});
    }
    // New buttons start unchecked and enabled, whatever the group says, so its states are applied
    // last.
    ShowChecks();
  }

  void ShowChecks() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      // Without the block, setting a button would reach OnToggled and be reported as a user's
      // toggle.
      Blocker block(boxes_[i].Widget, boxes_[i].Handler);
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(boxes_[i].Widget), group_.Checked(int(i)));
      gtk_widget_set_sensitive(boxes_[i].Widget, group_.ItemEnabled(int(i)));
    }
  }

  static void OnToggled(GtkToggleButton* button, gpointer self) {
    int i = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "kavrino-index"));
    auto* peer = static_cast<CheckGroupPeer*>(self);
    bool checked = gtk_toggle_button_get_active(button);
    NativeCall(&peer->group_, [&] { peer->group_.NativeToggled(i, checked); });
    peer->ShowChecks();
  }

  TCheckGroup& group_;
  GtkWidget* frame_;
  // Entry i stands for item i of the group; ShowChecks relies on Build adding them in that order.
  std::vector<Box> boxes_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeCheckGroupPeer(TCheckGroup& group) {
  return std::make_unique<CheckGroupPeer>(group);
}

}  // namespace kavrino::ui::gtk2
