#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/network_builder.h"
#include "view/draw_context.h"
#include "view/framebuffer.h"
#include "view/glx_offscreen.h"

namespace kavrino {

/// Red, green, blue of one pixel.
using Rgb = std::array<std::uint8_t, 3>;

/// Object types 1 Protein and 2 Gene besides interactions (6), and the icons of data/Pic.
void FillDrawingDictionaries();
/// The icons of the repository's data/Pic folder.
void UseRepositoryIcons();

/// Makes an off-screen context current with a width x height framebuffer bound. The calling
/// test is skipped without a display and fails without a context (check IsSkipped and
/// HasFatalFailure after the call).
void StartDrawing(std::unique_ptr<TGlxOffscreen>& context,
                  std::unique_ptr<TFramebuffer>& framebuffer, int width, int height);
/// Frees dc's scene, the framebuffer and the context, and puts back the globals the drawing
/// tests change.
void EndDrawing(TDrawContext& dc, std::unique_ptr<TGlxOffscreen>& context,
                std::unique_ptr<TFramebuffer>& framebuffer);

/// Draws into an off-screen framebuffer of kWidth x kHeight with the scene built, the font
/// atlas and the icons of data/Pic, and the view at scale 1, zoom 1 and no offset, so that
/// world and scene coordinates agree. Skips without a display.
class DrawTest : public WorkSpaceTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override;
  void TearDown() override;

  /// Draws ws into the framebuffer as the view does.
  void Frame();
  /// The pixel at a window point (y down) of the last frame.
  Rgb Pixel(int x, int y) const;
  /// The pixel under a scene point.
  Rgb ScenePixel(double x, double y) const;
  /// The window point whose pixel centre lies nearest a scene point.
  static std::array<int, 2> WindowPoint(double x, double y);
  /// Pixels of the last frame inside the window rectangle that differ from the background.
  int InkIn(int left, int top, int right, int bottom) const;

  std::unique_ptr<TGlxOffscreen> context;
  std::unique_ptr<TFramebuffer> framebuffer;
  TDrawContext dc;
};

}  // namespace kavrino
