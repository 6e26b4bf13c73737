// Union and intersection of tabs, the path, cycle and ring searches, and edge highlights.

#include "app/analysis_commands.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_commands.h"
#include "dialogs/small/select_tabs_form.h"
#include "dialogs/small/tab_choice.h"
#include "model/common_variables.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"
#include "view/edge_selection.h"

namespace kavrino {

using namespace ui;

namespace {

// The graphs stay owned by their tabs, which must keep them until the run has ended.
struct TMergeInput {
  std::vector<const TGraph*> Graphs;
  TMergeKind Kind = TMergeKind::Union;
  TLayoutChoice Layout;
};

// The merged network, built away from every tab, or why it could not be built.
struct TMerged {
  std::unique_ptr<TWorkSpace> WorkSpace;
  std::string Failure;
};

// MergeGraphs fills a workspace that belongs to this call alone. When it throws a standard
// exception, the half-built workspace is dropped, the text goes into Failure and the step ends
// normally, so CombineTabs can show the reason once the run is over.
TMerged Merge(const TMergeInput& in) {
  TMerged out;
  try {
    auto ws = std::make_unique<TWorkSpace>();
    MergeGraphs(*ws, in.Graphs, in.Kind, in.Layout);
    out.WorkSpace = std::move(ws);
  } catch (const std::exception& e) {
    Log(ExceptionClassName(e), ": ", e.what());
    out.Failure = e.what();
  }
  return out;
}

}  // namespace

void TAnalysisCommands::CombineTabs(TMergeKind kind) {
  if (!SelectTabsForm || host_.Runner().Busy() || host_.Loading()) return;
  std::vector<std::string> captions;
  std::vector<const TWorkSpace*> workspaces;
  for (int i = 0; i < host_.TabCount(); ++i) {
    captions.push_back(host_.TabCaption(i));
    workspaces.push_back(host_.TabWorkSpace(i));
  }
  SelectTabsForm->Fill(TabChoices(captions, workspaces, host_.CurrentTab()));
  if (SelectTabsForm->ShowModal() != TModalResult::OK) return;
  const TTabCombination picked =
      CombineChecked(SelectTabsForm->Choices(), kind == TMergeKind::Union ? '+' : '*');
  TStepRunner& runner = host_.Runner();
  // The first Busy check is out of date once the modal dialog has closed. With fewer than two tabs
  // there is nothing to combine, so no tab is opened.
  if (picked.Tabs.size() < 2 || runner.Busy()) return;
  TMergeInput input{{}, kind, {}};
  // The picked numbers refer to the tabs listed for the dialog, so the graphs are looked up before
  // NewTab adds another.
  for (int i : picked.Tabs)
    input.Graphs.push_back(host_.TabWorkSpace(i)->Graph.get());
  // The new tab has to be current before the run, as InstallOpened puts the merged workspace into
  // the current tab.
  host_.NewTab(picked.Caption);
  std::string failure;
  TStepOf<TMergeInput, TMerged> merge{ResourceText(rswait),
                                      [input] {
                                        // The captured input is const here, so a copy takes the
                                        // layout choice, which is read when the step asks for its
                                        // input.
                                        TMergeInput in = input;
                                        in.Layout = LayoutChoice();
                                        return in;
                                      },
                                      Merge,
                                      [this, &failure](TMerged& merged) {
                                        failure = merged.Failure;
                                        if (merged.WorkSpace)
                                          host_.InstallOpened(std::move(merged.WorkSpace));
                                      }};
  if (!runner.RunProcedures({std::move(merge)}, [this] { host_.AfterGraphChanged(); })) return;
  // failure is a local filled by the step's last function, so it is read only after RunProcedures
  // has returned. A stopped run shows no box.
  if (!failure.empty() && !runner.Stopped()) MessageDlg("", failure, TMsgDlgType::Error, mbOK);
}

void TAnalysisCommands::ToggleShowConnections() {
  if (host_.Runner().Busy()) return;
  host_.SetShowConnections(!host_.ShowConnections());
  // Switching the connections off also drops the edge highlights; switching them on leaves them
  // alone.
  if (!host_.ShowConnections() && CurrentWorkSpace() && CurrentWorkSpace()->Graph)
    ClearEdgeSelection();
  host_.Redraw();
}

void TAnalysisCommands::FindCircles() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  if (!FindCirclesOfSelected(*ws)) {
    ShowMessage(ResourceText(rschoseonlyonevertex));
    return;
  }
  host_.ShowFound(TFoundPage::Rings);
}

void TAnalysisCommands::FindPaths() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  if (!FindPathsBetweenSelected(*ws)) {
    ShowMessage(ResourceText(rschoseonlytwovertex));
    return;
  }
  host_.ShowFound(TFoundPage::Paths);
}

void TAnalysisCommands::FundamentalRings() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  FindFundamentalRings(*ws);
  host_.ShowFound(TFoundPage::Rings);
}

void TAnalysisCommands::Reset() {
  if (!IdleWorkSpace(host_)) return;
  ClearEdgeSelection();
  host_.Redraw();
}

void TAnalysisCommands::SelectPath() {
  TWorkSpace* ws = IdleWorkSpace(host_);
  if (!ws) return;
  // The menu index counts within the page on show, so the page decides which list it is looked up
  // in.
  const TMultiVertexList& found = host_.RingsShown() ? ws->RingVertices : ws->PathVertices;
  const std::intptr_t index = host_.TreeMenuIndex();
  // With three found paths the indexes 0 to 2 pass; -1 or 3 leaves the selection as it was.
  if (index < 0 || std::size_t(index) >= found.size()) return;
  SelectFoundPath(*ws, found[std::size_t(index)]);
  host_.SyncTreeSelection();
  host_.Redraw();
}

}  // namespace kavrino
