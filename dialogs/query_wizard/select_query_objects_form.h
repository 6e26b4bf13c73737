#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/query_wizard/object_picker_model.h"
#include "model/resource_strings.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/panel.h"
#include "ui/splitter.h"
#include "ui/tree_view.h"

namespace kavrino {

/// "Select objects ...": the user moves the hits they want from the left tree (found) to the
/// right one (for the query), with the buttons or by dragging between the trees. The trees
/// mirror a TObjectPickerModel.
class TSelectQueryObjectsForm : public ui::TForm {
 public:
  explicit TSelectQueryObjectsForm(ui::TComponent* owner);
  ~TSelectQueryObjectsForm() override;

  /// Offers hits in the left tree and shows the picker modally. On OK, the data of the right
  /// tree's top-level nodes in tree order; nullopt on Cancel. Both trees are empty again
  /// afterwards.
  std::optional<std::vector<std::int32_t>> PickObjects(std::vector<TPickerHit> hits);

  const TObjectPickerModel& Model() const { return model_; }

  ui::TPanel* PanelLeft;
  ui::TSplitter* PairSplitter1;
  ui::TPanel* PanelRight;
  ui::TPanel* PanelButtons;
  ui::TPanel* PanelBottom;
  ui::TTreeView* TreeViewLeft;
  ui::TTreeView* TreeViewRight;
  ui::TButton* ButtonToQueryAll;
  ui::TButton* ButtonToQuery;
  ui::TButton* ButtonFromQuery;
  ui::TButton* ButtonFromQueryAll;
  ui::TButton* Button3;
  ui::TButton* Button4;
  ui::TImageList* TypeIconList;

 private:
  void BuildSides();
  void BuildButtons();
  ui::TTreeView* NewTree(ui::TWinControl* parent, const char* name, TPickerSide side);
  void ShowTexts();
  void FormShow(ui::TComponent& sender);
  void ButtonToQueryClick(ui::TComponent& sender);
  void ButtonToQueryAllClick(ui::TComponent& sender);
  void ButtonFromQueryClick(ui::TComponent& sender);
  void ButtonFromQueryAllClick(ui::TComponent& sender);
  /// The tree of a side copies the user's selection into the model.
  void TreeSelectionChanged(TPickerSide side);
  /// Both trees show the model anew.
  void ShowModel();

  TObjectPickerModel model_;
};

/// The one object picker, shared by every search; made at start, null before.
inline constexpr TSessionWindow<TSelectQueryObjectsForm> SelectQueryObjectsForm{
    "SelectQueryObjectsForm"};

}  // namespace kavrino
