#pragma once

#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace kavrino {

/// The splash window shown while the program starts: the program's name and a progress bar
/// that start-up steps once per window it makes.
class TStartForm : public ui::TForm {
 public:
  explicit TStartForm(ui::TComponent* owner);

  int Max() const { return max_; }
  void SetMax(int max);
  int Position() const { return position_; }
  /// Advances the bar by one step (never beyond Max) and shows it at once.
  void StepIt();

  ui::TPanel* UpperPanel;
  ui::TPanel* Picture;
  ui::TLabel* LabelName;
  ui::TPanel* LowerPanel;
  ui::TPanel* ProgressBar;

 private:
  void ShowProgress();

  ui::TPanel* progressFill_;
  int max_ = 21;
  int position_ = 0;
};

}  // namespace kavrino
