// Union and intersection of tabs, the path, cycle and ring searches, and edge highlights.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/graph_commands.h"
#include "app/idle_workspace.h"
#include "app/main_form.h"
#include "dialogs/small/select_tabs_form.h"
#include "dialogs/small/tab_choice.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "ui/message_box.h"
#include "view/edge_selection.h"

namespace kavrino {

using namespace ui;

namespace {

struct TMergeInput {
  std::vector<const TGraph*> Graphs;
  TMergeKind Kind = TMergeKind::Union;
};

// The merged network, built away from every tab, or why it could not be built.
struct TMerged {
  std::unique_ptr<TWorkSpace> WorkSpace;
  std::string Failure;
};

TMerged Merge(const TMergeInput& in) {
  TMerged out;
  try {
    auto ws = std::make_unique<TWorkSpace>();
    MergeGraphs(*ws, in.Graphs, in.Kind);
    out.WorkSpace = std::move(ws);
  } catch (const std::exception& e) {
    Log(ExceptionClassName(e), ": ", e.what());
    out.Failure = e.what();
  }
  return out;
}

}  // namespace

void TMainForm::MenuUnionClick(TComponent&) {
  CombineTabs(TMergeKind::Union);
}

void TMainForm::MenuIntersectClick(TComponent&) {
  CombineTabs(TMergeKind::Intersection);
}

void TMainForm::CombineTabs(TMergeKind kind) {
  if (!SelectTabsForm || runner_->Busy() || loading_) return;
  std::vector<std::string> captions;
  std::vector<const TWorkSpace*> workspaces;
  for (int i = 0; i < WorkSpaceCount(); ++i) {
    captions.push_back(TabGraphWS->TabCaption(i));
    workspaces.push_back(WorkSpaceAt(i));
  }
  SelectTabsForm->Fill(TabChoices(captions, workspaces, TabGraphWS->TabIndex()));
  if (SelectTabsForm->ShowModal() != TModalResult::OK) return;
  const TTabCombination picked =
      CombineChecked(SelectTabsForm->Choices(), kind == TMergeKind::Union ? '+' : '*');
  if (picked.Tabs.size() < 2 || runner_->Busy()) return;
  TMergeInput input{{}, kind};
  for (int i : picked.Tabs)
    input.Graphs.push_back(WorkSpaceAt(i)->Graph.get());
  NewTab();
  TabGraphWS->SetTabCaption(TabGraphWS->TabIndex(), picked.Caption);
  std::string failure;
  TStepOf<TMergeInput, TMerged> merge{ResourceText(rswait), [input] { return input; }, Merge,
                                      [this, &failure](TMerged& merged) {
                                        failure = merged.Failure;
                                        if (merged.WorkSpace)
                                          InstallOpened(std::move(merged.WorkSpace));
                                      }};
  if (!runner_->RunProcedures({std::move(merge)}, [this] { AfterGraphChanged(); })) return;
  if (!failure.empty() && !runner_->Stopped()) MessageDlg("", failure, TMsgDlgType::Error, mbOK);
}

void TMainForm::MenuShowConnectionsClick(TComponent&) {
  if (runner_->Busy()) return;
  MenuShowConnections->SetChecked(!MenuShowConnections->Checked());
  if (!MenuShowConnections->Checked() && CurrentWorkSpace && CurrentWorkSpace->Graph)
    ClearEdgeSelection();
  RedrawGraph(0);
}

void TMainForm::MenuFindCirclesClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  if (!FindCirclesOfSelected(*ws)) {
    ShowMessage(ResourceText(rschoseonlyonevertex));
    return;
  }
  ShowSideTab(stRings);
}

void TMainForm::MenuFindPathsClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  if (!FindPathsBetweenSelected(*ws)) {
    ShowMessage(ResourceText(rschoseonlytwovertex));
    return;
  }
  ShowSideTab(stPaths);
}

void TMainForm::MenuFundamentalRingsClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  FindFundamentalRings(*ws);
  ShowSideTab(stRings);
}

void TMainForm::MenuResetClick(TComponent&) {
  if (!IdleWorkSpace(*this)) return;
  ClearEdgeSelection();
  RedrawGraph(0);
}

void TMainForm::MenuSelectPathClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  const TMultiVertexList& found =
      TabControl->TabIndex() == stRings ? ws->RingVertices : ws->PathVertices;
  const std::intptr_t index = TreePopupMenu->Tag();
  if (index < 0 || std::size_t(index) >= found.size()) return;
  SelectFoundPath(*ws, found[std::size_t(index)]);
  SyncTreeSelection();
  RedrawGraph(0);
}

}  // namespace kavrino
