#pragma once

#include "dialogs/filters/filter_check_page.h"
#include "dialogs/query_wizard/expand_model.h"
#include "dialogs/query_wizard/query_choices.h"
#include "model/resource_strings.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/edit.h"
#include "ui/float_spin_edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/scroll_bar.h"
#include "ui/string_grid.h"

namespace kavrino {

/// "Expand": the choices of an expand query for the current network's selected objects. Every
/// showing refills it from the current workspace; the widgets mirror a TExpandModel.
class TFormExpand : public ui::TForm {
 public:
  /// Its commands are off while the session's work is under way; its searches run on the
  /// session's runner.
  TFormExpand(ui::TComponent* owner, TSession& session);
  ~TFormExpand() override;

  /// What the user chose, taken on the user-interface thread after OK.
  TQueryChoices Choices() const;
  const TExpandModel& Model() const { return model_; }
  /// Lays the objects page out again for the texts just set.
  void TextsChanged() override;

  ui::TPageControl* PageControl;
  ui::TTabSheet *TabSynonym, *TabOrganism, *TabDBFilter, *TabObjTypeFilter, *TabInteractionType;
  /// Objects: Name, Type, Organism, Level, ComponentId, ComponentType, OrganismId (the last
  /// four hidden).
  ui::TStringGrid* SynGrid;
  ui::TButton *ButtonSynDelete, *ButtonSynDeleteAll;
  ui::TSpinEdit* SpinEditSynLevel;
  ui::TCheckBox *DirectOnly, *DirectOnlyType2;
  /// Organism and SpeciesId (hidden); the last row is always empty.
  ui::TStringGrid* OrganismGrid;
  ui::TEdit* EditOrganism;
  ui::TButton *ButtonOrganism, *Button4, *Button2;
  ui::TCheckGroup *CheckDatabase, *CheckObjectType, *CheckInteractionType;
  ui::TScrollBar *ScrollBarDatabase, *ScrollBarObjType, *ScrollBarIntType;
  ui::TButton *ButtonCheckAllDB, *ButtonUncheckAllDB, *ButtonCheckAllType, *ButtonUncheckAllType,
      *ButtonCheckAllIntType, *ButtonUncheckAllIntType;
  ui::TButton *ButtonBack, *ButtonForward, *ButtonOK, *ButtonCancel;

 private:
  void BuildObjectsPage();
  void BuildOrganismPage();
  void BuildFilterPage(ui::TTabSheet* page, TExpandModel::TFilter filter);
  ui::TButton* AddButton(ui::TWinControl* parent, std::string_view name, std::string_view caption,
                         int left, int top, int width);

  void FormShow(ui::TComponent& sender);
  void FormCloseQuery(ui::TComponent& sender, bool& canClose);
  void ButtonSynDeleteClick(ui::TComponent& sender);
  void ButtonSynDeleteAllClick(ui::TComponent& sender);
  void DirectOnlyChange(ui::TComponent& sender);
  void ButtonOrganismClick(ui::TComponent& sender);
  void Button4Click(ui::TComponent& sender);
  void Button2Click(ui::TComponent& sender);
  void ButtonBackClick(ui::TComponent& sender);
  void ButtonForwardClick(ui::TComponent& sender);

  void ShowObjects();
  void ShowLevel();
  void ShowOrganisms();

  TExpandModel model_;
  /// The delete buttons, the level's caption and its edit.
  ui::TCaptionRow levelRow_;
  TFilterCheckPage* filterPages_[3] = {};
  TSession& session_;
  TCommandGuard::TRegistration commands_;
};

/// The one expand dialog; made at start, null before.
inline constexpr TSessionWindow<TFormExpand> FormExpand{"FormExpand"};

}  // namespace kavrino
