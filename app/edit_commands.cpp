// Selection, hiding, filter and marking commands of the main window.

#include <string_view>

#include "app/graph_commands.h"
#include "app/hiding_step.h"
#include "app/idle_workspace.h"
#include "app/main_form.h"
#include "model/resource_strings.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr std::string_view kMarkTwoObjects = "Please mark at least 2 objects";

// A direct selection command: the tree follows the new selection and the view shows it.
void ChangeSelection(TMainForm& form, void (TWorkSpace::*change)()) {
  TWorkSpace* ws = IdleWorkSpace(form);
  if (!ws) return;
  (ws->*change)();
  form.SyncTreeSelection();
  form.RedrawGraph(0);
}

}  // namespace

void TMainForm::MenuSelectAllClick(TComponent&) {
  ChangeSelection(*this, &TWorkSpace::SelectAll);
}

void TMainForm::MenuSelectNeighbourClick(TComponent&) {
  ChangeSelection(*this, &TWorkSpace::SelectNeighbours);
}

void TMainForm::MenuInvertSelectionClick(TComponent&) {
  ChangeSelection(*this, &TWorkSpace::InvertSelection);
}

void TMainForm::MenuHideSelectedClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (ws && ws->HideSelected()) AfterGraphChanged();
}

void TMainForm::MenuHideUnConnectedClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  RunHidingStep(*this, *ws, ResourceText(rswait), [](TWorkSpace& w) { w.HideUnconnected(); });
}

void TMainForm::MenuPathwayFilterClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  if (MarkedObjectCount(*ws->Graph) < 2) {
    ShowMessage(kMarkTwoObjects);
    return;
  }
  RunHidingStep(*this, *ws, ResourceText(rsfiltering), [](TWorkSpace& w) { w.PathwayFilter(); });
}

void TMainForm::MenuCircleFilterClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  RunHidingStep(*this, *ws, ResourceText(rsfiltering), [](TWorkSpace& w) { w.CircleFilter(); });
}

void TMainForm::MenuMarkObjectClick(TComponent& sender) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  const std::intptr_t index = OGLPopupMenu->Tag();
  if (!ws || index < 0 || index >= ws->Graph->VertexCount()) return;
  const bool marked = ToggleMark(ws->Graph->GetVertex(std::int32_t(index)));
  if (auto* item = dynamic_cast<TMenuItem*>(&sender)) item->SetChecked(marked);
  RedrawGraph(0);
}

void TMainForm::MenuMarkSelectedClick(TComponent&) {
  if (TWorkSpace* ws = IdleWorkSpace(*this)) {
    MarkSelected(*ws);
    RedrawGraph(0);
  }
}

void TMainForm::MenuUnMarkSelectedClick(TComponent&) {
  if (TWorkSpace* ws = IdleWorkSpace(*this)) {
    UnmarkSelected(*ws);
    RedrawGraph(0);
  }
}

}  // namespace kavrino
