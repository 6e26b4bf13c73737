/*
 * Gives drawing tests an off-screen OpenGL context, a small set of types and icons, and ways to
 * read the result back. SetUp creates the context first, then fills the global dictionaries and
 * settings, loads icons and font, and builds the scene in dc; Frame draws ws, and the pixel
 * readers look at what the framebuffer then holds. EndDrawing takes it all down and resets the
 * globals, so that one test does not affect the next.
 */
#include "tests/view/draw_test_support.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "files/type_icons.h"
#include "model/common_variables.h"
#include "tests/view/gl_driver.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/screen_to_world.h"
#include "view/view_transform.h"

namespace kavrino {

void FillDrawingDictionaries() {
  TDictionaries& d = Dictionaries();
  d.EntityIds.Add("1"), d.EntityNames.Add("Protein", 1);
  d.EntityIds.Add("2"), d.EntityNames.Add("Gene", 2);
  d.InteractionEntityId = NetworkBuilder::kInteraction;
}

void UseRepositoryIcons() {
  Settings().ImagePath = std::string(KAVRINO_SOURCE_DIR) + "/data/Pic";
}

void StartDrawing(std::unique_ptr<TGlxOffscreen>& context,
                  std::unique_ptr<TFramebuffer>& framebuffer, int width, int height) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  KeepOpenGLDriverLoaded();
  std::string error;
  context = TGlxOffscreen::Create(error);
  ASSERT_TRUE(context) << "no off-screen OpenGL: " << error;
  framebuffer = std::make_unique<TFramebuffer>(width, height);
  ASSERT_EQ(framebuffer->Status(), 0x8CD5u);
}

void EndDrawing(TDrawContext& dc, std::unique_ptr<TGlxOffscreen>& context,
                std::unique_ptr<TFramebuffer>& framebuffer) {
  // The context is null after a skip or a failed Create, and then there is nothing to free.
  // Otherwise it goes last, since the scene and the framebuffer need it current while they are
  // released.
  if (context) {
    FreeGLScene(dc);
    framebuffer.reset();
    context.reset();
  }
  SetCurrentWorkSpace(nullptr);
  ShowNames() = ShowScore() = true;
  Settings() = {};
  SetViewSize(670, 510);
}

void DrawTest::SetUp() {
  WorkSpaceTest::SetUp();
  StartDrawing(context, framebuffer, kWidth, kHeight);
  // GTEST_SKIP and ASSERT leave only StartDrawing, so without this return the OpenGL calls below
  // would run without a context.
  if (IsSkipped() || HasFatalFailure()) return;
  FillDrawingDictionaries();
  UseRepositoryIcons();
  LoadTypeIcons();
  BuildFontTexture(GLFont());
  InitGLScene(dc);
  SetCurrentWorkSpace(&ws);
  SetViewSize(kWidth, kHeight);
  InstallPickingHooks(WorkSpaceHooks);
  ShowNames() = ShowScore() = true;
}

void DrawTest::TearDown() {
  EndDrawing(dc, context, framebuffer);
  WorkSpaceTest::TearDown();
}

void DrawTest::Frame() {
  glViewport(0, 0, kWidth, kHeight);
  DrawGraph(ws, dc, CentredScene(kWidth, kHeight));
  glFinish();
}

Rgb DrawTest::Pixel(int x, int y) const {
  std::array<std::uint8_t, 4> rgba{};
  // OpenGL counts rows from the bottom: window row 0 is row 239 here.
  glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return {rgba[0], rgba[1], rgba[2]};
}

std::array<int, 2> DrawTest::WindowPoint(double x, double y) {
  // Floor, unlike a plain cast, also rounds down left of or above the view: x = -160.5 gives
  // column -1, not 0.
  return {int(std::floor(x + kWidth / 2.0)), int(std::floor(kHeight / 2.0 - y))};
}

Rgb DrawTest::ScenePixel(double x, double y) const {
  const auto [wx, wy] = WindowPoint(x, y);
  return Pixel(wx, wy);
}

int DrawTest::InkIn(int left, int top, int right, int bottom) const {
  std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const TGLColor4& b = Settings().BackgroundColor;
  const Rgb background{std::uint8_t(std::lround(b.R * 255)), std::uint8_t(std::lround(b.G * 255)),
                       std::uint8_t(std::lround(b.B * 255))};
  int ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // The index is not range-checked, so the rectangle must lie within the frame; right and
      // bottom are exclusive.
      const std::uint8_t* p = &rgba[(std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 4];
      if (Rgb{p[0], p[1], p[2]} != background) ++ink;
    }
  }
  return ink;
}

}  // namespace kavrino
