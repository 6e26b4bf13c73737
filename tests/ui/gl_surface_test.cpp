/*
 * Drives a TGLSurface on a form with simulated mouse input, and draws with GL inside its paint
 * handler. The fixture's handlers fill shared counters. A test shows the form, acts through
 * user(), then waits on those counters, because events need not have arrived when the call
 * returns. Settle() after the wait gives a surplus event time to show up before the final counts
 * are compared. The GL tests skip when there is no real display.
 */
#include "ui/gl_surface.h"

#include <GL/gl.h>

#include <array>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

struct Press {
  TMouseButton Button;
  TShiftState Shift;
};

class GLSurfaceTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(400, 300);
    surface = New<TGLSurface>(form.get(), "OpenGLControl");
    // Covers a 200 by 200 corner of the 400 by 300 form, so x = 300 is outside the surface but
    // still over the form.
    surface->SetBounds(0, 0, 200, 200);
    surface->SetParent(form.get());
    surface->OnMouseDown = [this](TComponent&, TMouseButton b, TShiftState s, int, int) {
      downs.push_back({b, s});
    };
    surface->OnMouseUp = [this](TComponent&, TMouseButton, TShiftState, int, int) { ++ups; };
    surface->OnMouseLeave = [this](TComponent&) { ++leaves; };
    surface->OnDblClick = [this](TComponent&) { ++doubleClicks; };
  }
  std::unique_ptr<TForm> form;
  TGLSurface* surface = nullptr;
  std::vector<Press> downs;
  int ups = 0, leaves = 0, doubleClicks = 0;
};

TEST_F(GLSurfaceTest, ADoubleClickArrivesAsOnePressWithTheDoubleFlag) {
  user().Show(*form);
  user().DoubleClick(*surface, {100, 100});
  // The second release ends the gesture, so both presses are in downs by then.
  ASSERT_TRUE(WaitUntil([&] { return ups == 2; }));
  Settle();
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].Button, TMouseButton::Left);
  EXPECT_FALSE(downs[0].Shift & ssDouble);
  EXPECT_TRUE(downs[1].Shift & ssDouble);
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(GLSurfaceTest, LeavingDuringADragIsReportedOnce) {
  user().Show(*form);
  user().MoveTo(*surface, {100, 100});
  user().Press(*surface, {100, 100});
  user().MoveTo(*surface, {150, 120});
  // The button is still held here. The next move stays outside and must not count as a second
  // leave, and the release out there must still reach the surface.
  user().MoveTo(*surface, {300, 120});
  ASSERT_TRUE(WaitUntil([&] { return leaves == 1; }));
  user().MoveTo(*surface, {320, 140});
  user().Release(*surface, {320, 140});
  ASSERT_TRUE(WaitUntil([&] { return ups == 1; }));
  Settle();
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(downs.size(), 1u);
}

TEST_F(GLSurfaceTest, TheRightButtonAndTheWheelArriveAsSuch) {
  int wheelUps = 0, wheelDowns = 0;
  surface->OnMouseWheelUp = [&](TComponent&, TShiftState, TPoint) { ++wheelUps; };
  surface->OnMouseWheelDown = [&](TComponent&, TShiftState, TPoint) { ++wheelDowns; };
  user().Show(*form);
  user().RightClick(*surface, {100, 100});
  ASSERT_TRUE(WaitUntil([&] { return ups == 1; }));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].Button, TMouseButton::Right);
  user().Wheel(*surface, {100, 100}, true);
  user().Wheel(*surface, {100, 100}, true);
  user().Wheel(*surface, {100, 100}, false);
  // The two turns passed as true count as down, the one passed as false as up.
  ASSERT_TRUE(WaitUntil([&] { return wheelDowns == 2 && wheelUps == 1; }));
  Settle();
  EXPECT_EQ(wheelDowns, 2);
  EXPECT_EQ(wheelUps, 1);
}

TEST_F(GLSurfaceTest, AClearedFrameShowsTheClearColour) {
  if (!user().Real()) {
    EXPECT_FALSE(surface->MakeCurrent());
    GTEST_SKIP() << "no GL without a display";
  }
  std::array<unsigned char, 4> read{};
  int paints = 0;
  surface->OnPaint = [&](TComponent&) {
    // A failed ASSERT leaves just this lambda. paints then stays 0, and the wait below is what
    // stops the test.
    ASSERT_TRUE(surface->MakeCurrent());
    glViewport(0, 0, surface->Width(), surface->Height());
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Read before SwapBuffers, since GL leaves the back buffer undefined after a swap.
    glReadPixels(100, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    surface->SwapBuffers();
    glFinish();
    ++paints;
  };
  user().Show(*form);
  ASSERT_TRUE(WaitUntil([&] { return paints > 0; }));
  EXPECT_EQ(read, (std::array<unsigned char, 4>{255, 0, 255, 255}));
  Settle();
  // This value is the same with red or blue in the low byte, so it does not check the channel
  // order.
  EXPECT_EQ(user().ColorAt(*surface, {100, 100}), TColor(0xFF00FF));  // magenta
}

TEST_F(GLSurfaceTest, TheFrameHasTheExportsColourAndADepthBuffer) {
  if (!user().Real()) GTEST_SKIP() << "no GL without a display";
  std::array<GLint, 4> bits{};
  GLboolean doubleBuffered = GL_FALSE;
  surface->OnPaint = [&](TComponent&) {
    ASSERT_TRUE(surface->MakeCurrent());
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_GREEN_BITS, &bits[1]);
    glGetIntegerv(GL_BLUE_BITS, &bits[2]);
    glGetIntegerv(GL_DEPTH_BITS, &bits[3]);
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
  };
  user().Show(*form);
  // bits starts as zeros, so a non-zero entry shows that the paint handler has run.
  ASSERT_TRUE(WaitUntil([&] { return bits[3] != 0 || bits[0] != 0; }));
  EXPECT_EQ(bits, (std::array<GLint, 4>{8, 8, 8, 24}));
  EXPECT_TRUE(doubleBuffered);
}

}  // namespace
}  // namespace kavrino::ui::testing
