#pragma once

#include <string>
#include <vector>

#include "dialogs/object_rows.h"
#include "ui/button.h"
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
/// "Level" column).
struct TObjectPages {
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
};

/// Shows entries in rows 1 to RowCount-2 of a grid with a title row, one text per column,
/// and empties the last row, which stays free for the next entry.
void ShowGridRows(ui::TStringGrid& grid, const std::vector<std::vector<std::string>>& rows);
/// Gives a drop-down the items (unless it holds them already) and selects index.
void ShowComboItems(ui::TComboBox& combo, const std::vector<TWizardItem>& items, int index);
/// The lines of a text file joined by "\n", a line end's carriage return dropped; false when
/// the file cannot be read.
bool ReadTextLines(const std::string& fileName, std::string& text);

}  // namespace kavrino
