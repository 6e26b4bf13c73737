#pragma once

#include <vector>

#include "dialogs/small/tab_choice.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/check_group.h"
#include "ui/form.h"
#include "ui/scroll_box.h"

namespace kavrino {

/// "Select tabs": the network tabs to unite or intersect, as one check box each in a
/// scrollable group. OK (also Enter) and Cancel (also Escape) close it.
class TSelectTabsForm : public ui::TForm {
 public:
  explicit TSelectTabsForm(ui::TComponent* owner);
  ~TSelectTabsForm() override;

  /// One item per choice, with its caption, check and enabled state.
  void Fill(const std::vector<TTabChoice>& choices);
  /// The items as they stand now.
  std::vector<TTabChoice> Choices() const;

  ui::TScrollBox* ScrollBoxTabs;
  ui::TCheckGroup* CheckGroupTabs;
  ui::TButton* ButtonOK;
  ui::TButton* ButtonCancel;

 private:
  void FormKeyDown(ui::TComponent& sender, ui::TKey& key, ui::TShiftState shift);
};

/// The one tab dialog; made at start, null before.
inline constexpr TSessionWindow<TSelectTabsForm> SelectTabsForm{"SelectTabsForm"};

}  // namespace kavrino
