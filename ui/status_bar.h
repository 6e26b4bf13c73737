#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/win_control.h"

namespace kavrino::ui {

/// A bar of text panels at the bottom of a window; the last panel takes the rest.
class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  int PanelCount() const { return int(panels_.size()); }
  /// Appends a panel of the given width and answers its index.
  int AddPanel(int width);
  const std::string& PanelText(int i) const { return panels_.at(std::size_t(i)).Text; }
  void SetPanelText(int i, std::string_view text);
  int PanelWidth(int i) const { return panels_.at(std::size_t(i)).Width; }

 private:
  struct Panel {
    std::string Text;
    int Width;
  };
  std::vector<Panel> panels_;
};

}  // namespace kavrino::ui
