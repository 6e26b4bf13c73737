// The view's gestures driven by synthetic events on a small network: picking, the rubber
// band, dragging, panning, the context menu, the wheel, the keys and the zoom box's text.
#include "app/view_gesture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/common_variables.h"
#include "model/workspace.h"
#include "tests/model/network_builder.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

using namespace ui;

// A 400 x 300 view: window (200, 150) is the scene's origin, y up.
constexpr int kCentreX = 200, kCentreY = 150;

// Records what the gesture asks of the window; picking goes through the workspace.
class RecordingHost : public TViewGestureHost {
 public:
  TVertex VertexAt(int x, int y) override { return CurrentWorkSpace()->VertexAt(x, y); }
  // The call is logged and also carried out, so a test can check both the request and the
  // selection it leaves.
  void SelectInRect(int x1, int y1, int x2, int y2) override {
    Call("rect");
    CurrentWorkSpace()->SelectInRect(x1, y1, x2, y2);
  }
  bool ShowConnections() const override { return showConnections; }
  // Redraws are only counted, which keeps them out of the call strings that the tests compare.
  void Redraw() override { ++redraws; }
  void SetPanCursor(bool panning) override { Call(panning ? "pan cursor" : "default cursor"); }
  // Writes the position back as an offset, so the next pan step starts from where the last one
  // ended. At zoom 2 a position of 30 becomes an offset of 15. Only the logged text is rounded
  // with lround; the offset uses nearbyint.
  void SetScrollPositions(double x, double y) override {
    Call("scroll " + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)));
    SetOffset(std::nearbyint(x) / GetZoom(), std::nearbyint(y) / GetZoom());
  }
  void RefreshViewControls() override { ++refreshes; }
  void ClearTreeSelection() override { Call("tree clear"); }
  void SelectTreeNode(TVertex v) override { Call("tree select " + Name(v)); }
  void UnselectTreeNode(TVertex v) override { Call("tree unselect " + Name(v)); }
  void SelectOnlyTreeNode(TVertex v) override { Call("tree only " + Name(v)); }
  void SyncTreeSelection() override { Call("tree sync"); }
  void OpenMenu(const TViewMenuState& m, int x, int y) override {
    Call("menu at " + std::to_string(x) + "," + std::to_string(y));
    menu = m;
  }

  static std::string Name(TVertex v) { return v->Prop->Name.str(); }
  // Joins the calls in the order they came. Tests compare the whole string, so an extra, missing
  // or reordered call fails.
  void Call(const std::string& call) { calls += (calls.empty() ? "" : "; ") + call; }

  bool showConnections = false;
  int redraws = 0, refreshes = 0;
  std::string calls;
  // Stays empty until a menu is opened, so it also tells that none was.
  std::optional<TViewMenuState> menu;
};

class ViewGestureTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    WorkSpaceTest::SetUp();
    a = net.Object("A", NetworkBuilder::kProtein, 0, 0);
    b = net.Object("B", NetworkBuilder::kProtein, 100, 0);
    c = net.Object("C", NetworkBuilder::kProtein, -100, -100);
    i = net.Interaction({a, b});
    i->Prop->Name = "I";
    i->Prop->X = 50;
    i->Prop->Y = 50;
    net.Install();
    // The host picks and selects through the current workspace, so it must be the one the tests
    // inspect.
    SetCurrentWorkSpace(&ws);
    // Replaces the projection with a plain shift and a flip of y, so no graphics context is
    // needed. Window (170, 120) becomes scene (-30, 30). Zoom and offset play no part here, even
    // in tests that set them.
    WorkSpaceHooks.Unproject = [](std::int32_t x, std::int32_t y, TRealPoint& s) {
      s = {double(x - kCentreX), double(kCentreY - y)};
      return true;
    };
  }
  void TearDown() override { WorkSpaceTest::TearDown(); }
  // The window point of a vertex.
  static TPoint At(TVertex v) { return {kCentreX + int(v->Prop->X), kCentreY - int(v->Prop->Y)}; }
  // Sorted, so the result doesn't depend on the order of selecting. With one-letter names, A and B
  // selected give "AB".
  std::string Selection() const {
    std::vector<std::string> names;
    for (std::int32_t k = 0; k < ws.SelectedCount(); ++k)
      names.push_back(RecordingHost::Name(ws.SelectedVertices()[std::size_t(k)]));
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names)
      text += n;
    return text;
  }
  // Only adds to the selection: a vertex not named keeps its state, so a table row must clear
  // first.
  void Select(const std::string& names) {
    for (TVertex v : {a, b, c, i})
      if (names.find(RecordingHost::Name(v)) != std::string::npos) ws.SelectVertex(v);
  }

  TVertex a = nullptr, b = nullptr, c = nullptr, i = nullptr;
  RecordingHost host;
  // Holds on to the host, so it is declared after it: members are built in this order and
  // destroyed in reverse.
  TViewGesture gesture{host};
};

enum class Kind { Down, Move, Up, Leave };

// The defaults let a Leave event be written with its kind alone.
struct Event {
  Kind kind;
  TMouseButton button = TMouseButton::Left;
  TShiftState shift = 0;
  TPoint p{};
};

// The button being pressed is also set in the shift state, beside any modifier the caller passes.
Event Down(TPoint p, TShiftState shift = 0) {
  return {Kind::Down, TMouseButton::Left, shift | ssLeft, p};
}
Event RightDown(TPoint p) {
  return {Kind::Down, TMouseButton::Right, ssRight, p};
}
Event Move(TPoint p) {
  return {Kind::Move, TMouseButton::Left, 0, p};
}
Event Up(TPoint p, TMouseButton button = TMouseButton::Left) {
  return {Kind::Up, button, 0, p};
}
Event Leave() {
  return {Kind::Leave};
}

// The state is the one right after the last event, before any cleanup, so a row may stop in the
// middle of a gesture. The calls are the exact log in order; an empty string means that the window
// was asked for nothing that is logged.
struct GestureCase {
  const char* what;
  std::string selectedBefore;
  std::vector<Event> events;
  std::string selectedAfter;
  TGesture state;
  std::string calls;
};

TEST_F(ViewGestureTest, GesturesChangeTheSelectionTheTreeAndTheState) {
  const TPoint pa = At(a), pb = At(b), pc = At(c), pi = At(i), empty{20, 20};
  const TPoint bandFrom{170, 120}, bandTo{330, 180};  // holds A and B, not I or C
  const std::vector<GestureCase> cases = {
      {"a click picks a vertex alone", "B", {Down(pa), Up(pa)}, "A", TGesture::Idle, "tree only A"},
      {"a click on a selected vertex keeps the selection",
       "AB",
       {Down(pa), Up(pa)},
       "AB",
       TGesture::Idle,
       ""},
      {"pressing a vertex starts a drag", "", {Down(pa)}, "A", TGesture::Dragging, "tree only A"},
      {"shift-click adds", "B", {Down(pa, ssShift), Up(pa)}, "AB", TGesture::Idle, "tree select A"},
      {"shift-click on a selected vertex unselects it",
       "AB",
       {Down(pa, ssShift), Up(pa)},
       "B",
       TGesture::Idle,
       "tree unselect A"},
      {"shift-click starts no drag", "", {Down(pa, ssShift)}, "A", TGesture::Idle, "tree select A"},
      {"a double click selects only and starts nothing",
       "BC",
       {Down(pa, ssDouble)},
       "A",
       TGesture::Idle,
       "tree only A"},
      {"a double click on empty space does nothing",
       "B",
       {Down(empty, ssDouble)},
       "B",
       TGesture::Idle,
       ""},
      {"a click on empty space clears and starts a band",
       "BC",
       {Down(empty)},
       "",
       TGesture::Selecting,
       "tree clear"},
      {"the band selects what it covers",
       "C",
       {Down(bandFrom), Move(bandTo), Up(bandTo)},
       "AB",
       TGesture::Idle,
       "tree clear; rect; tree sync"},
      {"a band drawn backwards selects the same",
       "",
       {Down(bandTo), Move(bandFrom), Up(bandFrom)},
       "AB",
       TGesture::Idle,
       "tree clear; rect; tree sync"},
      {"with shift the band adds",
       "C",
       {Down(bandFrom, ssShift), Move(bandTo), Up(bandTo)},
       "ABC",
       TGesture::Idle,
       "rect; tree sync"},
      {"leaving keeps a band going",
       "",
       {Down(bandFrom), Move(bandTo), Leave()},
       "",
       TGesture::Selecting,
       "tree clear"},
      {"leaving keeps a drag going",
       "",
       {Down(pa), Move(pb), Leave()},
       "A",
       TGesture::Dragging,
       "tree only A"},
      {"a right press on empty space pans",
       "B",
       {RightDown(empty)},
       "B",
       TGesture::Panning,
       "pan cursor"},
      {"leaving ends panning",
       "B",
       {RightDown(empty), Leave()},
       "B",
       TGesture::Idle,
       "pan cursor; default cursor"},
      {"panning ends without a menu",
       "B",
       {RightDown(empty), Up(empty, TMouseButton::Right)},
       "B",
       TGesture::Idle,
       "pan cursor; default cursor"},
      {"a right click on an unselected vertex selects it alone",
       "BC",
       {RightDown(pa), Up(pa, TMouseButton::Right)},
       "A",
       TGesture::Idle,
       "tree only A; menu at 200,150"},
      {"a right click on a selected vertex keeps the selection",
       "AC",
       {RightDown(pa), Up(pa, TMouseButton::Right)},
       "AC",
       TGesture::Idle,
       "menu at 200,150"},
      {"a right click opens the menu at the release",
       "",
       {RightDown(pc), Up({105, 245}, TMouseButton::Right)},
       "C",
       TGesture::Idle,
       "tree only C; menu at 105,245"},
      {"a right release without its press opens no menu",
       "",
       {Up(pa, TMouseButton::Right)},
       "",
       TGesture::Idle,
       ""},
      {"a right release after panning has left opens no menu",
       "A",
       {RightDown(pa), Up(pa, TMouseButton::Right), RightDown(empty), Leave(),
        Up(pa, TMouseButton::Right)},
       "A",
       TGesture::Idle,
       "menu at 200,150; pan cursor; default cursor"},
      {"a second button ends the first one's gesture",
       "",
       {RightDown(empty), Down(bandFrom), Move(bandTo), Up(bandTo)},
       "AB",
       TGesture::Idle,
       "pan cursor; default cursor; tree clear; rect; tree sync"},
      {"an interaction is picked by its small square",
       "",
       {Down(pi), Up(pi)},
       "I",
       TGesture::Idle,
       "tree only I"},
      {"the middle button does nothing",
       "B",
       {{Kind::Down, TMouseButton::Middle, ssMiddle, pa}, Up(pa, TMouseButton::Middle)},
       "B",
       TGesture::Idle,
       ""},
  };
  for (const GestureCase& k : cases) {
    SCOPED_TRACE(k.what);
    // The starting selection is made directly in the workspace, so the tree hears nothing of it;
    // the log is emptied all the same, to drop the previous row's calls.
    ws.ClearSelection();
    Select(k.selectedBefore);
    host.calls.clear();
    host.menu.reset();
    // Plays the row's events in order through the same entry points that the window uses.
    for (const Event& e : k.events) {
      switch (e.kind) {
        case Kind::Down:
          gesture.MouseDown(e.button, e.shift, e.p.X, e.p.Y);
          break;
        case Kind::Move:
          gesture.MouseMove(e.p.X, e.p.Y);
          break;
        case Kind::Up:
          gesture.MouseUp(e.button, e.p.X, e.p.Y);
          break;
        case Kind::Leave:
          gesture.MouseLeave();
          break;
      }
    }
    EXPECT_EQ(Selection(), k.selectedAfter);
    EXPECT_EQ(gesture.State(), k.state);
    EXPECT_EQ(host.calls, k.calls);
    // Ends a drag, band or pan that the row left going, so that the next row starts idle. It comes
    // after the checks because it would change the state and could add calls.
    gesture.EndMouseAction();
    // Drags in the table move the vertices: put them back.
    for (auto [v, x, y] : {std::tuple{a, 0, 0}, {b, 100, 0}, {c, -100, -100}, {i, 50, 50}}) {
      v->Prop->X = x;
      v->Prop->Y = y;
    }
  }
}

// The clicked letter is 'A' for the object, and anything else means the interaction. The mark is
// put on the clicked vertex before the press.
struct MenuCase {
  const char* what;
  std::string selectedBefore;
  char clicked;
  bool marked;
  TViewMenuState menu;  // Tag filled in below
};

// The items follow the selection as the press leaves it, not as it was before. With B and C
// selected, a right click on A selects A alone, so the menu is that of one object. With A and B
// selected, the selection stays and the menu is that of several. A mark on a single object turns
// on the second of the six flags.
TEST_F(ViewGestureTest, TheMenuShowsItsItemsByTheSelection) {
  const std::vector<MenuCase> cases = {
      {"one object", "", 'A', false, {0, true, false, false, false, true, true}},
      {"one marked object", "", 'A', true, {0, true, true, false, false, true, true}},
      {"an object after another selection",
       "BC",
       'A',
       false,
       {0, true, false, false, false, true, true}},
      {"an interaction shows only Property",
       "",
       'I',
       false,
       {0, false, false, false, false, false, true}},
      {"one of several", "AB", 'A', false, {0, false, false, true, true, true, false}},
      {"an interaction among several",
       "AI",
       'I',
       false,
       {0, false, false, true, true, true, false}},
  };
  for (const MenuCase& k : cases) {
    SCOPED_TRACE(k.what);
    ws.ClearSelection();
    Select(k.selectedBefore);
    const TVertex v = k.clicked == 'A' ? a : i;
    v->Prop->Marked = k.marked;
    host.menu.reset();
    // A marked object's square is larger; its centre is hit either way.
    gesture.MouseDown(TMouseButton::Right, ssRight, At(v).X, At(v).Y);
    gesture.MouseUp(TMouseButton::Right, At(v).X, At(v).Y);
    TViewMenuState expected = k.menu;
    // The index is known only once the network is built, so the table holds 0 in its place.
    expected.Tag = v->Index;
    // Must stop the test here, as the next line reads the menu.
    ASSERT_TRUE(host.menu);
    EXPECT_EQ(*host.menu, expected);
    EXPECT_EQ(gesture.MenuTag(), v->Index);
    // Takes the mark off again, so that a later row finds the vertex unmarked.
    v->Prop->Marked = false;
  }
}

TEST_F(ViewGestureTest, AClickWithShowConnectionsSelectsTheVertexEdgesAndEmptySpaceClearsThem) {
  host.showConnections = true;
  // The interaction joins A and B, so A has at least this one edge.
  const TEdge edge = a->Incidents[0].Edge;
  gesture.MouseDown(TMouseButton::Left, ssLeft, At(a).X, At(a).Y);
  gesture.MouseUp(TMouseButton::Left, At(a).X, At(a).Y);
  EXPECT_TRUE(edge->Prop->Selected);
  // A press with shift on empty space starts a band that adds, so nothing is cleared beforehand.
  // The release at the same point leaves a band without area.
  gesture.MouseDown(TMouseButton::Left, ssLeft | ssShift, 20, 20);
  gesture.MouseUp(TMouseButton::Left, 20, 20);
  EXPECT_TRUE(edge->Prop->Selected) << "shift keeps the selection and its edges";
  gesture.MouseDown(TMouseButton::Left, ssLeft, 20, 20);
  // Checked before the release: the press itself clears the edges.
  EXPECT_FALSE(edge->Prop->Selected);
  // The press on empty space started a band, which has to end before the next part.
  gesture.EndMouseAction();

  host.showConnections = false;
  gesture.MouseDown(TMouseButton::Left, ssLeft, At(a).X, At(a).Y);
  // The same click on A selects the vertex but no edges once the setting is off.
  EXPECT_FALSE(edge->Prop->Selected);
}

TEST_F(ViewGestureTest, DraggingMovesTheSelectionAndTheBoundsOnlyGrow) {
  // Pointer steps are divided by the zoom, so a value other than 1 shows whether the division is
  // done.
  ws.Zoom = 2;
  ws.MinX = ws.MinY = -100;
  ws.MaxX = ws.MaxY = 100;
  // Pressing a vertex that is already selected keeps the selection, so B moves along with A.
  Select("AB");
  const TPoint from = At(a);  // A sits at the origin whatever the zoom
  gesture.MouseDown(TMouseButton::Left, ssLeft, from.X, from.Y);
  ASSERT_EQ(gesture.State(), TGesture::Dragging);
  // Window y runs down and scene y runs up, so 10 pixels up raise A by 5.
  gesture.MouseMove(from.X + 30, from.Y - 10);  // 15 and 5 world units at zoom 2
  EXPECT_DOUBLE_EQ(a->Prop->X, 15);
  EXPECT_DOUBLE_EQ(a->Prop->Y, 5);
  EXPECT_DOUBLE_EQ(b->Prop->X, 115);
  EXPECT_DOUBLE_EQ(c->Prop->X, -100) << "unselected vertices stay";
  // B ends at 100 + 15 = 115, past the bound of 100, which moves out to meet it. The view controls
  // are refreshed only when a bound changes.
  EXPECT_DOUBLE_EQ(ws.MaxX, 115);
  EXPECT_EQ(host.refreshes, 1);
  gesture.MouseMove(from.X, from.Y);
  EXPECT_DOUBLE_EQ(b->Prop->X, 100);
  EXPECT_DOUBLE_EQ(ws.MaxX, 115) << "moving back never shrinks the bounds";
  EXPECT_EQ(host.refreshes, 1) << "no bound grew";
  // From its start A goes 250 / 2 = 125 left and 400 / 2 = 200 down. Two bounds grow in this one
  // move, yet it brings a single refresh.
  gesture.MouseMove(from.X - 250, from.Y + 400);
  EXPECT_DOUBLE_EQ(ws.MinX, -125);
  EXPECT_DOUBLE_EQ(ws.MinY, -200);
  EXPECT_EQ(host.refreshes, 2);
  gesture.MouseUp(TMouseButton::Left, from.X, from.Y);
  EXPECT_EQ(gesture.State(), TGesture::Idle);
}

TEST_F(ViewGestureTest, PanningMovesTheScrollBarsByThePointersSteps) {
  ws.Zoom = 2;
  ws.OffsetX = 5;  // scroll positions -10 and 0
  gesture.MouseDown(TMouseButton::Right, ssRight, 20, 20);
  gesture.MouseMove(50, 10);
  gesture.MouseMove(40, 30);
  // The pointer goes 30 right and 10 up, then 10 left and 20 down. The first value rises by 30 and
  // falls by 10, while the second goes against the pointer's y: 10 and then -10. Divided by the
  // zoom of 2, the last pair leaves the offsets 15 and -5.
  EXPECT_EQ(host.calls, "pan cursor; scroll 40,10; scroll 30,-10");
  EXPECT_FLOAT_EQ(ws.OffsetX, 15);
  EXPECT_FLOAT_EQ(ws.OffsetY, -5);
  gesture.MouseUp(TMouseButton::Right, 40, 30);
  EXPECT_EQ(gesture.State(), TGesture::Idle);
  // A pan uses the right button too, but its release must not open the menu.
  EXPECT_FALSE(host.menu);
}

// The events use fixed points, not those of vertices, since the graph is gone. The presses must
// start nothing, so the move and the release that follow have no gesture to act on.
TEST_F(ViewGestureTest, WithoutAGraphPressesAreIgnored) {
  ws.FreeGraph();
  gesture.MouseDown(TMouseButton::Left, ssLeft, 20, 20);
  gesture.MouseDown(TMouseButton::Right, ssRight, 20, 20);
  gesture.MouseMove(40, 40);
  gesture.MouseUp(TMouseButton::Right, 40, 40);
  EXPECT_EQ(gesture.State(), TGesture::Idle);
  EXPECT_EQ(host.calls, "");
  EXPECT_FALSE(host.menu);
}

// A step down from 0.15 would give 0.05 and stops at 0.1, and at 0.1 a further step down changes
// nothing. The step up from 20 shows that the zoom isn't stopped there.
TEST_F(ViewGestureTest, TheWheelStepsTheZoomByATenthNeverBelowIt) {
  struct WheelCase {
    double from;
    bool up;
    double to;
  };
  for (const WheelCase& k :
       {WheelCase{1.0, true, 1.1}, WheelCase{1.0, false, 0.9}, WheelCase{0.15, false, 0.1},
        WheelCase{0.1, false, 0.1}, WheelCase{0.1, true, 0.2}, WheelCase{20.0, true, 20.1}}) {
    ws.Zoom = k.from;
    ws.OffsetX = 7;
    // Both counters restart for each row, so each wheel step must bring exactly one redraw and one
    // refresh, even the step that leaves the zoom at 0.1.
    host.redraws = host.refreshes = 0;
    gesture.Wheel(k.up);
    // Tenths have no exact binary form, so sums of them are compared with a small tolerance.
    EXPECT_NEAR(ws.Zoom, k.to, 1e-12) << k.from << (k.up ? " up" : " down");
    EXPECT_FLOAT_EQ(ws.OffsetX, 7) << "the view zooms about its centre";
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(host.redraws, 1);
  }
}

// Only the three modifier keys block a command: Delete with the left mouse button held still hides
// the selection. Other keys give None even without a modifier.
TEST(ViewKeys, InsertAndDeleteRunOnlyWithoutShiftCtrlOrAlt) {
  struct KeyCase {
    TKey key;
    TShiftState shift;
    TViewKeyCommand command;
  };
  for (const KeyCase& k :
       {KeyCase{vk::Insert, 0, TViewKeyCommand::AddObjects},
        KeyCase{vk::Delete, 0, TViewKeyCommand::HideSelected},
        KeyCase{vk::Delete, ssLeft, TViewKeyCommand::HideSelected},
        KeyCase{vk::Delete, ssShift, TViewKeyCommand::None},
        KeyCase{vk::Delete, ssCtrl, TViewKeyCommand::None},
        KeyCase{vk::Insert, ssAlt, TViewKeyCommand::None},
        KeyCase{vk::Insert, ssCtrl | ssShift, TViewKeyCommand::None},
        KeyCase{'X', 0, TViewKeyCommand::None}, KeyCase{vk::Back, 0, TViewKeyCommand::None}}) {
    EXPECT_EQ(ViewKeyCommand(k.key, k.shift), k.command) << k.key << " with " << k.shift;
  }
}

// The comma is read as the decimal point, so "1,5e2%" is 150 per cent and gives 1.5. One percent
// sign at the end is accepted, but not two, and not one without a number. Infinity, NaN and
// numbers too large for a double give no value. The range isn't limited here: "-20" gives -0.2.
TEST(ZoomText, ReadsPerCentWithCommaAndPercentSign) {
  struct TextCase {
    const char* text;
    std::optional<double> zoom;
  };
  for (const TextCase& k : {TextCase{"150", 1.5}, TextCase{"150%", 1.5}, TextCase{"1,5e2", 1.5},
                            TextCase{"1,5e2%", 1.5}, TextCase{"5", 0.05}, TextCase{"-20", -0.2},
                            TextCase{"abc", std::nullopt}, TextCase{"", std::nullopt},
                            TextCase{"%", std::nullopt}, TextCase{"150%%", std::nullopt},
                            TextCase{"1 50", std::nullopt}, TextCase{"inf", std::nullopt},
                            TextCase{"nan", std::nullopt}, TextCase{"1e999", std::nullopt}}) {
    const std::optional<double> zoom = ZoomFromText(k.text);
    // Compares the optionals exactly: no value equals only no value, and a number must match to
    // the last bit.
    EXPECT_EQ(zoom, k.zoom) << k.text;
  }
}

}  // namespace
}  // namespace kavrino
