#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/filters/filter_check_page.h"
#include "dialogs/query_wizard/object_rows.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/float_spin_edit.h"
#include "ui/memo.h"
#include "ui/open_dialog.h"
#include "ui/page_control.h"
#include "ui/string_grid.h"

namespace kavrino {

/// The pages on which a query dialog names objects: "Synonyms", "Database links" and
/// "Organism". The query wizard has them with levels and the two pairs of relation boxes;
/// the pathway object-slot dialog without (those controls are then null and the grids have no
/// "Level" column). The input controls and the identifier and organism buttons work here on
/// the dialog's model through the hooks below.
class TObjectPages {
 public:
  /// The organism search runs on the session's runner.
  explicit TObjectPages(TSession& session) : session_(session) {}
  virtual ~TObjectPages() = default;

  ui::TTabSheet *TabSynonym = nullptr, *TabDBLinks = nullptr, *TabOrganism = nullptr;
  // Synonyms.
  ui::TStringGrid* SynGrid = nullptr;
  ui::TButton *ButtonSynEdit = nullptr, *ButtonSynDelete = nullptr, *ButtonSynDeleteAll = nullptr,
              *ButtonSynAdd = nullptr;
  ui::TEdit* EditSynonym = nullptr;
  ui::TComboBox* ComboBoxType = nullptr;
  ui::TSpinEdit* SpinEditSynLevel = nullptr;
  ui::TCheckBox *OnlyDirect = nullptr, *DirectOnlyType2 = nullptr;
  // Database links.
  ui::TStringGrid* DBGrid = nullptr;
  ui::TButton *ButtonDBEdit = nullptr, *ButtonDBDelete = nullptr, *ButtonDBDeleteAll = nullptr,
              *ButtonDBAdd = nullptr, *OpenFileBitBtn = nullptr;
  ui::TMemo* MemoDBLinks = nullptr;
  ui::TComboBox* ComboBoxDBName = nullptr;
  ui::TSpinEdit* SpinEditDBLevel = nullptr;
  ui::TCheckBox *OnlyDirectDB = nullptr, *DirectOnlyType2DB = nullptr;
  ui::TOpenDialog* OpenDialog = nullptr;
  // Organisms.
  ui::TStringGrid* OrganismGrid = nullptr;
  ui::TButton *Button1 = nullptr, *Button4 = nullptr, *Button2 = nullptr, *ButtonOrganism = nullptr;
  ui::TEdit* EditOrganism = nullptr;

  /// Adds the three pages to pages, their controls owned by owner; levels: with the level
  /// inputs, the "Level" columns and the relation boxes.
  void BuildObjectPages(ui::TComponent* owner, ui::TPageControl* pages, bool levels);

 protected:
  TSession& session_;

  /// Connects the input controls to Inputs() and the identifier and organism buttons to
  /// the hooks.
  void ConnectObjectPages();
  /// Shows Inputs() in the input controls.
  void ShowObjectInputs();
  /// Shows entries in their grid, with levels where the pages have them.
  void ShowEntries(const std::vector<TSynonymRow>& rows);
  void ShowEntries(const std::vector<TDatabaseIdRow>& rows);
  void ShowEntries(const std::vector<TOrganismRow>& rows);

  // The dialog's model and its showing.
  virtual TObjectInputs& Inputs() = 0;
  /// Adds the identifiers typed; false, adding nothing, without one.
  virtual bool AddDatabaseIds() = 0;
  virtual void EditDatabaseIdRow(int entry) = 0;
  virtual void AddOrganism(std::string_view name, std::string_view id) = 0;
  virtual void ShowInputs() = 0;
  virtual void ShowDatabaseIdRows() = 0;
  virtual void ShowOrganisms() = 0;

 private:
  void ButtonDBAddClick(ui::TComponent& sender);
  void Button7Click(ui::TComponent& sender);
  void ButtonOrganismClick(ui::TComponent& sender);

  bool levels_ = false;
  /// The buttons right of each page's grid.
  ui::TCaptionColumn synColumn_, dbColumn_, organismColumn_;
};

/// The entry index of a grid's selected row; past the entries for the empty last row.
inline int SelectedEntry(const ui::TStringGrid& grid) {
  return grid.Row() - 1;
}

/// Where the query dialogs put a filter page's panel and its two buttons.
TFilterPageLayout FilterPageLayout();
/// The names of a filter page's controls: "ScrollBox" and "ScrollBar" with the panel's
/// suffix, the group's name, "ButtonCheckAll" and "ButtonUncheckAll" with the buttons'.
TFilterPageNames FilterPageNames(std::string_view panel, std::string_view group,
                                 std::string_view buttons);

}  // namespace kavrino
