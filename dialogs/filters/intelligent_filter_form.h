#pragma once

#include "dialogs/filters/intelligent_filter_model.h"
#include "model/resource_strings.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/combo_box.h"
#include "ui/float_spin_edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/track_bar.h"

namespace kavrino {

/// "Intelligent filter": the centrality and specificity thresholds, each as a track bar and
/// a spin edit that follow each other, and the operator that joins them. The thresholds and
/// the operator keep their values between showings; each showing counts the marked vertices
/// of the current network anew, for the absolute value beside the centrality.
class TFormIntelligentFilter : public ui::TForm {
 public:
  /// Its commands are off while the session's work is under way.
  TFormIntelligentFilter(ui::TComponent* owner, TSession& session);
  ~TFormIntelligentFilter() override;

  ui::TLabel *LabelCentrality, *LabelSpecificity, *LabelWeight, *LabelAbsVal, *LabelConnectivity;
  ui::TTrackBar *TrackBarCentrality, *TrackBarSpecificity;
  ui::TFloatSpinEdit *FloatSpinEditCentrality, *FloatSpinEditSpecificity;
  ui::TComboBox* ComboBoxOperator;
  ui::TButton *ButtonOK, *ButtonCancel;

  TIntelligentFilterChoices Choices() const { return model_.Choices(); }
  /// Lays the window out again for the texts just set.
  void TextsChanged() override;

 private:
  void CreateThreshold(int top, ui::TLabel*& label, ui::TTrackBar*& bar, ui::TFloatSpinEdit*& spin,
                       const char* name, TResourceString caption);
  void CreateButtons();
  void FormShow(ui::TComponent& sender);
  void TrackBarCentralityChange(ui::TComponent& sender);
  void TrackBarSpecificityChange(ui::TComponent& sender);
  void FloatSpinEditCentralityChange(ui::TComponent& sender);
  void FloatSpinEditSpecificityChange(ui::TComponent& sender);
  void ShowAbsoluteValue();

  TIntelligentFilterModel model_;
  /// The absolute value's caption and the count right of it.
  ui::TCaptionRow absoluteRow_;
  TCommandGuard::TRegistration commands_;
};

/// The one intelligent filter dialog; made at start, null before.
inline constexpr TSessionWindow<TFormIntelligentFilter> FormIntelligentFilter{
    "FormIntelligentFilter"};

}  // namespace kavrino
