/*
 * Puts a panel and a tab sheet on screen as plain Qt widgets that also serve as the container for
 * their child controls. The panel adds decoration beneath the children: either a bevel with a
 * centred caption, or a group box that draws both. Its mouse input and painting go through a
 * MouseForwarder on the outer widget, while later property changes arrive in ChangedOwn, which
 * lays the decoration out again.
 */
#include "ui/panel.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <memory>

#include "ui/page_control.h"
#include "ui/qt5/mouse.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A plain widget holding, under the children, a frame for the bevel (or a group box) and the
// centred caption. OnPaint draws on the widget itself, so under all of them; the mouse passes
// through the bevel and the caption to it.
class PanelPeer : public Peer {
 public:
  explicit PanelPeer(TPanel& panel) : Peer(panel, new QWidget(), nullptr, nullptr), panel_(panel) {
    // The base call creates the widget in its own argument list, so the container can only be set
    // to it afterwards, before SyncAll runs.
    container_ = outer_;
    bevel_ = new QFrame(outer_);
    caption_ = new QLabel(outer_);
    caption_->setAlignment(Qt::AlignCenter);
    bevel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    forwarder_ = std::make_unique<MouseForwarder>(outer_, panel,
                                                  [&panel](TCanvas& c) { panel.NativePaint(c); });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Text && what != TChange::Style && what != TChange::Bounds) return;
    // The group box is made on first need and kept. It needs its own show(), because a child added
    // to a visible widget stays hidden until shown.
    if (panel_.Framed() && !group_) {
      group_ = new QGroupBox(outer_);
      group_->setAttribute(Qt::WA_TransparentForMouseEvents);
      group_->lower();
      group_->show();
    }
    QRect all(0, 0, panel_.Width(), panel_.Height());
    if (group_) {
      group_->setTitle(Text(panel_.Caption()));
      group_->setGeometry(all);
      // A group box draws its own frame and title, so the bevel and the caption would double them.
      bevel_->hide();
      caption_->hide();
      return;
    }
    bevel_->setFrameShape(panel_.BevelOuter() == TBevel::None ? QFrame::NoFrame : QFrame::Panel);
    bevel_->setFrameShadow(panel_.BevelOuter() == TBevel::Lowered ? QFrame::Sunken
                                                                  : QFrame::Raised);
    bevel_->setGeometry(all);
    bevel_->lower();
    bevel_->show();
    caption_->setText(Text(panel_.Caption()));
    caption_->setGeometry(all);
    caption_->setVisible(!panel_.Caption().empty());
    // Both end up below the children: the caption goes directly under the bevel, then the second
    // lower() drops the bevel to the very bottom, leaving the caption readable above it.
    caption_->stackUnder(bevel_);
    bevel_->lower();
  }

 private:
  TPanel& panel_;
  QFrame* bevel_;
  QLabel* caption_;
  QGroupBox* group_ = nullptr;
  std::unique_ptr<MouseForwarder> forwarder_;
};

// A bare container without decoration or handlers of its own; the base class does the rest.
class TabSheetPeer : public Peer {
 public:
  explicit TabSheetPeer(TTabSheet& sheet) : Peer(sheet, new QWidget(), nullptr, nullptr) {
    container_ = outer_;
    SyncAll();
  }
};

}  // namespace

std::unique_ptr<TControlPeer> MakePanelPeer(TPanel& panel) {
  return std::make_unique<PanelPeer>(panel);
}

std::unique_ptr<TControlPeer> MakeTabSheetPeer(TTabSheet& sheet) {
  return std::make_unique<TabSheetPeer>(sheet);
}

}  // namespace kavrino::ui::qt5
