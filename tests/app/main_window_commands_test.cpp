// The main window's selection, hiding, filter, marking, search, union and intersection
// commands on the headless backend: each command's guard and its effect on a small network.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program_units.h"
#include "dialogs/small/select_tabs_form.h"
#include "model/common_variables.h"
#include "model/register.h"
#include "model/workspace.h"
#include "session/session.h"
#include "tests/app/app_test_support.h"
#include "tests/files/files_test_support.h"
#include "tests/model/network_builder.h"
#include "ui/application.h"
#include "ui/headless_backend.h"

namespace kavrino {
namespace {

using namespace ui;

// Clicks the main window's commands on the headless backend and checks the workspace, the tabs and
// the messages afterwards. The base fixture builds a network of nine vertices in the first tab,
// and a derived one adds a second tab that shares three of them. Messages are read from the
// backend's list, and the tab dialog is answered by a handler that must be set before the command
// that opens it. The backend is reached by a reference cast, which throws if the application runs
// on another one.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

// A layout that runs until it is cancelled.
void LayoutUntilCancelled(TGraph*, const std::int32_t*, std::uint8_t, std::uint8_t, std::uint8_t) {
  // Leaves the graph as it is and only keeps the run going, so that a test can act in the middle
  // of it.
  PollUntil([] { return bool(LayoutCancelled()); }, "the layout was not cancelled");
}

// The window with a small network in its first tab:
// A - iAB - B - iBC - C - iCA - A, C - iCD - D, and E alone.
class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() {
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
    InitializeUnits();
    // Registered before the window is made, so that the window's layout menu can offer it.
    RegisterGrLayout({"Endless", "Endless", LayoutUntilCancelled, nullptr, nullptr});
    // The backend belongs to the application and not to the fixture, so messages of an earlier
    // test are dropped before this one counts its own.
    Headless().Messages.clear();
    Headless().OnMessage = nullptr;
    form = new TMainForm(nullptr, Session(), {folder.Path().string() + "/", {}});
    Application().SetMainForm(form);
    form->Show();
    SelectTabsForm.Set(new TSelectTabsForm(form));
    Build(*CurrentWorkSpace());
    // The network was built straight into the workspace, so the window has to be told before its
    // commands are used.
    form->AfterGraphChanged();
  }
  ~CommandsTest() override {
    // The window goes before the units are finalized, the reverse of the order in the constructor.
    delete form;
    FinalizeUnits();
  }
  void Build(TWorkSpace& ws) {
    // Gives 5 objects and 4 interactions, so 9 vertices, and 2 edges for each interaction, so 8
    // edges; the tests below count on these numbers.
    NetworkBuilder net(ws);
    a = net.Object("A");
    b = net.Object("B");
    c = net.Object("C");
    d = net.Object("D");
    e = net.Object("E");
    iAB = net.Interaction({a, b});
    iBC = net.Interaction({b, c});
    iCA = net.Interaction({c, a});
    iCD = net.Interaction({c, d});
    net.Install();
  }
  TWorkSpace& Current() const { return *CurrentWorkSpace(); }
  void Select(std::initializer_list<TVertex> vertices) {
    // Clearing first makes an empty list a plain deselect; otherwise the vertices are selected in
    // the order given, which sets the direction of a found path.
    Current().ClearSelection();
    for (TVertex v : vertices)
      Current().SelectVertex(v);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const TMessageRequest& m : Headless().Messages)
      texts.push_back(m.Text);
    return texts;
  }
  std::vector<std::string> Tabs() const {
    std::vector<std::string> tabs;
    // The "+" tab at the end is part of the list, so the expected captions include it.
    for (int i = 0; i < form->TabGraphWS->TabCount(); ++i)
      tabs.push_back(form->TabGraphWS->TabCaption(i));
    return tabs;
  }
  // The tab dialog, when it shows, checks the items at the indices and closes with the button.
  void AnswerTabs(std::vector<int> check, TButton* TSelectTabsForm::*button,
                  std::vector<TTabChoice>* offered = nullptr) {
    // The handler runs only when the dialog opens, after this function has returned, so it copies
    // its arguments. The vector behind offered must live until then. The handler stays in place
    // until the next call replaces it.
    SelectTabsForm->OnShow = [=](TComponent&) {
      // Read before any item is ticked, so the caller sees the choices as the dialog first offered
      // them.
      if (offered) *offered = SelectTabsForm->Choices();
      for (int i : check)
        SelectTabsForm->CheckGroupTabs->NativeToggled(i, true);
      (SelectTabsForm->*button)->Click();
    };
  }

  TempFolder folder;
  TMainForm* form = nullptr;
  TVertex a{}, b{}, c{}, d{}, e{}, iAB{}, iBC{}, iCA{}, iCD{};
};

TEST_F(CommandsTest, AGuardThatFailsSaysWhyAndChangesNothing) {
  struct Case {
    const char* command;
    std::vector<TVertex> selected;
    std::vector<TVertex> marked;
    const char* message;
  };
  // Too few and too many are both tried for the searches. The filter case marks three vertices,
  // but only A is an object, so it still falls short of 2.
  const std::vector<Case> cases{
      {"MenuFindCircles", {}, {}, "Chose only one vertex"},
      {"MenuFindCircles", {a, b}, {}, "Chose only one vertex"},
      {"MenuFindPaths", {a}, {}, "Chose only two vertex"},
      {"MenuFindPaths", {a, b, d}, {}, "Chose only two vertex"},
      {"MenuPathwayFilter", {}, {a, iAB, iBC}, "Please mark at least 2 objects"},
  };
  for (const Case& k : cases) {
    Headless().Messages.clear();
    Select({});
    for (TVertex v : k.selected)
      Current().SelectVertex(v);
    for (TVertex v : k.marked)
      v->Prop->Marked = true;
    // E alone is neither a path nor a ring that a search could find here, so a command that
    // cleared or refilled the lists despite its guard would be noticed.
    Current().PathVertices = {{e}};
    Current().RingVertices = {{e}};
    form->Find<TMenuItem>(k.command)->Click();
    ASSERT_EQ(Headless().Messages.size(), 1u) << k.command;
    EXPECT_EQ(Headless().Messages[0].Text, k.message);
    EXPECT_EQ(Headless().Messages[0].Type, TMsgDlgType::Information);
    EXPECT_EQ(Headless().Messages[0].Buttons, mbOK);
    EXPECT_EQ(Current().Graph->VertexCount(), 9) << k.command;
    EXPECT_EQ(Current().PathVertices, (TMultiVertexList{{e}}));
    EXPECT_EQ(Current().RingVertices, (TMultiVertexList{{e}}));
    EXPECT_EQ(Current().UndoCount, 0);
    // Marks are not reset by Select, so they are taken back here before the next case.
    for (TVertex v : k.marked)
      v->Prop->Marked = false;
  }
}

TEST_F(CommandsTest, SelectionCommandsChangeTheSelection) {
  form->Find<TMenuItem>("MenuSelectAll")->Click();
  EXPECT_EQ(Current().SelectedCount(), 9);
  form->MenuInvertSelection->Click();
  EXPECT_EQ(Current().SelectedCount(), 0);
  Select({d});
  // The neighbour of an object brings the interaction and its other participant, so D grows to D,
  // iCD and C; inverting then leaves 9 - 3 = 6.
  form->MenuSelectNeighbour->Click();
  EXPECT_EQ(Current().SelectedCount(), 3);  // D, iCD and C
  EXPECT_EQ(c->Prop->Selected, 1);
  form->MenuInvertSelection->Click();
  EXPECT_EQ(Current().SelectedCount(), 6);
  EXPECT_EQ(d->Prop->Selected, 0);
}

TEST_F(CommandsTest, HideSelectedIsUndoneByUndo) {
  EXPECT_FALSE(form->MenuUndo->IsEnabled());
  form->MenuHideSelected->Click();  // nothing selected: nothing hidden
  EXPECT_EQ(Current().UndoCount, 0);
  Select({d});
  form->MenuHideSelected->Click();
  // Hiding D takes its interaction iCD along, so 9 - 2 = 7 vertices stay visible.
  EXPECT_EQ(Current().Graph->VertexCount(), 7);
  EXPECT_EQ(Current().SelectedCount(), 0);
  EXPECT_TRUE(form->MenuUndo->IsEnabled());
  EXPECT_TRUE(form->SBUndo->IsEnabled());
  form->MenuUndo->Click();
  EXPECT_EQ(Current().Graph->VertexCount(), 9);
  EXPECT_FALSE(form->MenuUndo->IsEnabled());
  EXPECT_FALSE(form->SBUndo->IsEnabled());
}

TEST_F(CommandsTest, TheFiltersHideAsOneUndoableStep) {
  struct Case {
    const char* command;
    std::vector<TVertex> hidden;
  };
  // The pathway filter needs two marked objects; with A and D it keeps A, iCA, C, iCD, D and hides
  // the way round through B.
  a->Prop->Marked = d->Prop->Marked = true;
  for (const Case& k : {Case{"MenuHideUnConnected", {e}}, Case{"MenuCircleFilter", {d, iCD, e}},
                        Case{"MenuPathwayFilter", {b, iAB, iBC, e}}}) {
    form->Find<TMenuItem>(k.command)->Click();
    EXPECT_FALSE(form->Runner().Running());
    for (TVertex v : k.hidden)
      EXPECT_TRUE(Current().Graph->IsVertexHidden(v)) << k.command << " " << v->Prop->Name.str();
    // The listed vertices are hidden, and the count shows that no other one went with them.
    EXPECT_EQ(Current().Graph->VertexCount(), 9 - std::int32_t(k.hidden.size())) << k.command;
    // However many vertices a filter hides, it adds one undo step, so a single undo brings them
    // all back.
    EXPECT_EQ(Current().UndoCount, 1) << k.command;
    form->MenuUndo->Click();
    EXPECT_EQ(Current().Graph->VertexCount(), 9) << k.command;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CommandsTest, MarkFollowsTheContextMenusVertexAndItsItem) {
  // The menu's tag carries the index of the vertex it was opened on, and the mark command toggles
  // that vertex.
  form->OGLPopupMenu->SetTag(d->Index);
  form->MenuMarkObject->Click();
  EXPECT_TRUE(d->Prop->Marked);
  EXPECT_TRUE(form->MenuMarkObject->Checked());
  form->MenuMarkObjectTree->Click();
  EXPECT_FALSE(d->Prop->Marked);
  EXPECT_FALSE(form->MenuMarkObjectTree->Checked());
  // No vertex has index 99, so this click only has to return without harm.
  form->OGLPopupMenu->SetTag(99);
  form->MenuMarkObject->Click();

  Select({a, iAB});
  form->MenuMarkSelected->Click();
  EXPECT_TRUE(a->Prop->Marked);
  EXPECT_FALSE(iAB->Prop->Marked);
  // Marked by hand, since the command above skipped it; unmarking must clear interactions as well.
  iAB->Prop->Marked = true;
  form->MenuUnMarkSelectedTree->Click();
  EXPECT_FALSE(a->Prop->Marked);
  EXPECT_FALSE(iAB->Prop->Marked);
}

TEST_F(CommandsTest, TheSearchesFillPathsAndRings) {
  Select({d, a});
  form->MenuFindPaths->Click();
  ASSERT_EQ(Current().PathVertices.size(), 1u);
  EXPECT_EQ(Current().PathVertices[0], (TVertexlist{d, iCD, c, iCA, a}));
  Select({b});
  form->MenuFindCircles->Click();
  EXPECT_EQ(Current().RingVertices.size(), 1u);
  // Emptied so that the next count comes from the fundamental rings, which need no selection.
  Current().RingVertices.clear();
  Select({});
  form->MenuFundamentalRings->Click();
  EXPECT_EQ(Current().RingVertices.size(), 1u);
  EXPECT_TRUE(Messages().empty());

  // The side tab tells a path from a ring.
  form->TreePopupMenu->SetTag(0);
  form->MenuSelectPath->Click();
  EXPECT_EQ(Current().SelectedCount(), 6);
  form->ShowSideTab(stPaths);
  form->MenuSelectPath->Click();
  EXPECT_EQ(Current().SelectedCount(), 5);
  EXPECT_EQ(e->Prop->Selected, 0);
}

TEST_F(CommandsTest, ResetAndShowConnectionsClearEdgeHighlights) {
  const auto highlight = [&] {
    // Sets the flag on the edges directly, so the test does not depend on a command that
    // highlights them.
    for (std::int32_t i = 0; i < Current().Graph->EdgeCount(); ++i)
      Current().Graph->GetEdge(i)->Prop->Selected = true;
  };
  const auto highlighted = [&] {
    int n = 0;
    for (std::int32_t i = 0; i < Current().Graph->EdgeCount(); ++i)
      n += Current().Graph->GetEdge(i)->Prop->Selected;
    return n;
  };
  highlight();
  form->MenuReset->Click();
  EXPECT_EQ(highlighted(), 0);
  highlight();
  form->MenuShowConnections->Click();
  EXPECT_TRUE(form->MenuShowConnections->Checked());
  // Turning the option on leaves the 8 highlighted edges as they are; only turning it off clears
  // them.
  EXPECT_EQ(highlighted(), 8);
  form->MenuShowConnections->Click();
  EXPECT_FALSE(form->MenuShowConnections->Checked());
  EXPECT_EQ(highlighted(), 0);
}

// A second tab with A, B and their interaction and one object of its own.
class TabsTest : public CommandsTest {
 protected:
  TabsTest() {
    form->NewTab();
    NetworkBuilder net(Current());
    const TVertex pa = net.Object("A"), pb = net.Object("B");
    // Vertices are matched by component id and type. A and B come first in both tabs and match by
    // themselves, but the first tab made five objects before its interactions, so this id has to
    // be copied.
    net.Interaction({pa, pb})->Prop->ComponentId = iAB->Prop->ComponentId;
    net.Object("own", NetworkBuilder::kGene);
    net.Install();
    form->AfterGraphChanged();
  }
  std::int32_t MarkedCount() const {
    std::int32_t n = 0;
    // Counts marked interactions as well as objects, which is why a union of these tabs gives 3.
    for (std::int32_t i = 0; i < Current().Graph->VertexCount(); ++i)
      n += Current().Graph->GetVertex(i)->Prop->Marked;
    return n;
  }
};

TEST_F(TabsTest, UnionAndIntersectionMakeANewTab) {
  std::vector<TTabChoice> offered;
  // Only item 0 is ticked, because the current tab's item is already checked when the dialog
  // opens.
  AnswerTabs({0}, &TSelectTabsForm::ButtonOK, &offered);
  form->MenuUnion->Click();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_FALSE(offered[0].Checked);
  EXPECT_TRUE(offered[1].Checked);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Graph 2", "Graph 1+Graph 2", "+"}));
  EXPECT_EQ(form->TabGraphWS->TabIndex(), 2);
  ASSERT_TRUE(Current().Graph);
  // 9 and 4 vertices with 3 in common give 9 + 4 - 3 = 10.
  EXPECT_EQ(Current().Graph->VertexCount(), 10);
  EXPECT_EQ(MarkedCount(), 3);  // A, B and their interaction

  // The union's tab is now current and checked from the start, so ticking 0 and 1 intersects three
  // tabs.
  AnswerTabs({0, 1}, &TSelectTabsForm::ButtonOK);
  form->MenuIntersect->Click();
  EXPECT_EQ(Tabs()[3], "Graph 1*Graph 2*Graph 1+Graph 2");
  // A, B and their interaction are in each of the three networks; their marks from the union are
  // not carried over.
  EXPECT_EQ(Current().Graph->VertexCount(), 3);
  EXPECT_EQ(MarkedCount(), 0);
  // The undo command has to follow the new tab's own undo steps and not those of the tab left
  // behind.
  EXPECT_TRUE(form->MenuUndo->Enabled() == (Current().UndoCount > 0));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TabsTest, FewerThanTwoTabsOrCancelMakeNoTab) {
  // With nothing ticked only the current tab is checked, and one tab is too few; in the second
  // round two are checked, but Cancel drops them.
  AnswerTabs({}, &TSelectTabsForm::ButtonOK);
  form->MenuUnion->Click();
  AnswerTabs({0}, &TSelectTabsForm::ButtonCancel);
  form->MenuIntersect->Click();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Graph 2", "+"}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TabsTest, ATabWithoutAVisibleVertexNeverJoins) {
  form->MenuSelectAll->Click();
  form->MenuHideSelected->Click();  // the current tab keeps its graph, all hidden
  std::vector<TTabChoice> offered;
  // Item 1 is ticked too, but a disabled item does not count, so only tab 0 is left and no tab is
  // made.
  AnswerTabs({0, 1}, &TSelectTabsForm::ButtonOK, &offered);
  form->MenuUnion->Click();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_FALSE(offered[1].Checked);
  EXPECT_FALSE(offered[1].Enabled);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Graph 2", "+"}));
}

TEST_F(TabsTest, AFailingUnionLeavesItsTabEmptyAndSaysWhy) {
  // The failure comes from the layout, at a point where the new tab already exists.
  WorkSpaceHooks.RunLayout = [](TGraph&, const TLayoutChoice&) {
    throw std::runtime_error("no room for the layout");
  };
  AnswerTabs({0}, &TSelectTabsForm::ButtonOK);
  form->MenuUnion->Click();
  EXPECT_EQ(Tabs()[2], "Graph 1+Graph 2");
  // The tab and its caption stay, but without a graph, so code that works on the current tab must
  // expect a null Graph.
  EXPECT_FALSE(Current().Graph);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"no room for the layout"}));
  EXPECT_EQ(Headless().Messages[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(form->WorkSpaceAt(0)->Graph->VertexCount(), 9);
}

TEST_F(CommandsTest, ACommandStartedDuringARunIsRefused) {
  // Chooses the layout that runs until it is cancelled, which keeps the run open for the commands
  // below.
  form->MenuSelectLayout->Items(3)->Click();
  Select({d});
  // The state is such that each command would have an effect if it ran: D is selected, A and D are
  // marked, and E is unconnected.
  d->Prop->Marked = a->Prop->Marked = true;
  std::vector<std::string> changed;
  TMainForm& f = *form;
  const std::vector<std::pair<const char*, std::function<void()>>> commands{
      {"select all", [&] { f.Edit().SelectAll(); }},
      {"hide selected", [&] { f.Edit().HideSelected(); }},
      {"hide unconnected", [&] { f.Edit().HideUnconnected(); }},
      {"pathway filter", [&] { f.Edit().PathwayFilter(); }},
      {"unmark", [&] { f.Edit().UnmarkSelected(); }},
      {"find circles", [&] { f.Analysis().FindCircles(); }},
      {"union", [&] { f.Analysis().Union(); }}};
  // Posted before the layout starts, because the click below returns only when the run is over;
  // the posted function is carried out while that click is waiting.
  Application().Post([&] {
    EXPECT_TRUE(f.Runner().Running());
    for (const auto& [name, command] : commands) {
      command();
      // Compares with the state before the run; the 2 tabs are the network and "+". The empty
      // message list shows that a refusal is silent.
      if (Current().SelectedCount() != 1 || Current().UndoCount != 0 || !d->Prop->Marked ||
          !Current().RingVertices.empty() || f.TabGraphWS->TabCount() != 2 || !Messages().empty())
        changed.push_back(name);
    }
    // Ends the layout; without this the click that started it would keep waiting.
    f.PanelWait->ButtonWaitCancel->Click();
  });
  form->MenuLayoutAll->Click();
  // The text after the check is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(changed.empty()) << changed.front();
}

}  // namespace
}  // namespace kavrino
