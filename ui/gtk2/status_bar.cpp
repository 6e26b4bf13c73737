/*
 * Draws a status bar as a row of framed labels in a GtkFixed. A change of panels or bounds
 * destroys and rebuilds the row, while a State change only rewrites the texts of the existing
 * labels. Label i belongs to panel i, so a new panel count must arrive as Items before the texts
 * are refreshed.
 */
#include "ui/status_bar.h"

#include <algorithm>
#include <vector>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// Sunken frames side by side, each with a label; the last frame takes the rest.
class StatusBarPeer : public Peer {
 public:
  explicit StatusBarPeer(TStatusBar& bar)
      : Peer(bar, gtk_fixed_new(), nullptr, nullptr), bar_(bar) {
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Items || what == TChange::Bounds) Build();
    if (what == TChange::State)
      for (std::size_t i = 0; i < labels_.size(); ++i)
        gtk_label_set_text(GTK_LABEL(labels_[i]), bar_.PanelText(int(i)).c_str());
  }

 private:
  void Build() {
    // Destroying a frame destroys its label too, so both lists are cleared before they are filled
    // again.
    for (GtkWidget* frame : frames_)
      gtk_widget_destroy(frame);
    frames_.clear();
    labels_.clear();
    int x = 0;
    for (int i = 0; i < bar_.PanelCount(); ++i) {
      // In a bar 300 wide, panels of 100 and 80 leave 120 for the last. At a width of 150 the rest
      // would be -30 and is held at 0.
      int w = i + 1 == bar_.PanelCount() ? std::max(bar_.Width() - x, 0) : bar_.PanelWidth(i);
      GtkWidget* frame = gtk_frame_new(nullptr);
      gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
      GtkWidget* label = gtk_label_new(bar_.PanelText(i).c_str());
      gtk_misc_set_alignment(GTK_MISC(label), 0.0f, 0.5f);
      gtk_container_add(GTK_CONTAINER(frame), label);
      gtk_fixed_put(GTK_FIXED(outer_), frame, x, 0);
      gtk_widget_set_size_request(frame, w, bar_.Height());
      gtk_widget_show_all(frame);
      frames_.push_back(frame);
      labels_.push_back(label);
      x += w;
    }
  }

  TStatusBar& bar_;
  std::vector<GtkWidget*> frames_;
  std::vector<GtkWidget*> labels_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeStatusBarPeer(TStatusBar& bar) {
  return std::make_unique<StatusBarPeer>(bar);
}

}  // namespace kavrino::ui::gtk2
