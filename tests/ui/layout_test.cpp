/*
 * Works out where a parent puts its children through alignment, anchors and a group box's frame,
 * without showing a form. NativeResized and NativeMoveBy play the part of the platform reporting a
 * resize or a splitter drag. Rectangles are written as left, top, width, height. An aligned child
 * keeps one of the sizes it was given and the layout replaces the rest: the top panel keeps its
 * height of 30, but its width of 10 becomes 600.
 */
#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/panel.h"
#include "ui/splitter.h"
#include "ui/status_bar.h"

namespace kavrino::ui {
namespace {

TEST(Layout, AlignedChildrenShareTheClientAreaInOrder) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 600, 400);
  auto* status = New<TStatusBar>(&form, "StatusBar");
  status->SetParent(&form);
  auto* top = New<TPanel>(&form, "Top");
  top->SetBounds(0, 0, 10, 30);
  top->SetAlign(TAlign::Top);
  top->SetParent(&form);
  auto* left = New<TPanel>(&form, "TreePanel");
  left->SetBounds(0, 0, 171, 10);
  left->SetAlign(TAlign::Left);
  left->SetParent(&form);
  auto* splitter = New<TSplitter>(&form, "Splitter1");
  splitter->SetBounds(0, 0, 5, 10);
  splitter->SetAlign(TAlign::Left);
  splitter->SetParent(&form);
  auto* client = New<TPanel>(&form, "DrawPanel");
  client->SetAlign(TAlign::Client);
  client->SetBorderSpacing(2);
  client->SetParent(&form);
  // The status bar takes its 23 pixels from the bottom: 400 - 23 = 377. The top panel's 30 then
  // leave 347 for the middle.
  EXPECT_EQ(status->BoundsRect(), (TRect{0, 377, 600, 23}));
  EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 600, 30}));
  EXPECT_EQ(left->BoundsRect(), (TRect{0, 30, 171, 347}));
  EXPECT_EQ(splitter->BoundsRect(), (TRect{171, 30, 5, 347}));
  // The room left starts at 171 + 5 = 176. A spacing of 2 on every side gives left 178, top 32,
  // width 600 - 176 - 4 = 420 and height 347 - 4 = 343.
  EXPECT_EQ(client->BoundsRect(), (TRect{178, 32, 420, 343}));

  splitter->NativeMoveBy(29);
  EXPECT_EQ(left->Width(), 200);
  // The panel grows to 171 + 29 = 200, and the client follows at 200 + 5 + 2.
  EXPECT_EQ(client->Left(), 207);
  // A drag far past the edge stops at MinSize and does not make the width negative.
  splitter->NativeMoveBy(-1000);
  EXPECT_EQ(left->Width(), splitter->MinSize());

  form.NativeResized(800, 500);
  EXPECT_EQ(status->BoundsRect(), (TRect{0, 477, 800, 23}));
  EXPECT_EQ(client->Width(), 800 - client->Left() - 2);
}

TEST(Layout, AnchoredChildrenFollowTheRightAndBottomEdges) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* ok = New<TPanel>(&form, "ButtonOK");
  ok->SetBounds(300, 250, 80, 30);
  ok->SetAnchors(akRight | akBottom);
  ok->SetParent(&form);
  auto* wide = New<TPanel>(&form, "Wide");
  wide->SetBounds(10, 10, 380, 200);
  wide->SetAnchors(akLeft | akTop | akRight | akBottom);
  wide->SetParent(&form);
  form.NativeResized(500, 350);
  // The form grew by 100 and 50. Anchored right and bottom alone, the panel moves by that much and
  // keeps its size; the one anchored on all four sides grows instead.
  EXPECT_EQ(ok->BoundsRect(), (TRect{400, 300, 80, 30}));
  EXPECT_EQ(wide->BoundsRect(), (TRect{10, 10, 480, 250}));
}

TEST(Layout, AGroupBoxPlacesChildrenBelowItsTitle) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* group = New<TGroupBox>(&form, "GroupBoxProxy");
  group->SetBounds(10, 10, 200, 100);
  group->SetParent(&form);
  auto* inner = New<TPanel>(&form, "Inner");
  inner->SetAlign(TAlign::Client);
  inner->SetParent(group);
  EXPECT_EQ(inner->BoundsRect(), (TRect{0, 0, 188, 74}));
  // The group box is at (10, 10), and its frame takes 6 pixels on the left and 20 at the top. With
  // 6 more at the right and bottom, 200 by 100 leaves 188 by 74.
  EXPECT_EQ(inner->ClientToScreen({0, 0}), (TPoint{16, 30}));
}

TEST(Layout, HiddenAlignedChildrenTakeNoRoom) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* top = New<TPanel>(&form, "Top");
  top->SetBounds(0, 0, 10, 50);
  top->SetAlign(TAlign::Top);
  top->SetParent(&form);
  auto* client = New<TPanel>(&form, "Client");
  client->SetAlign(TAlign::Client);
  client->SetParent(&form);
  top->Hide();
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 400, 300}));
  top->Show();
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 50, 400, 250}));
}

}  // namespace
}  // namespace kavrino::ui
