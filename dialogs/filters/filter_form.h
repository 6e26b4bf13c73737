#pragma once

#include <array>

#include "dialogs/filters/filter_check_page.h"
#include "dialogs/filters/filter_model.h"
#include "model/resource_strings.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/check_group.h"
#include "ui/form.h"
#include "ui/page_control.h"

namespace kavrino {

/// "Filter": which object types, organisms, databases and interaction types of the current
/// network stay visible. Each showing refills the pages from the current workspace, so a
/// cancelled change is forgotten; after OK, Choices() holds the checks for the filter step.
class TFilterForm : public ui::TForm {
 public:
  /// Its commands are off while the session's work is under way.
  TFilterForm(ui::TComponent* owner, TSession& session);
  ~TFilterForm() override;

  ui::TPageControl* PageControl;
  /// The object types' check group (Pages[0]->Group).
  ui::TCheckGroup* CheckObjectType;
  ui::TButton *ButtonBack, *ButtonOK, *ButtonCancel, *ButtonForward;
  /// The pages' check groups with their scroll bars and buttons, in page order.
  std::array<TFilterCheckPage*, kFilterPageCount> Pages{};

  TFilterChoices Choices() const { return model_.Choices(); }

 private:
  /// The page with its check group, scroll bar and buttons, named as the dialog names them.
  void CreatePage(TFilterPage page);
  void CreateButtons();
  void FormShow(ui::TComponent& sender);
  void ShowPage();

  TFilterModel model_;
  TCommandGuard::TRegistration commands_;
};

/// The one filter dialog; made at start, null before.
inline constexpr TSessionWindow<TFilterForm> FilterForm{"FilterForm"};

}  // namespace kavrino
