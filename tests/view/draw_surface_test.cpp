// The drawing on the GL surface of the backend under test: the same pixels as the off-screen
// drawing (so both builds draw alike), and picking with the real pointer.
#include <GL/gl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "files/type_icons.h"
#include "model/common_variables.h"
#include "tests/support/indirect_gl.h"
#include "tests/ui/support/ui_test.h"
#include "tests/view/draw_test_support.h"
#include "tests/view/gl_driver.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/glx_context.h"
#include "view/screen_to_world.h"
#include "view/view_transform.h"

// Xlib last: its macros clash with the headers above.
#include <X11/Xlib.h>

namespace kavrino::ui::testing {
namespace {

constexpr int kWidth = 320, kHeight = 240;

using Frame = std::vector<std::uint8_t>;

Frame ReadFrame() {
  Frame pixels(std::size_t(kWidth) * kHeight * 4);
  // The rows come bottom up from the context that is current, so the caller must have made the
  // right one current.
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// What the X server shows of the surface, as ImageMagick reads it, in ReadFrame's order
// (rows bottom up, RGBA).
Frame ScreenFrame(const TControl& surface) {
  const TPoint at = surface.ClientToScreen({0, 0});
  const std::string command = "import -window root -crop " + std::to_string(kWidth) + "x" +
                              std::to_string(kHeight) + "+" + std::to_string(at.X) + "+" +
                              std::to_string(at.Y) + " -depth 8 rgba:- 2>/dev/null";
  Frame topDown(std::size_t(kWidth) * kHeight * 4);
  std::size_t read = 0;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    read = fread(topDown.data(), 1, topDown.size(), pipe);
    pclose(pipe);
  }
  // A missing command or a short read gives an empty frame, which the caller's size check turns
  // into a failure.
  if (read != topDown.size()) return {};
  Frame pixels(topDown.size());
  // The command delivers the top row first, so row 0 of the result is copied from row 239.
  const std::size_t row = std::size_t(kWidth) * 4;
  for (int y = 0; y < kHeight; ++y)
    std::copy_n(&topDown[(kHeight - 1 - y) * row], row, &pixels[y * row]);
  return pixels;
}

// The count of pixels whose colour differs.
std::size_t Differing(const Frame& a, const Frame& b) {
  std::size_t differing = 0;
  // Three bytes of the four are compared, so alpha does not count. The loop stops at the shorter
  // frame and finds no difference in an empty one, so sizes have to be checked first.
  for (std::size_t k = 0; k + 3 < a.size() && k + 3 < b.size(); k += 4)
    differing += !std::equal(&a[k], &a[k + 3], &b[k]);
  return differing;
}

// Builds a small network and a window whose paint handler draws it and keeps the pixels, and whose
// press handler picks from it. The tests act on the window and read drawn, picked and presses.
class DrawSurfaceTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (!user().Real()) GTEST_SKIP() << "drawing needs a display";
    KeepOpenGLDriverLoaded();
    FillDrawingDictionaries();
    UseRepositoryIcons();
    LoadTypeIcons();
    BuildFontTexture(GLFont());
    NetworkBuilder net(ws);
    a = net.Object("Alpha", NetworkBuilder::kProtein, -80, 40);
    b = net.Object("Beta", NetworkBuilder::kGene, 60, -30);
    b->Prop->Marked = true;
    const TVertex i = net.Interaction({a, b});
    i->Prop->X = -10;
    i->Prop->Y = 5;
    TEdgeProperty& p = *i->Incidents[1].Edge->Prop;
    p.Color = {1, 0.5f, 0};
    p.Direction = 1;
    p.Style = 0xFE10;
    net.Install();
    ws.SelectVertex(a);
    SetCurrentWorkSpace(&ws);
    SetViewSize(kWidth, kHeight);
    InstallPickingHooks(WorkSpaceHooks);

    form = NewForm(kWidth + 40, kHeight + 40);
    surface = New<TGLSurface>(form.get(), "OpenGLControl");
    surface->SetBounds(0, 0, kWidth, kHeight);
    surface->SetParent(form.get());
    surface->OnPaint = [this](TComponent&) {
      ASSERT_TRUE(surface->MakeCurrent());
      // The scene needs a current context, so it is set up in the first paint and not in SetUp;
      // built keeps later paints from repeating it.
      if (!built) InitGLScene(DrawContext);
      built = true;
      RedrawGraph(&ws, kWidth, kHeight);
      // Read before the swap, after which the contents of the back buffer are undefined.
      drawn = ReadFrame();
      surface->SwapBuffers();
    };
    surface->OnMouseDown = [this](TComponent&, TMouseButton, TShiftState, int x, int y) {
      ASSERT_TRUE(surface->MakeCurrent());
      RedrawGraph(&ws, kWidth, kHeight);
      picked = ws.VertexAt(x, y);
      // Counted last, so a test that waits for presses finds picked already set.
      ++presses;
    };
  }
  void TearDown() override {
    // TearDown also runs for a skipped test, where built is false and surface still null. The
    // scene is freed with its own context current, before the form goes.
    if (built && surface->MakeCurrent()) FreeGLScene(DrawContext);
    form.reset();
    // The current workspace is shared state that points at ws, so it is cleared before ws is
    // destroyed.
    SetCurrentWorkSpace(nullptr);
    SetViewSize(670, 510);
    ws.FreeGraph();
    WorkSpaceHooks = {};
  }

  // The same network drawn into a framebuffer of an off-screen context.
  Frame OffscreenFrame() {
    std::string error;
    const auto context = TGlxOffscreen::Create(error);
    EXPECT_TRUE(context) << error;
    // An ASSERT cannot stand in a function that returns a value; the empty frame makes the
    // caller's size check fail instead.
    if (!context) return {};
    TDrawContext dc;
    InitGLScene(dc);
    Frame pixels;
    {
      // The inner block destroys the framebuffer while its context still exists.
      const TFramebuffer fb(kWidth, kHeight);
      DrawGraph(ws, dc, CentredScene(kWidth, kHeight));
      pixels = ReadFrame();
    }
    FreeGLScene(dc);
    return pixels;
  }

  TWorkSpace ws;
  TVertex a = nullptr, b = nullptr;
  std::unique_ptr<TForm> form;
  TGLSurface* surface = nullptr;
  bool built = false;
  Frame drawn;
  TVertex picked = nullptr;
  int presses = 0;
};

TEST_F(DrawSurfaceTest, TheWindowShowsTheOffscreenPixels) {
  user().Show(*form);
  ASSERT_TRUE(WaitUntil([&] { return !drawn.empty(); }));
  const Frame window = drawn;
  Settle();
  const Frame screen = ScreenFrame(*surface);
  const Frame offscreen = OffscreenFrame();
  ASSERT_EQ(window.size(), offscreen.size());
  ASSERT_EQ(screen.size(), offscreen.size());
  EXPECT_EQ(Differing(window, offscreen), 0u);
  EXPECT_EQ(Differing(screen, offscreen), 0u);
  // Two blank frames would also agree, so more than 2000 of the 76800 pixels must be other than
  // black.
  std::size_t ink = 0;
  for (std::size_t k = 0; k < window.size(); k += 4)
    ink += window[k] || window[k + 1] || window[k + 2];
  EXPECT_GT(ink, 2000u);
}

// Beta lies at 60, -30 from the centre with y pointing up, so its centre is pixel 220, 150 and the
// first press lands at 240, 150.
TEST_F(DrawSurfaceTest, AClickPicksTheVertexUnderThePointer) {
  user().Show(*form);
  ASSERT_TRUE(WaitUntil([&] { return !drawn.empty(); }));
  // Beta is marked: its 48-pixel icon reaches 20 pixels right of its centre.
  user().Press(*surface, {kWidth / 2 + 60 + 20, kHeight / 2 + 30});
  ASSERT_TRUE(WaitUntil([&] { return presses == 1; }));
  user().Release(*surface, {kWidth / 2 + 60 + 20, kHeight / 2 + 30});
  EXPECT_EQ(picked, b);
  user().Press(*surface, {kWidth / 2 + 120, kHeight / 2 + 100});
  ASSERT_TRUE(WaitUntil([&] { return presses == 2; }));
  user().Release(*surface, {kWidth / 2 + 120, kHeight / 2 + 100});
  EXPECT_EQ(picked, nullptr);
  Settle();
}

// X errors around GLX while the widget set's own X error handler is installed (GTK's ends the
// program): each becomes a reported failure, and the window goes on drawing.
class GlxErrorTest : public DrawSurfaceTest {
 protected:
  void TearDown() override {
    if (display) XCloseDisplay(display);
    DrawSurfaceTest::TearDown();
  }
  ::testing::AssertionResult StillDraws() {
    // Forgetting the last frame makes the wait below depend on a new paint.
    drawn.clear();
    user().Show(*form);
    surface->Invalidate();
    if (!WaitUntil([&] { return !drawn.empty(); })) return ::testing::AssertionFailure();
    return ::testing::AssertionSuccess();
  }
  // The test's own connection is opened when the fixture is constructed, so before SetUp, and is
  // null without a display.
  Display* display = XOpenDisplay(nullptr);
};

TEST_F(GlxErrorTest, AContextForAWindowThatIsGoneFails) {
  ASSERT_NE(display, nullptr);
  std::string error;
  EXPECT_EQ(TGlxContext::Create(display, 0x3ffffff, error), nullptr);
  EXPECT_THAT(error, ::testing::StartsWith("the window does not exist (X error BadWindow"));
  EXPECT_TRUE(StillDraws());
}

TEST_F(GlxErrorTest, MakingAContextCurrentOnADestroyedWindowFails) {
  ASSERT_NE(display, nullptr);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 20, 20, 0, 0, 0);
  std::string error;
  auto context = TGlxContext::Create(display, window, error);
  ASSERT_NE(context, nullptr) << error;
  // The window goes after the context was made for it, so the creation succeeds and the failure
  // falls to MakeCurrent.
  XDestroyWindow(display, window);
  EXPECT_FALSE(context->MakeCurrent(error));
  EXPECT_THAT(error, ::testing::HasSubstr("X error Bad"));
  EXPECT_FALSE(GLContextCurrent());
  // The context is released while its display is still open; TearDown closes that later.
  context.reset();
  EXPECT_TRUE(StillDraws());
}

TEST_F(GlxErrorTest, AnOffscreenContextTheServerRefusesFails) {
  std::string error;
  {
    // The guard ends with its block, so it covers the creation and not the window's own drawing
    // below.
    const kavrino::testing::IndirectGL indirect;
    EXPECT_EQ(TGlxOffscreen::Create(error), nullptr);
  }
  EXPECT_THAT(error, ::testing::HasSubstr("(X error Bad"));
  EXPECT_TRUE(StillDraws());
}

}  // namespace
}  // namespace kavrino::ui::testing
