/*
 * Shows a TCheckGroup as a QGroupBox holding a QCheckBox for each item. New items or bounds
 * rebuild the boxes, while a change of state only refreshes them. A click is reported to the
 * group, whose own state then decides what the boxes show.
 */
#include "ui/check_group.h"

#include <QCheckBox>
#include <QGroupBox>
#include <vector>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A group box with one check box per item at the place the group computes.
class CheckGroupPeer : public Peer {
 public:
  explicit CheckGroupPeer(TCheckGroup& group)
      : Peer(group, new QGroupBox(), nullptr, nullptr), group_(group) {
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Text:
        static_cast<QGroupBox*>(outer_.data())->setTitle(Text(group_.Caption()));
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
  void Build() {
    // The frame owns the boxes as their parent and would free them only at its own end, so a
    // rebuild has to delete the old ones or they would stay among the new.
    for (QCheckBox* b : boxes_)
      delete b;
    boxes_.clear();
    for (int i = 0; i < group_.Items().Count(); ++i) {
      auto* box = new QCheckBox(Text(group_.Items().Strings(i)), outer_);
      TRect r = group_.ItemRect(i);
      box->setGeometry(r.Left, r.Top, r.Width, r.Height);
      // clicked comes from the user only.
      QObject::connect(box, &QCheckBox::clicked, [this, i](bool checked) {
        NativeCall(&group_, [&] { group_.NativeToggled(i, checked); });
        // Qt has already flipped the box by now; reading the state back undoes that if the group
        // kept its old value.
        ShowChecks();
      });
      // A child added to a parent that is already visible stays hidden until it is shown.
      box->show();
      boxes_.push_back(box);
    }
    ShowChecks();
  }

  void ShowChecks() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      boxes_[i]->setChecked(group_.Checked(int(i)));
      boxes_[i]->setEnabled(group_.ItemEnabled(int(i)));
    }
  }

  TCheckGroup& group_;
  std::vector<QCheckBox*> boxes_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeCheckGroupPeer(TCheckGroup& group) {
  return std::make_unique<CheckGroupPeer>(group);
}

}  // namespace kavrino::ui::qt5
