// The side tree: the current network as a tree, its side tabs, search and context menu.

#include <cmath>

#include "app/main_form.h"
#include "files/type_icons.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"
#include "view/edge_selection.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

namespace {

// A workspace can exist without a network, so both are tested.
bool HasGraph(const TWorkSpace* ws) {
  return ws && ws->Graph;
}

}  // namespace

void TMainForm::BuildSideTree() {
  TypeIconList = New<TImageList>(this, "TypeIconList");
  TabControl = New<TTabControl>(this, "TabControl");
  TabControl->SetTabPosition(TTabPosition::Bottom);
  TabControl->SetAlign(TAlign::Client);
  TabControl->SetParent(TreePanel);
  // The order here sets the tab indexes that TabControlChange compares with stAll, stPaths,
  // stRings and stSearch.
  for (TResourceString tab : {rsallgraph, rspaths, rsrings, rssearch})
    TabControl->AddTab(ResourceText(tab));
  TabControl->OnChanging = [this](TComponent& sender, bool& allow) {
    TabControlChanging(sender, allow);
  };
  TabControl->OnChange = Handler(&TMainForm::TabControlChange);

  VTreeView->SetParent(TabControl);
  VTreeView->SetMultiSelect(true);
  VTreeView->SetImages(TypeIconList);
  // Wraps the tree control made elsewhere. The handlers set below go through sideTree_, so it has
  // to exist before any of them fires.
  sideTree_ = std::make_unique<TSideTreeView>(*VTreeView);
  VTreeView->OnExpanding = [this](TComponent&, TTreeNode& node) { sideTree_->Expand(node); };
  VTreeView->OnChange = Handler(&TMainForm::VTreeViewChange);
  VTreeView->OnDblClick = Handler(&TMainForm::VTreeViewDblClick);
  VTreeView->OnContextPopup = [this](TComponent& sender, TTreeNode* node, TPoint screen) {
    VTreeViewGetPopupMenu(sender, node, screen);
  };
  // Keys pressed in the tree go to the drawing's key handler, so both answer to the same keys.
  VTreeView->OnKeyDown = [this](TComponent& sender, TKey& key, TShiftState shift) {
    OpenGLControlKeyDown(sender, key, shift);
  };
  SpeedButtonSearch->OnClick = Handler(&TMainForm::SpeedButtonSearchClick);
}

void TMainForm::LoadTreeIcons() {
  // Emptied first, so that an icon's place in the list equals its place in TypeIcons.
  TypeIconList->Clear();
  for (const TPicture& icon : TypeIcons)
    TypeIconList->Add({icon.Width, icon.Height, icon.Pixels});
  VTreeView->SetImages(TypeIconList);
}

// New nodes know nothing of the selection, so it is copied from the workspace after they are
// shown.
void TMainForm::FillTree(TSideForest forest) {
  sideTree_->Show(std::move(forest), CurrentWorkSpace());
  SyncTreeSelection();
}

void TMainForm::FillTreeAll() {
  // Without a current workspace the tree keeps what it shows.
  if (CurrentWorkSpace()) FillTree(BuildTreeAll(*CurrentWorkSpace()));
}

void TMainForm::FillTreePaths() {
  if (CurrentWorkSpace()) FillTree(BuildTreePaths(*CurrentWorkSpace()));
}

void TMainForm::FillTreeRings() {
  if (CurrentWorkSpace()) FillTree(BuildTreeRings(*CurrentWorkSpace()));
}

void TMainForm::FillTreeSearch() {
  if (CurrentWorkSpace()) FillTree(BuildTreeSearch(*CurrentWorkSpace()));
}

void TMainForm::ShowSideTab(int i) {
  // Selecting a tab from code raises no change event: the fill is called here.
  TabControl->SetTabIndex(i);
  TabControlChange(*TabControl);
}

void TMainForm::TabControlChanging(TComponent&, bool& allowChange) {
  allowChange = VTreeView->Enabled() && !runner_->Busy();
}

void TMainForm::TabControlChange(TComponent&) {
  // Nothing is built from a network while it is being loaded.
  if (loading_) return;
  switch (TabControl->TabIndex()) {
    case stAll:
      FillTreeAll();
      break;
    case stPaths:
      FillTreePaths();
      break;
    case stRings:
      FillTreeRings();
      break;
    case stSearch:
      FillTreeSearch();
      break;
    default:
      break;
  }
}

void TMainForm::SyncTreeSelection() {
  // Carries the selection from the workspace to the tree; VTreeViewChange carries it the other
  // way.
  if (CurrentWorkSpace()) sideTree_->SyncSelection(*CurrentWorkSpace());
}

void TMainForm::ClearTreeSelection() {
  sideTree_->ClearSelection();
}

void TMainForm::SelectTreeNode(TVertex vertex) {
  if (!CurrentWorkSpace()) return;
  // A vertex may have no node in the tree shown; then nothing is selected.
  if (TTreeNode* node = sideTree_->NodeOf(*CurrentWorkSpace(), vertex))
    sideTree_->Select(*node, true);
}

void TMainForm::UnselectTreeNode(TVertex vertex) {
  if (!CurrentWorkSpace()) return;
  if (TTreeNode* node = sideTree_->NodeOf(*CurrentWorkSpace(), vertex))
    sideTree_->Select(*node, false);
}

void TMainForm::SelectOnlyTreeNode(TVertex vertex) {
  // SelectTreeNode adds to the selection, so the old one is cleared first. If the vertex has no
  // node, the tree ends with nothing selected.
  ClearTreeSelection();
  SelectTreeNode(vertex);
}

void TMainForm::VTreeViewChange(TComponent&) {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!HasGraph(ws) || runner_->Busy()) return;
  // The workspace's selection is built anew from the tree's, so vertices no longer chosen there
  // drop out.
  ws->ClearSelection();
  for (TVertex v : sideTree_->UserSelection())
    ws->SelectVertex(v);
  if (MenuShowConnections->Checked()) {
    ClearEdgeSelection();
    // Edges are picked out for a single vertex only. With none or several selected, the clearing
    // above leaves no edge selected.
    if (ws->SelectedCount() == 1) SelectVertexEdges(ws->SelectedVertices().front());
  }
  RedrawGraph(0);
}

void TMainForm::VTreeViewDblClick(TComponent&) {
  TWorkSpace* ws = CurrentWorkSpace();
  TTreeNode* node = VTreeView->Selected();
  if (!HasGraph(ws) || runner_->Busy() || !node) return;
  const TVertex v = TSideTreeView::Data(*node).Vertex;
  // Nodes that stand for no vertex have nothing to centre on.
  if (!v) return;
  ws->ClearSelection();
  ClearTreeSelection();
  ws->SelectVertex(v);
  // Selects the clicked node itself, not the one NodeOf would find for the vertex.
  sideTree_->Select(*node, true);
  CentreViewOn(v);
  RedrawGraph(0);
}

// Turns the vertex's screen point into scroll positions, with opposite signs for the two axes. At
// zoom 2, offsets of 10 and a point at (50, 50), the horizontal position is -(20 - 50) = 30 and
// the vertical one 20 - 50 = -30. Both are worked out before either handler is called, since the
// handlers move the offsets used here.
void TMainForm::CentreViewOn(TVertex v) {
  const double zoom = GetZoom();
  const auto [px, py] = WorldToScreen(v->Prop->X, v->Prop->Y);
  // The scroll bars keep the view inside their ranges; their handlers move the offsets.
  HScroll->SetPosition(int(std::lround(-(zoom * GetOffsetX() - px))));
  VScroll->SetPosition(int(std::lround(zoom * GetOffsetY() - py)));
  HScrollChange(*HScroll);
  VScrollChange(*VScroll);
}

void TMainForm::VTreeViewGetPopupMenu(TComponent&, TTreeNode* node, TPoint screen) {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!HasGraph(ws) || runner_->Busy() || !node || !sideTree_->Owns(*node)) return;
  const TNodeData& data = TSideTreeView::Data(*node);
  TMenuItem* const items[] = {
      MenuReset,          MenuHighLight,        MenuOpenTabPath,        MenuSelectPath,
      MenuMarkObjectTree, MenuMarkSelectedTree, MenuUnMarkSelectedTree, MenuExpandTree,
      MenuPropertyTree};
  // The branches below only show items, so those left from the last node are hidden first.
  for (TMenuItem* item : items)
    item->SetVisible(false);
  const TVertex v = data.Vertex;
  const bool onFound = TabControl->TabIndex() == stPaths || TabControl->TabIndex() == stRings;
  if (data.Kind == nkPath || data.Kind == nkRing) {
    // The commands read the path's or ring's index from this tag. MenuOpenTabPathClick takes the
    // open tab to tell which of the two it is.
    TreePopupMenu->SetTag(data.ListIndex);
    for (TMenuItem* item : {MenuReset, MenuHighLight, MenuOpenTabPath, MenuSelectPath})
      item->SetVisible(true);
  } else if ((data.Kind == nkObject || data.Kind == nkRelation) && v) {
    const bool selected = v->Prop->Selected != 0;
    // A click on one of several selected objects offers the commands for the whole group. With
    // three selected, a click on an unselected fourth goes to the other branch and leaves just
    // that one selected.
    if (selected && ws->SelectedCount() >= 2) {
      for (TMenuItem* item : {MenuMarkSelectedTree, MenuUnMarkSelectedTree, MenuExpandTree})
        item->SetVisible(true);
    } else {
      MenuMarkObjectTree->SetVisible(true);
      MenuMarkObjectTree->SetChecked(v->Prop->Marked);
      MenuExpandTree->SetVisible(!IsInteraction(v));
      MenuPropertyTree->SetVisible(true);
      // Goes to the drawing's menu, not the tree's, because MenuPropertyClick reads the vertex
      // index from there.
      OGLPopupMenu->SetTag(v->Index);
      if (!selected) {
        ws->ClearSelection();
        ClearTreeSelection();
        ws->SelectVertex(v);
        sideTree_->Select(*node, true);
        RedrawGraph(0);
      }
    }
  } else if (onFound) {
    // On the paths and rings tabs, any other node still offers the reset. On the other tabs no
    // menu opens.
    MenuReset->SetVisible(true);
  } else {
    return;
  }
  TreePopupMenu->Popup(screen.X, screen.Y);
}

void TMainForm::MenuOpenTabPathClick(TComponent&) {
  File().OpenTabPath(TabControl->TabIndex() == stPaths, int(TreePopupMenu->Tag()));
}

void TMainForm::SpeedButtonSearchClick(TComponent&) {
  TWorkSpace* ws = CurrentWorkSpace();
  if (runner_->Busy()) return;
  // This text is also the search box's prompt: finding it there means that nothing was typed.
  const std::string searchText = ResourceText(rssearch2);
  if (!HasGraph(ws)) {
    MessageDlg("",
               ResourceText(rspleaseloadnetworkfirst) + "\n" + ResourceText(rsclickon) + " " +
                   ResourceText(rsquerywizard) + " " + ResourceText(rsor) + " " +
                   ResourceText(rsopen),
               TMsgDlgType::Information, mbOK);
    if (EditSearch->Text() != searchText) EditSearch->SetText(searchText);
    return;
  }
  const std::string mask = EditSearch->Text();
  if (mask == searchText) return;
  // The search runs on the workspace before FillTreeSearch builds the tree from it. The fill is
  // called directly because setting the tab index raises no change event.
  ws->FindByMask(mask);
  TabControl->SetTabIndex(stSearch);
  EditSearch->SetText(searchText);
  FillTreeSearch();
}

}  // namespace kavrino
