/*
 * Draws a status bar as a row of labels laid out by hand. A change of items or bounds rebuilds the
 * row, while a state change merely refreshes the texts of the existing labels.
 */
#include "ui/status_bar.h"

#include <QLabel>
#include <algorithm>
#include <vector>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// Sunken frames side by side, each a label; the last one takes the rest.
class StatusBarPeer : public Peer {
 public:
  explicit StatusBarPeer(TStatusBar& bar) : Peer(bar, new QWidget(), nullptr, nullptr), bar_(bar) {
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Items || what == TChange::Bounds) Build();
    if (what == TChange::State)
      for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(Text(bar_.PanelText(int(i))));
  }

 private:
  void Build() {
    // Deleting a label also removes it from its parent widget, which owns those still present when
    // the peer goes.
    for (QLabel* l : labels_)
      delete l;
    labels_.clear();
    int x = 0;
    for (int i = 0; i < bar_.PanelCount(); ++i) {
      // In a bar 300 wide, panels of 100 and 80 leave 120 for the last. If the earlier ones
      // already overrun the bar, the last gets 0 and not a negative width.
      int w = i + 1 == bar_.PanelCount() ? std::max(bar_.Width() - x, 0) : bar_.PanelWidth(i);
      auto* label = new QLabel(Text(bar_.PanelText(i)), outer_);
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      label->setGeometry(x, 0, w, bar_.Height());
      label->show();
      labels_.push_back(label);
      x += w;
    }
  }

  TStatusBar& bar_;
  std::vector<QLabel*> labels_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeStatusBarPeer(TStatusBar& bar) {
  return std::make_unique<StatusBarPeer>(bar);
}

}  // namespace kavrino::ui::qt5
