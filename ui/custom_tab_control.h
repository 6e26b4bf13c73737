#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/win_control.h"

namespace kavrino::ui {

enum class TTabPosition { Top, Bottom };

/// The peer of a tab strip also knows where its tabs are drawn.
class TTabStripPeer {
 public:
  virtual ~TTabStripPeer() = default;
  virtual TRect TabRect(int i) const = 0;
};

using TTabChangingEvent = std::function<void(TComponent& sender, bool& allowChange)>;

/// A strip of tabs above (or below) a client area. A click on a tab first asks
/// OnChanging, which can refuse the change, then selects the tab and runs OnChange. Tabs
/// and TabIndex changed by code raise no event; deleting the selected tab leaves no tab
/// selected (TabIndex -1) and selects nothing by itself.
class TCustomTabControl : public TWinControl {
 public:
  explicit TCustomTabControl(TComponent* owner);
  int TabCount() const { return int(tabs_.size()); }
  const std::string& TabCaption(int i) const { return tabs_.at(std::size_t(i)); }
  void SetTabCaption(int i, std::string_view caption);
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition position);
  /// Where tab i is shown, in the control's own coordinates.
  TRect TabRect(int i) const;
  TRect ClientRect() const override;
  static constexpr int TabHeight = 26;

  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

  /// Entry of the native side: the user picked tab index. Answers whether it is selected
  /// now; when refused the native strip shows the old tab again.
  bool NativeSelect(int index);

 protected:
  void InsertTabAt(int index, std::string_view caption);
  void DeleteTabAt(int index);
  /// Called after the selected tab changed, by code or by the user.
  virtual void TabIndexChanged() {}

 private:
  std::vector<std::string> tabs_;
  int tabIndex_ = -1;
  TTabPosition tabPosition_ = TTabPosition::Top;
};

/// A tab strip whose client area holds controls of its own (shared by all tabs).
class TTabControl : public TCustomTabControl {
 public:
  explicit TTabControl(TComponent* owner) : TCustomTabControl(owner) {}
  /// Adds a tab at the end and answers its index; the first tab added is selected.
  int AddTab(std::string_view caption);
  void InsertTab(int index, std::string_view caption) { InsertTabAt(index, caption); }
  void DeleteTab(int index) { DeleteTabAt(index); }
};

}  // namespace kavrino::ui
