#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/component.h"
#include "ui/keys.h"
#include "ui/peer.h"

namespace kavrino::ui {

class TMenu;

/// The peer of a menu item also knows where the item is shown and what mark it shows.
class TMenuItemPeer {
 public:
  virtual ~TMenuItemPeer() = default;
  virtual TRect ScreenRect() const = 0;
  virtual bool ShowsCheckMark() const = 0;
};

/// An entry of a menu, possibly with a sub-menu of its own. Check items show Checked; radio
/// items of one parent and GroupIndex are exclusive: checking one unchecks the others, from
/// code as well as by a click. With AutoCheck a click toggles a check item and checks a
/// radio item before OnClick runs. A caption "-" makes a separator.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool on);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool on);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  /// Enabled and visible with every parent item.
  bool IsEnabled() const;
  bool IsSeparator() const { return caption_ == "-"; }
  /// Shows the check box (or radio mark) even while unchecked.
  bool IsCheckItem() const { return checkItem_ || autoCheck_ || radioItem_; }
  void SetCheckItem(bool on);

  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(std::size_t(i)); }
  int IndexOf(const TMenuItem* item) const;
  /// Appends or inserts a child; the owner still frees it.
  void Add(TMenuItem* item) { Insert(Count(), item); }
  void Insert(int index, TMenuItem* item);
  /// Takes a child out of this item (it is not freed).
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  /// The menu this item belongs to, or nullptr.
  TMenu* Menu() const;

  /// The user or code chose the item: AutoCheck applies, then OnClick. Nothing happens
  /// while the item is disabled or hidden.
  void Click();
  TNotifyEvent OnClick;

  TPeer* Peer() const { return peer_.get(); }
  /// Where the item is on screen, as a title on the menu bar or an entry of an open menu;
  /// empty while it is not shown, and without a native side.
  TRect ScreenRect() const;
  /// Whether the item shows a check or radio mark: as its native item draws it, and
  /// without a native side as its state says.
  bool ShowsCheckMark() const;

 private:
  friend class TMenu;
  void Changed(TChange what) {
    if (peer_) peer_->Changed(what);
  }
  void UncheckRadioSiblings();

  std::unique_ptr<TPeer> peer_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on a menu's root item only
  std::vector<TMenuItem*> items_;
  std::string caption_;
  bool checked_ = false;
  bool radioItem_ = false;
  bool checkItem_ = false;
  int groupIndex_ = 0;
  bool autoCheck_ = false;
  TShortCut shortCut_;
  bool enabled_ = true;
  bool visible_ = true;
};

}  // namespace kavrino::ui
