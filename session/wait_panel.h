#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/timer.h"

namespace kavrino {

/// The panel shown while long work runs: the caption of the running step, a block sliding
/// through a bar every 20 ms, and Cancel, which sets the four cancel flags. Its parts are
/// owned by the panel's owner, so the owner finds them by name. UI thread only.
class TWaitPanel : public ui::TPanel {
 public:
  static constexpr int PanelWidth = 416, PanelHeight = 120;

  explicit TWaitPanel(ui::TComponent* owner);

  /// Shows the panel with the animation running, or hides it and stops the animation.
  void ShowRunning(bool on);
  /// Centres the panel in its parent's client area.
  void Centre();
  /// Sets the four cancel flags (layouts, graph loading, network queries, background
  /// searches) and shows the hourglass on the panel; the running work stops at its next poll.
  void ButtonWaitCancelClick(ui::TComponent& sender);

  ui::TLabel* LabelWait;
  ui::TPanel* BorderShape;
  ui::TPanel* Panel2;
  ui::TPanel* ImageBlock;
  ui::TButton* ButtonWaitCancel;
  ui::TTimer* TimerWait;

 private:
  void TimerWaitStartTimer(ui::TComponent& sender);
  void TimerWaitTimer(ui::TComponent& sender);
};

}  // namespace kavrino
