#pragma once

#include <array>

#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/float_spin_edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/track_bar.h"

namespace kavrino {

/// "Layout properties": the nine layout parameters, on the pages "Slow layout" and "Quick
/// layout" and in the common group of the outer force field. Each showing starts from the
/// current parameters, clamped into the edits' ranges; OK stores the edits into the
/// parameters, closing it otherwise (Cancel, its close box, Escape) discards them.
class TLayoutOptionsForm : public ui::TForm {
 public:
  /// Its commands are off while the session's work is under way.
  TLayoutOptionsForm(ui::TComponent* owner, TSession& session);
  ~TLayoutOptionsForm() override;
  /// Keeps the recommendation whole for the texts just set.
  void TextsChanged() override;

  ui::TPageControl* PageControl1;
  ui::TTabSheet *TabSheetFirst, *TabSheetSpring;
  ui::TFloatSpinEdit *Layout_Fq_K, *Layout_Fi_L, *Layout_Fp_P, *Layout_F_l, *Layout_F_k,
      *Layout_F_m, *Layout_F_p, *Layout_Fr_R0, *Layout_Fr_L;
  ui::TTrackBar* TrackBar_F_l;
  ui::TLabel *StaticText1, *StaticText2;
  ui::TPanel* PanelCommon;
  ui::TGroupBox* GroupBox1;
  ui::TButton *Button1, *ButtonCancel;

 private:
  /// The pages "Slow layout" and "Quick layout" with their edits and the track bar.
  void BuildPages();
  /// The group of the outer force field below the pages.
  void BuildCommonGroup();
  void BuildButtons();
  /// The edit of LayoutParamLimits()[i], with its labels, in row of parent.
  ui::TFloatSpinEdit* AddParam(std::size_t i, ui::TWinControl* parent, int row);
  void FormShow(ui::TComponent& sender);
  void TrackBar_F_lChange(ui::TComponent& sender);
  void Button1Click(ui::TComponent& sender);
  void FormKeyDown(ui::TComponent& sender, ui::TKey& key, ui::TShiftState shift);

  std::array<ui::TFloatSpinEdit*, 9> spins_{};
  TCommandGuard::TRegistration commands_;
};

/// The one layout parameter dialog; made at start, null before.
inline constexpr TSessionWindow<TLayoutOptionsForm> LayoutOptionsForm{"LayoutOptionsForm"};

}  // namespace kavrino
