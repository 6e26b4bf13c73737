#pragma once

#include <string_view>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/panel.h"

namespace kavrino {

/// What the two pathway slot dialogs share: a 661 x 486 window centred on the main window with
/// its page control above the panel of "<<", "Close", "Reset" and ">>". The page the dialog's
/// editor keeps and the control's active page follow each other. It closes only while that
/// panel is enabled (it is off while a search runs); "Close" goes back to the first page first.
class TSlotDialog : public ui::TForm {
 public:
  /// Empties the slot.
  virtual void Reset() = 0;

  ui::TPageControl* PageControl;
  ui::TPanel* MainPanel;
  ui::TButton *ButtonBack, *ButtonForward, *ButtonClose, *ButtonReset;

 protected:
  TSlotDialog(ui::TComponent* owner, std::string_view name);
  /// The page the editor keeps, and setting it (the editor keeps it within its pages).
  virtual int EditorPage() const = 0;
  virtual void SetEditorPage(int page) = 0;
  /// The captions of the four buttons from the current texts.
  void ApplyButtonTexts();

 private:
  void GoToPage(int page);
  void ButtonCloseClick(ui::TComponent& sender);
};

}  // namespace kavrino
