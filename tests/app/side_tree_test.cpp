// The side tree on the headless backend: the tree nodes of a fill and their slots, the
// selection order, and the main window's tabs, context menu and search box.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/program_units.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "session/session.h"
#include "tests/files/files_test_support.h"
#include "tests/model/network_builder.h"
#include "ui/application.h"
#include "ui/headless_backend.h"

namespace kavrino {
namespace {

using namespace ui;

// The cast to a reference throws std::bad_cast if the application runs on another backend, so a
// wrong set-up fails at once.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class SideTreeTest : public ::testing::Test {
 protected:
  // The configuration file is written first, so it is in place before the units start and the form
  // is handed the folder. Messages and the message hook belong to the application's backend, which
  // the tests share, so whatever an earlier test left there is cleared.
  SideTreeTest() {
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
    InitializeUnits();
    Headless().Messages.clear();
    Headless().OnMessage = nullptr;
    form = new TMainForm(nullptr, Session(), {folder.Path().string() + "/", {}});
    Application().SetMainForm(form);
    form->Show();
  }
  // Tears down in reverse: the form was given the session after the units were initialized, so it
  // goes before they are finalized.
  ~SideTreeTest() override {
    delete form;
    FinalizeUnits();
  }
  // Three proteins and one interaction in the current tab, shown on tab "All".
  void Build() {
    // The dictionary gets its entry before the tree is filled, because the group caption "Protein"
    // comes from there. ShowSideTab comes last, since the fill reads the installed network.
    Dictionaries().EntityIds.Add("1");
    Dictionaries().EntityNames.Add("Protein", 1);
    TWorkSpace& ws = *CurrentWorkSpace();
    NetworkBuilder net(ws);
    a = net.Object("A");
    b = net.Object("B");
    c = net.Object("C");
    i = net.Interaction({a, b}, 5);
    net.Install();
    form->ShowSideTab(0);
  }
  TTreeView& Tree() const { return *form->VTreeView; }
  TSideTreeView& Side() const { return form->SideTree(); }
  // Looks in the workspace that is current at the time of the call, so the answer changes with the
  // graph tab. It is null when the present fill has no node for the vertex.
  TTreeNode* NodeOf(TVertex v) const { return Side().NodeOf(*CurrentWorkSpace(), v); }

  // Declared first and so destroyed last: the folder is still there while the destructor body
  // deletes the form and finalizes the units.
  TempFolder folder;
  TMainForm* form = nullptr;
  TVertex a = nullptr, b = nullptr, c = nullptr, i = nullptr;
};

TEST_F(SideTreeTest, EachFillPointsTheSlotsAtItsOwnNodes) {
  Build();
  ASSERT_TRUE(NodeOf(a));
  EXPECT_EQ(NodeOf(a)->Text, "A");
  EXPECT_EQ(NodeOf(i)->Text, "Relation  1");
  EXPECT_EQ(NodeOf(a)->ImageIndex, 0);
  EXPECT_TRUE(NodeOf(a)->HasChildren);
  // The path leaves out c, which makes the difference between the two fills visible.
  CurrentWorkSpace()->PathVertices = {{a, i, b}};
  form->ShowSideTab(1);
  EXPECT_EQ(Tree().Items(0)->Text, "Path  1");
  // In this fill the object is two levels down, path then type group, so its grandparent is the
  // path's node.
  EXPECT_EQ(NodeOf(a)->Parent()->Parent(), Tree().Items(0));
  // The node from the first fill is gone, and the slot of c must be empty and not point to it.
  EXPECT_FALSE(NodeOf(c));
  form->ShowSideTab(2);
  EXPECT_EQ(Tree().Items(0)->Text, "None");
  EXPECT_FALSE(NodeOf(a));
}

TEST_F(SideTreeTest, OpeningANodeMakesItsChildrenOnce) {
  Build();
  TTreeNode& node = *NodeOf(i);
  Tree().NativeExpand(node);
  // The interaction has the two participants A and B and takes part in no other.
  ASSERT_EQ(node.Count(), 2);
  EXPECT_EQ(node.Items(0)->Text, "A");
  EXPECT_EQ(TSideTreeView::Data(*node.Items(1)).Vertex, b);
  TTreeNode& object = *node.Items(0);
  Tree().NativeExpand(object);
  // Only "Synonyms" appears, as the object was given no species and thus gets no "Organisms"
  // child.
  ASSERT_EQ(object.Count(), 1);
  TTreeNode& synonyms = *object.Items(0);
  EXPECT_EQ(synonyms.Text, "Synonyms");
  Tree().NativeExpand(synonyms);
  ASSERT_EQ(synonyms.Count(), 1);
  EXPECT_EQ(synonyms.Items(0)->Text, "A");
  // A synonym is plain text and ends the chain of openings.
  EXPECT_FALSE(synonyms.Items(0)->HasChildren);
}

TEST_F(SideTreeTest, SelectionsGoBothWaysInTheOrderTheyWereMade) {
  Build();
  TWorkSpace& ws = *CurrentWorkSpace();
  // The order c, a is the reverse of the order in the tree. Reading the selection back from the
  // tree from top to bottom would give a, c and fail the checks below.
  ws.SelectVertex(c);
  ws.SelectVertex(a);
  form->SyncTreeSelection();
  EXPECT_TRUE(NodeOf(c)->Selected());
  EXPECT_TRUE(NodeOf(a)->Selected());
  EXPECT_EQ(Tree().SelectionCount(), 2);
  // The user adds b: the network's selection keeps c and a first.
  Tree().NativeSelectionChanged({NodeOf(b)}, {});
  ASSERT_EQ(ws.SelectedCount(), 3);
  EXPECT_EQ(ws.SelectedVertices()[0], c);
  EXPECT_EQ(ws.SelectedVertices()[1], a);
  EXPECT_EQ(ws.SelectedVertices()[2], b);
  form->UnselectTreeNode(a);
  EXPECT_FALSE(NodeOf(a)->Selected());
  // Replaces the whole selection, so c and b, still selected until now, drop out as well.
  form->SelectOnlyTreeNode(i);
  EXPECT_EQ(Tree().Selections(), std::vector<TTreeNode*>{NodeOf(i)});
}

TEST_F(SideTreeTest, WithShowConnectionsOnlyASingleVertexLightsItsEdges) {
  Build();
  form->MenuShowConnections->SetChecked(true);
  // The only incident edge of a leads to the interaction i.
  const TEdge e = a->Incidents[0].Edge;
  Tree().NativeSelectionChanged({NodeOf(a)}, {});
  EXPECT_TRUE(e->Prop->Selected);
  // The second selection is added to the first. With two vertices selected the edge goes dark
  // again.
  Tree().NativeSelectionChanged({NodeOf(b)}, {});
  EXPECT_EQ(CurrentWorkSpace()->SelectedCount(), 2);
  EXPECT_FALSE(e->Prop->Selected);
}

TEST_F(SideTreeTest, TheContextMenuFitsTheNode) {
  Build();
  // Collects the names of the visible items in menu order, so one comparison checks both which
  // items show and how they are arranged.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (int k = 0; k < form->TreePopupMenu->Items()->Count(); ++k)
      if (TMenuItem* item = form->TreePopupMenu->Items()->Items(k); item->Visible())
        names.push_back(item->Name());
    return names;
  };
  using Names = std::vector<std::string>;
  // The popup falls on a node that is not selected, and it selects the vertex itself. The graph
  // menu's Tag carries the vertex index for its commands.
  Tree().NativeContextPopup(NodeOf(i), {5, 5});
  EXPECT_EQ(shown(), (Names{"MenuMarkObjectTree", "MenuPropertyTree"}));
  EXPECT_TRUE(i->Prop->Selected);
  EXPECT_EQ(form->OGLPopupMenu->Tag(), i->Index);

  // The interaction is still selected from the popup before, so a is now one of two selected
  // vertices and the items for a whole selection appear.
  CurrentWorkSpace()->SelectVertex(a);
  Tree().NativeContextPopup(NodeOf(a), {5, 5});
  EXPECT_EQ(shown(), (Names{"MenuMarkSelectedTree", "MenuUnMarkSelectedTree", "MenuExpandTree"}));

  CurrentWorkSpace()->RingVertices = {{a, i, b}, {a, b}};
  form->ShowSideTab(2);
  Tree().NativeContextPopup(Tree().Items(1), {5, 5});
  EXPECT_EQ(shown(), (Names{"MenuReset", "MenuHighLight", "MenuOpenTabPath", "MenuSelectPath"}));
  // The Tag holds the zero-based position of the ring.
  EXPECT_EQ(form->TreePopupMenu->Tag(), 1);
  Tree().NativeExpand(*Tree().Items(1));
  // The first child of a ring is a type group and not the ring, which leaves only the reset item.
  Tree().NativeContextPopup(Tree().Items(1)->Items(0), {5, 5});
  EXPECT_EQ(shown(), Names{"MenuReset"});
}

TEST_F(SideTreeTest, OpenInSeparateTabCopiesTheRingOfTheNode) {
  Build();
  CurrentWorkSpace()->RingVertices = {{a, c}, {a, i, b}};
  form->ShowSideTab(2);
  // The menu command has no node argument: the popup on the second ring has to come first to tell
  // it which ring is meant.
  Tree().NativeContextPopup(Tree().Items(1), {5, 5});
  form->MenuOpenTabPath->Click();
  // TabGraphWS holds the graph tabs and TabControl the side tabs. The copy opens as graph tab 1
  // and becomes current, and the side tree goes back to its first tab.
  EXPECT_EQ(form->TabGraphWS->TabCaption(1), "Ring  2");
  EXPECT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(1));
  ASSERT_TRUE(CurrentWorkSpace()->Graph);
  EXPECT_EQ(CurrentWorkSpace()->Graph->VertexCount(), 3);
  EXPECT_EQ(form->TabControl->TabIndex(), 0);
  // The copied ring has three vertices, of which a and b are proteins and i is the interaction.
  EXPECT_EQ(Tree().Items(0)->Text, "Protein (2)");
}

TEST_F(SideTreeTest, SearchingWithoutANetworkExplainsWhereOneComesFrom) {
  form->EditSearch->SetText("x");
  // The handler is called directly with the button as its sender. Build was not called, so there
  // is no network to search.
  form->SpeedButtonSearchClick(*form->SpeedButtonSearch);
  ASSERT_EQ(Headless().Messages.size(), 1u);
  EXPECT_EQ(Headless().Messages[0].Text,
            "Please load network first\nClick on Query wizard or Open ...");
  EXPECT_EQ(Headless().Messages[0].Type, TMsgDlgType::Information);
  EXPECT_EQ(form->EditSearch->Text(), "Search ...");
}

TEST_F(SideTreeTest, ASearchWithoutHitsShowsNone) {
  Build();
  form->EditSearch->SetText("zz*");
  form->SpeedButtonSearchClick(*form->SpeedButtonSearch);
  EXPECT_EQ(form->TabControl->TabIndex(), 3);
  EXPECT_EQ(Tree().Items(0)->Text, "None");
  // An opening bracket without its closing one must end in the same "None" row as a pattern that
  // matches nothing.
  form->EditSearch->SetText("[a");
  form->SpeedButtonSearchClick(*form->SpeedButtonSearch);
  EXPECT_EQ(Tree().Items(0)->Text, "None");
  // The user goes back to tab "All".
  EXPECT_TRUE(form->TabControl->NativeSelect(0));
  // Going back to the first tab fills the tree anew, so all three proteins are listed again after
  // the empty search.
  EXPECT_EQ(Tree().Items(0)->Text, "Protein (3)");
}

}  // namespace
}  // namespace kavrino
