#pragma once

#include <memory>
#include <string>

#include "dialogs/pathway/component_property_form.h"
#include "dialogs/pathway/interaction_property_form.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/html_view.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"

namespace kavrino {

/// One slot of the pathway wizard: a panel in the wizard's column of slots with its number
/// button, its HTML summary and a frame green when the slot is valid and red when not, and a
/// small box in the overview strip. The slot's dialog edits the slot in the template; the
/// panel only shows it. Subclasses add what an object or an interaction slot has.
class TSlotPanel : public ui::TPanel {
 public:
  /// Builds the panel in box and its overview box in strip.
  /// The buttons that open its dialog are off while the session's work is under way.
  TSlotPanel(ui::TScrollBox* box, ui::TScrollBox* strip, TSession& session, int bottomHeight,
             int minHeight, int overviewWidth);
  ~TSlotPanel() override;

  /// The slot's dialog.
  virtual ui::TForm& Dialog() = 0;
  /// Shows the slot's number (from 1 in chain order) and the dialog's caption.
  void ShowNumber(int number, const std::string& caption);
  /// Shows a summary page and sets the height from it: content + bottom panel + margin, kept
  /// within the slot's limits.
  void ShowSummary(const std::string& html);
  /// Sets the height from the summary as laid out in the current width.
  void FitHeight();
  /// The margin under the summary: 32 pixels in the GTK 2 build, 20 in the Qt one.
  static int SummaryMargin();
  /// Marks the slot while its dialog is open.
  void SetHighlight(bool on);
  /// Shows the dialog, not modally, with the slot highlighted.
  void ShowDialog();

  /// The last result of the template check for this slot.
  bool Valid = false;

  ui::TPanel* OverviewPanel;
  ui::TLabel* NumberLabel;
  ui::TSpeedButton* OverviewButton;
  ui::TPanel *LeftPanel, *ClientPanel, *BottomPanel;
  ui::TSpeedButton* NumberButton;
  ui::THtmlView* HtmlPanel;

  static constexpr int MaxHeight = 250;

 protected:
  /// A slot's dialog reads the knowledge base's lists when it opens, so the buttons that
  /// open it are off while work is under way.
  TCommandGuard::TRegistration openers_;

  TColor FrameColour() const { return Valid ? ui::clGreen : ui::clRed; }
  /// Bottom of the frame, in the panel's pixels.
  virtual int FrameBottom() const = 0;
  /// The frame of the overview box, in its pixels.
  virtual ui::TRect OverviewFrame() const = 0;

 private:
  void PaintFrame(ui::TCanvas& canvas);
  void LayoutParts();
  int minHeight_;
};

/// An object slot: also "+" (a new object slot after this one) and "-" (this slot away).
class TNetObject : public TSlotPanel {
 public:
  TNetObject(ui::TScrollBox* box, ui::TScrollBox* strip, TSession& session, TPathTemplate& path,
             int index);
  ~TNetObject() override;
  ui::TForm& Dialog() override { return *PropertyForm; }

  ui::TButton *AddButton, *DeleteButton;
  std::unique_ptr<TComponentPropertyForm> PropertyForm;

 protected:
  int FrameBottom() const override { return Height() - BottomPanel->Height() - 2; }
  ui::TRect OverviewFrame() const override;

 private:
  TCommandGuard::TRegistration commands_;
};

/// An interaction slot: also the picture of its direction beside the number button.
class TInteraction : public TSlotPanel {
 public:
  TInteraction(ui::TScrollBox* box, ui::TScrollBox* strip, TSession& session, TPathTemplate& path,
               int index, ui::TImageList* directions);
  ~TInteraction() override;
  ui::TForm& Dialog() override { return *PropertyForm; }
  /// Shows the direction in the overview box and beside the number button.
  void ShowDirection(TSlotDirection direction);

  ui::TPaintBox* DirectionImage;
  std::unique_ptr<TInteractionPropertyForm> PropertyForm;

 protected:
  int FrameBottom() const override { return Height() - 12; }
  ui::TRect OverviewFrame() const override;

 private:
  ui::TImageList* directions_;
  int direction_ = 0;
};

}  // namespace kavrino
