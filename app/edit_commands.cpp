// Selection, hiding, filter and marking commands of the main window.

#include "app/edit_commands.h"

#include <string_view>

#include "app/graph_commands.h"
#include "app/hiding_step.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr std::string_view kMarkTwoObjects = "Please mark at least 2 objects";

// A direct selection command: the tree follows the new selection and the view shows it.
void ChangeSelection(TCommandHost& host, void (TWorkSpace::*change)()) {
  TWorkSpace* ws = IdleWorkSpace(host);
  if (!ws) return;
  (ws->*change)();
  host.SyncTreeSelection();
  host.Redraw();
}

}  // namespace

// With nothing to undo no run is started. Otherwise the step reverts the workspace, and
// AfterGraphChanged then clears the found paths and sets the undo controls from the UndoCount that
// is left.
void TEditCommands::Undo() {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!ws || ws->UndoCount == 0) return;
  host_.Runner().RunProcedures(
      {GraphStep(ResourceText(rswait), ws, [](TWorkSpace& w) { w.Undo(); })},
      [this] { host_.AfterGraphChanged(); });
}

void TEditCommands::SelectAll() {
  ChangeSelection(host_, &TWorkSpace::SelectAll);
}

void TEditCommands::SelectNeighbours() {
  ChangeSelection(host_, &TWorkSpace::SelectNeighbours);
}

void TEditCommands::InvertSelection() {
  ChangeSelection(host_, &TWorkSpace::InvertSelection);
}

void TEditCommands::HideSelected() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  // This hiding runs directly, not as a step. The after-procedure drops the found paths and rings,
  // so it runs only when HideSelected returns true.
  if (ws && ws->HideSelected()) host_.AfterGraphChanged();
}

void TEditCommands::HideUnconnected() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  RunHidingStep(host_, *ws, ResourceText(rswait), [](TWorkSpace& w) { w.HideUnconnected(); });
}

void TEditCommands::PathwayFilter() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  // Checked before the run, so that with no or one marked object nothing is hidden and the found
  // paths stay.
  if (MarkedObjectCount(*ws->Graph) < 2) {
    ShowMessage(kMarkTwoObjects);
    return;
  }
  RunHidingStep(host_, *ws, ResourceText(rsfiltering), [](TWorkSpace& w) { w.PathwayFilter(); });
}

void TEditCommands::CircleFilter() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  RunHidingStep(host_, *ws, ResourceText(rsfiltering), [](TWorkSpace& w) { w.CircleFilter(); });
}

std::optional<bool> TEditCommands::MarkObject() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  const std::intptr_t index = host_.ViewMenuIndex();
  // With five vertices 0 to 4 pass. The range is checked before the index is narrowed to 32 bits.
  if (!ws || index < 0 || index >= ws->Graph->VertexCount()) return std::nullopt;
  const bool marked = ToggleMark(ws->Graph->GetVertex(std::int32_t(index)));
  // The mark is changed on the vertex itself, not through the graph, so the graph is told of it
  // before the redraw.
  ws->Graph->Touch();
  host_.Redraw();
  return marked;
}

void TEditCommands::MarkSelected() {
  if (TWorkSpace* ws = IdleWorkSpace(host_)) {
    // Without the namespace the name would find this member function, which takes no argument.
    kavrino::MarkSelected(*ws);
    host_.Redraw();
  }
}

void TEditCommands::UnmarkSelected() {
  if (TWorkSpace* ws = IdleWorkSpace(host_)) {
    kavrino::UnmarkSelected(*ws);
    host_.Redraw();
  }
}

}  // namespace kavrino
