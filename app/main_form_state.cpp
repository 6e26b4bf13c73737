// The main window's state: enable tables, connection state, redraw, scroll bars, zoom box
// and the search box.

#include <exception>
#include <optional>

#include "app/main_form.h"
#include "app/view_paint.h"
#include "kb/mysql_data_module.h"
#include "model/common_variables.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/application.h"
#include "view/view_controls.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

namespace {

// What a control of an enable table needs besides the table's argument.
enum class TNeed { Nothing, UndoRecord };

struct TEnableEntry {
  const char* Name;
  TNeed Need;
};

// OpenGLControl stands in this table and in kGraphCommands, so whichever table is applied last
// decides its state.
constexpr TEnableEntry kMainControls[] = {
    {"VTreeView", TNeed::Nothing},         {"MenuOptions", TNeed::Nothing},
    {"MenuFile", TNeed::Nothing},          {"SBOpenXML", TNeed::Nothing},
    {"OpenGLControl", TNeed::Nothing},     {"SBQueryWizard", TNeed::Nothing},
    {"SBPathQueryWizard", TNeed::Nothing},
};

constexpr TEnableEntry kGraphCommands[] = {
    {"MenuSaveXML", TNeed::Nothing},      {"MenuImageSave", TNeed::Nothing},
    {"MenuSavePathways", TNeed::Nothing}, {"MenuSaveCycles", TNeed::Nothing},
    {"MenuEdit", TNeed::Nothing},         {"MenuView", TNeed::Nothing},
    {"MenuLayout", TNeed::Nothing},       {"MenuAnalysis", TNeed::Nothing},
    {"SBSaveXML", TNeed::Nothing},        {"SBSaveImage", TNeed::Nothing},
    {"SBUndo", TNeed::UndoRecord},        {"SBReLayout", TNeed::Nothing},
    {"SBHideSelected", TNeed::Nothing},   {"SBFitOnScreen", TNeed::Nothing},
    {"ScaleBox", TNeed::Nothing},         {"SpeedButtonSearch", TNeed::Nothing},
    {"EditSearch", TNeed::Nothing},       {"OpenGLControl", TNeed::Nothing},
    {"SBExpand", TNeed::Nothing},         {"SBFilter", TNeed::Nothing},
    {"MenuAddObjects", TNeed::Nothing},
};

// Each name is looked up afresh among the owner's components. A name that is not found, or belongs
// to something that is neither a control nor a menu item, is passed over without a message, so a
// misspelt entry shows only as a control that never changes.
template <std::size_t N>
void ApplyEnableTable(const TComponent& owner, const TEnableEntry (&table)[N], bool enabled) {
  const bool undo = CurrentWorkSpace() && CurrentWorkSpace()->UndoCount > 0;
  for (const TEnableEntry& e : table) {
    // The undo need can only narrow the argument: with enabled true and UndoCount 0, SBUndo goes
    // off while the rest go on; with enabled false everything goes off, whatever the count.
    const bool on = enabled && (e.Need != TNeed::UndoRecord || undo);
    TComponent* c = owner.FindComponent(e.Name);
    if (auto* control = dynamic_cast<TControl*>(c))
      control->SetEnabled(on);
    else if (auto* item = dynamic_cast<TMenuItem*>(c))
      item->SetEnabled(on);
  }
}

}  // namespace

void TMainForm::EnableMainControls(bool Enabled) {
  ApplyEnableTable(*this, kMainControls, Enabled);
}

void TMainForm::EnableGraphCommands(bool Enabled) {
  ApplyEnableTable(*this, kGraphCommands, Enabled);
}

// The main table has to go first because of the shared OpenGLControl: when a search ends without a
// graph, the first call enables it and the second disables it again. When other work ends, the
// graph table is not applied here at all.
void TMainForm::CommandsSwitched(bool enabled, TWork work) {
  EnableMainControls(enabled);
  // A run's after-procedure brings the graph commands back; a search has none.
  if (!enabled || work == TWork::Search)
    EnableGraphCommands(enabled && CurrentWorkSpace() && CurrentWorkSpace()->Graph);
  // Scrolling writes the view, which a run may fit anew.
  HScroll->SetEnabled(enabled);
  VScroll->SetEnabled(enabled);
}

// Panel 0 tells whether there is a connection, panel 1 where the data comes from. StandAlong is
// tested first and so wins over UseWebservice when both are set.
void TMainForm::ShowConnectionState(bool Connected) {
  StatusBar->SetPanelText(0, ResourceText(Connected ? rsconected : rsdisconnected));
  if (Settings().StandAlong) {
    StatusBar->SetPanelText(1, ResourceText(rsstandalong));
  } else if (Settings().UseWebservice) {
    StatusBar->SetPanelText(1, Settings().WebServiceAddress);
  } else {
    const TDbParams& db = MySQL().Params;
    StatusBar->SetPanelText(1, "MySQL | " + db.Host + "/" + db.Database);
  }
}

void TMainForm::RedrawGraph(int Mode) {
  try {
    if (OpenGLControl->MakeCurrent()) {
      // When drawing is not allowed, PaintGraph gets null instead of the workspace, so a frame is
      // still produced and swapped but the graph is not read.
      const TWorkSpace* ws = CurrentWorkSpace();
      // A running step may be changing the graph: only saves and exports leave it alone.
      const bool drawable = !loading_ && (!runner_->Running() || drawDuringRun_);
      PaintGraph(drawable ? ws : nullptr, OpenGLControl->Width(), OpenGLControl->Height(),
                 sceneBuilt_);
      // The rubber band goes on after the graph and before the swap, so both appear in the same
      // frame.
      if (drawable && ws && ws->Graph) DrawRubberBand();
      OpenGLControl->SwapBuffers();
    }
  } catch (const std::exception& e) {
    Log("OGL ERROR: Can not paint graph");
    Log(ExceptionClassName(e), ": ", e.what());
  }
  // Mode 1 marks the queued pass. The flag is cleared outside the try block, so a paint that threw
  // does not block later passes from being queued.
  if (Mode == 1) RedrawQueued = false;
}

void TMainForm::ApplyViewControls(const TViewControls& c) {
  HScroll->SetRange(c.HMin, c.HMax);
  HScroll->SetPageSize(c.HPage);
  HScroll->SetPosition(c.HPosition);
  VScroll->SetRange(c.VMin, c.VMax);
  VScroll->SetPageSize(c.VPage);
  VScroll->SetPosition(c.VPosition);
  ScaleBox->SetText(c.ZoomText);
}

// Paints at once and queues one more pass, with RedrawQueued keeping the passes from piling up:
// three paint events before the queue runs give three direct redraws but a single queued one.
void TMainForm::OpenGLControlPaint(TComponent&) {
  RedrawGraph(0);
  if (RedrawQueued) return;
  RedrawQueued = true;
  Queue([this] { RedrawGraph(1); });
}

void TMainForm::OpenGLControlResize(TComponent&) {
  HScroll->SetPageSize(OpenGLControl->Width());
  VScroll->SetPageSize(OpenGLControl->Height());
  SetViewClientSize(OpenGLControl->Width(), OpenGLControl->Height());
}

void TMainForm::DrawPanelResize(TComponent&) {
  PanelWait->Centre();
}

// The horizontal offset runs against the scroll bar and the vertical one with it. Positions are
// divided by the zoom: at zoom 2, position 200 gives an X offset of -100 here and a Y offset of
// 100 in VScrollChange. The other axis is passed back unchanged.
void TMainForm::HScrollChange(TComponent&) {
  SetOffset(-HScroll->Position() / GetZoom(), GetOffsetY());
  RedrawGraph(0);
}

void TMainForm::VScrollChange(TComponent&) {
  SetOffset(GetOffsetX(), VScroll->Position() / GetZoom());
  RedrawGraph(0);
}

// Text that yields no zoom leaves the view as it was and causes no redraw, but the view controls
// are refreshed either way.
void TMainForm::ScaleBoxEditingDone(TComponent&) {
  const std::optional<double> zoom = ZoomFromText(ScaleBox->Text());
  if (zoom) SetZoom(*zoom);
  RefreshViewControls();
  if (zoom) RedrawGraph(0);
}

// The hint is ordinary text in the box, recognised only by comparison with the resource string, so
// this test and EditSearchExit must use the same string.
void TMainForm::EditSearchEnter(TComponent&) {
  if (EditSearch->Text() == ResourceText(rssearch2)) EditSearch->SetText("");
}

void TMainForm::EditSearchExit(TComponent&) {
  if (EditSearch->Text().empty()) EditSearch->SetText(ResourceText(rssearch2));
}

void TMainForm::EditSearchKeyPress(TComponent&, char& key) {
  if (key != '\r') return;
  // The click comes before the text is cleared, so its handler still finds the search text in the
  // box.
  SpeedButtonSearch->Click();
  EditSearch->SetText("");
}

}  // namespace kavrino
