#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/filters/filter_check_page.h"
#include "dialogs/query_wizard/object_pages.h"
#include "dialogs/query_wizard/query_choices.h"
#include "dialogs/query_wizard/query_wizard_model.h"
#include "model/resource_strings.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/float_spin_edit.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/open_dialog.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/string_grid.h"

namespace kavrino {

/// "Query wizard": start objects by synonym and by database identifier, organisms, and the
/// database, object-type and interaction-type filters of a network query. The widgets mirror
/// a TQueryWizardModel; every handler changes the model and shows it again.
class TQueryWizardForm : public ui::TForm, public TObjectPages {
 public:
  /// Its commands are off while the session's work is under way; its searches run on the
  /// session's runner.
  TQueryWizardForm(ui::TComponent* owner, TSession& session, TWizardUse use);
  ~TQueryWizardForm() override;

  TWizardUse Use() const { return model_.Use(); }
  const TQueryWizardModel& Model() const { return model_; }
  /// Empties the grids and the inputs and checks every filter item.
  void Reset();
  /// What the user put together, taken on the user-interface thread after OK.
  TQueryChoices Choices() const { return model_.Choices(); }
  /// Adds what a synonym search found, at the current level, each object once.
  void AddFoundObjects(const std::vector<TComponentMatch>& hits);

  /// A grid's floating level drop-down, in a panel of its own so that it shows above the
  /// grid in every widget set.
  struct TLevelEditor {
    ui::TStringGrid* Grid;
    int Column;
    ui::TPanel* Host;
    ui::TComboBox* Box;
    int Row;       ///< the grid row being edited
    bool Dropped;  ///< its list is open, which takes the focus from it in some widget sets
  };

  ui::TPageControl* PageControl;
  ui::TTabSheet *TabDBFilter, *TabObjTypeFilter, *TabInteractionType;
  ui::TPanel* MainPanel;
  ui::TButton *ButtonBack, *ButtonOK, *ButtonReset, *ButtonCancel, *ButtonForward;
  ui::TComboBox *LevelCBox, *LevelDBCBox;
  // Filters, in page order.
  TFilterCheckPage* Filters[3];
  ui::TCheckGroup *CheckDatabase, *CheckObjectType, *CheckInteractionType;

 protected:
  TObjectInputs& Inputs() override { return model_.Inputs; }
  bool AddDatabaseIds() override { return model_.AddDatabaseIds(); }
  void EditDatabaseIdRow(int entry) override { model_.EditDatabaseIdRow(entry); }
  void AddOrganism(std::string_view name, std::string_view id) override {
    model_.AddOrganism(name, id);
  }
  void ShowInputs() override;
  void ShowDatabaseIdRows() override { ShowEntries(model_.DatabaseIdRows()); }
  void ShowOrganisms() override { ShowEntries(model_.Organisms()); }

 private:
  void CreatePages();
  TFilterCheckPage* CreateFilterPage(ui::TTabSheet* page, TWizardFilter filter,
                                     TResourceString caption,
                                     const std::array<const char*, 3>& names);
  void CreateLevelEditor(TLevelEditor& editor, ui::TWinControl* page, const char* name);
  void CreateButtons();
  void ConnectHandlers();
  void ConnectButtons();
  void ConnectBoxes();

  // Showing the model.
  void ShowAll();
  void ShowBoxes();
  void ShowFilters();
  void ShowFilterChecks();
  void ShowSynonymRows() { ShowEntries(model_.SynonymRows()); }

  // Handlers.
  void FormShow(ui::TComponent& sender);
  void FormCloseQuery(ui::TComponent& sender, bool& canClose);
  void ButtonSynAddClick(ui::TComponent& sender);
  void GridSelectCell(TLevelEditor& editor, int col, int row);
  void LevelBoxDone(TLevelEditor& editor);
  void OnlyDirectChange(TWizardPage page, ui::TCheckBox& box);
  void DirectOnlyType2Change(TWizardPage page, ui::TCheckBox& box);
  void CloseOnFirstPage(ui::TComponent& sender);

  TQueryWizardModel model_;
  TLevelEditor synLevel_{}, dbLevel_{};
  TCommandGuard::TRegistration commands_;
};

/// The instance for a new network ("QueryWizardForm") and the one for "Add objects"; made at
/// start, null before.
inline constexpr TSessionWindow<TQueryWizardForm> QueryWizardForm{"QueryWizardForm"};
inline constexpr TSessionWindow<TQueryWizardForm> AddObjectsWizardForm{"AddObjectsWizardForm"};

}  // namespace kavrino
