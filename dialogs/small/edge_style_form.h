#pragma once

#include "dialogs/small/edge_style_model.h"
#include "model/graph.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/color_dialog.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"

namespace kavrino {

/// "Select style": the width, line style and colour that a path's or ring's edges are
/// highlighted with. Made once and reused; every showing starts from the edges it styles.
class TFormEdgeStyle : public ui::TForm {
 public:
  explicit TFormEdgeStyle(ui::TComponent* owner);
  ~TFormEdgeStyle() override;

  /// Shows the dialog modally at the screen point x, y, preset from the edges; on OK the
  /// edges are selected in the chosen look and the answer is true. No edges: false at once.
  bool Execute(int x, int y, const TEdgeList& edges);
  /// The choice the controls show.
  const TEdgeStyleChoice& Choice() const { return choice_; }

  ui::TLabel *Label1, *Label2, *Label3;
  ui::TListBox* WidthList;
  ui::TListBox* StyleList;
  ui::TLabel* LabelColor;
  ui::TButton* ButtonColor;
  ui::TButton *ButtonOK, *ButtonCancel;
  ui::TColorDialog* ColorDialog;

 private:
  ui::TListBox* AddList(const char* name, int left);
  void ShowChoice();
  void ButtonColorClick(ui::TComponent& sender);
  void ButtonOKClick(ui::TComponent& sender);
  void FormKeyDown(ui::TComponent& sender, ui::TKey& key, ui::TShiftState shift);

  TEdgeList edges_;
  TEdgeStyleChoice choice_;
};

/// The one edge style dialog; made at start, null before.
inline constexpr TSessionWindow<TFormEdgeStyle> FormEdgeStyle{"FormEdgeStyle"};

}  // namespace kavrino
