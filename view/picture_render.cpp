/*
 * Draws a workspace in tiles and streams the pixels out band by band. RenderPicture settles the
 * tile size and the picture box and rejects bad sizes first, then makes an off-screen context and
 * draws inside its Trapped call. OpenGL counts rows upward while the receiver wants the top first,
 * so the bands run from the highest index down; for each, TBandReader reads its tiles side by side
 * into one buffer, and Finish flips the rows and makes them opaque. The GL helpers need that
 * context to be current.
 */
#include "view/picture_render.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/common_variables.h"
#include "model/log.h"
#include "model/workspace.h"
#include "view/draw_context.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/framebuffer.h"
#include "view/glx_offscreen.h"
#include "view/view_transform.h"

namespace kavrino {

namespace {

constexpr GLenum kFramebufferComplete = 0x8CD5;

// Rounded half to even; a side beyond any picture saturates instead of wrapping.
std::int64_t RoundHalfEven(float value) {
  // The limit lies below the largest int64, about 9.2e18, since converting a larger double is
  // undefined. NaN needs its own test, as clamp would let it through. 2.5 gives 2 and 3.5 gives 4.
  constexpr double kLimit = 1e18;
  const double rounded = std::nearbyint(double(value));
  if (std::isnan(rounded)) return 0;
  return std::int64_t(std::clamp(rounded, -kLimit, kLimit));
}

// The scene of its own context, freed while that context is still current.
class TSceneGuard {
 public:
  TSceneGuard() { InitGLScene(dc_); }
  ~TSceneGuard() { FreeGLScene(dc_); }
  TSceneGuard(const TSceneGuard&) = delete;
  TSceneGuard& operator=(const TSceneGuard&) = delete;
  const TDrawContext& Context() const { return dc_; }

 private:
  TDrawContext dc_;
};

// The lower limit decides: with 16384 for textures and 8192 for renderbuffers, a tile side of
// 16384 is refused. A query that fails leaves 0, and then no tile passes.
void CheckTileFits(std::int32_t w, std::int32_t h) {
  GLint texture = 0, renderbuffer = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(0x84E8 /* GL_MAX_RENDERBUFFER_SIZE */, &renderbuffer);
  const std::int32_t limit = std::min(texture, renderbuffer);
  if (w > limit || h > limit) {
    throw EPictureError("Tiles of " + std::to_string(w) + " x " + std::to_string(h) +
                        " pixels exceed the OpenGL limit of " + std::to_string(limit));
  }
}

void CheckFramebuffer(const TFramebuffer& fb) {
  const GLenum status = fb.Status();
  // An error still pending from earlier GL calls in this context counts here too, not just one
  // from making the framebuffer.
  const GLenum error = glGetError();
  if (status == kFramebufferComplete && error == GL_NO_ERROR) return;
  Log("Bad framebuffer");
  Log("Status - ", status);
  Log("Error - ", error);
  throw EPictureError("Bad framebuffer");
}

// Draws and reads the tiles of one band; the band's rows come out bottom row first.
class TBandReader {
 public:
  TBandReader(const TWorkSpace& ws, const TDrawContext& dc, const TPictureBox& box,
              std::int32_t width, std::int32_t w, std::int32_t h)
      : ws_(ws), dc_(dc), box_(box), width_(width), w_(w), h_(h) {}

  std::vector<std::uint8_t>& Read(std::int32_t band, std::int32_t rows) {
    pixels_.resize(std::size_t(width_) * std::size_t(rows) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // With the row length set to the whole picture's width, each tile's rows land a full picture
    // row apart, between those of its neighbours. For width 1000 and tiles of 512, tile 0 fills
    // bytes 0 to 2047 of each row and tile 1, cut to 488 columns, bytes 2048 to 3999.
    glPixelStorei(GL_PACK_ROW_LENGTH, width_);
    for (std::int32_t i = 0; i < TileCount(width_, w_); ++i) {
      Draw(i, band);
      const std::int32_t columns = std::min(w_, width_ - i * w_);
      glReadPixels(0, 0, columns, rows, GL_BGRA, GL_UNSIGNED_BYTE,
                   pixels_.data() + std::size_t(i) * std::size_t(w_) * 4);
      // Checked after each tile, so the message can name it; the error may come from Draw as well
      // as from the read.
      if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        const EPictureError e("OpenGL error " + std::to_string(error) + " reading tile " +
                              std::to_string(i) + ", " + std::to_string(band));
        Log("Exception on read from GL buffer");
        Log("EPictureError");
        Log(e.what());
        throw e;
      }
    }
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    return pixels_;
  }

 private:
  // Tile (i, j) shows the scene from the box's corner plus i tiles across and j tiles up.
  void Draw(std::int32_t i, std::int32_t j) {
    if (!ws_.Graph) {
      glClear(GL_COLOR_BUFFER_BIT);
      return;
    }
    // The box is relative to the pan offset, so the scaled offset is added back. With no offset,
    // Left -100 and w 512, tile 1 starts at 412.
    const TSceneRect scene{double(ws_.OffsetX) * ws_.Zoom + box_.Left + double(i) * w_,
                           double(ws_.OffsetY) * ws_.Zoom + box_.Bottom + double(j) * h_,
                           double(w_), double(h_)};
    DrawGraph(ws_, dc_, scene);
  }

  const TWorkSpace& ws_;
  const TDrawContext& dc_;
  const TPictureBox& box_;
  std::int32_t width_, w_, h_;
  std::vector<std::uint8_t> pixels_;
};

// Top row first, and opaque: the view on screen shows no alpha either.
void Finish(std::vector<std::uint8_t>& pixels, std::int32_t width, std::int32_t rows) {
  const std::size_t stride = std::size_t(width) * 4;
  // The two indices meet in the middle: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
  for (std::int32_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(top * stride),
                     pixels.begin() + std::ptrdiff_t((top + 1) * stride),
                     pixels.begin() + std::ptrdiff_t(bottom * stride));
  }
  for (std::size_t k = 3; k < pixels.size(); k += 4)
    pixels[k] = 255;
}

}  // namespace

TPictureBox PictureBoxOf(const TWorkSpace& ws) {
  const auto [minX, minY] = ScaleVector(ws, ws.MinX, ws.MinY);
  const auto [maxX, maxY] = ScaleVector(ws, ws.MaxX, ws.MaxY);
  TPictureBox box{minX - 24, minY - 24, maxX + 24, maxY + 24};
  if (ShowNames()) {
    float right = 0;
    const TGraph* g = ws.Graph.get();
    for (std::int32_t i = 0; g && i < g->VertexCount(); ++i) {
      const TVertex v = g->GetVertex(i);
      if (!v->Prop || IsInteraction(v)) continue;
      const float x = ScaleVector(ws, v->Prop->X, v->Prop->Y).first;
      right = std::max(right, float(RoundHalfEven(x) + GLTextWidth(v->Prop->Name)));
    }
    box.Bottom -= 2 + FontLineHeight();
    // The label ends are compared with the edge already moved out by 24: if that edge is at 124, a
    // label ending at 120 changes nothing and one ending at 150 moves it to 150.
    box.Right = std::max(box.Right, right);
  }
  box.Width = RoundHalfEven(box.Right - box.Left);
  box.Height = RoundHalfEven(box.Top - box.Bottom);
  return box;
}

// The upper bound keeps the doubling within 32 bits. 1000 gives 1024, and 1024 stays 1024.
std::int32_t TileSide(std::int32_t side) {
  if (side <= 0 || side > (1 << 30)) return 0;
  std::int32_t tile = 1;
  while (tile < side)
    tile *= 2;
  return tile;
}

// Adding the remainder's tile separately avoids the overflow that length + tile - 1 could run
// into. 1000 in tiles of 512 gives 2. The tile must not be 0.
std::int32_t TileCount(std::int32_t length, std::int32_t tile) {
  return length / tile + (length % tile != 0 ? 1 : 0);
}

void RenderPicture(const TWorkSpace& ws, const TPictureStart& start, const TPictureRows& rows) {
  const std::int32_t w = TileSide(ViewClientWidth), h = TileSide(ViewClientHeight);
  if (w == 0 || h == 0) throw EPictureError("The view has no size");
  const TPictureBox box = PictureBoxOf(ws);
  // Tested on the 64-bit sizes, before they are narrowed to 32 bits below.
  if (!(box.Width > 0 && box.Height > 0 && box.Width <= kMaxPictureSide &&
        box.Height <= kMaxPictureSide)) {
    throw EPictureError("A picture of " + std::to_string(box.Width) + " x " +
                        std::to_string(box.Height) + " pixels can not be made (at most " +
                        std::to_string(kMaxPictureSide) + " a side)");
  }
  const auto width = std::int32_t(box.Width), height = std::int32_t(box.Height);
  std::string error;
  const auto context = TGlxOffscreen::Create(error);
  if (!context) throw EPictureError("No off-screen OpenGL context: " + error);
  const std::string xError = context->Trapped([&] {
    CheckTileFits(w, h);
    // Declared before the framebuffer, so it goes after it; both go when this body ends, by return
    // or by exception, while the context still lives.
    const TSceneGuard scene;
    const TFramebuffer fb(w, h);
    CheckFramebuffer(fb);
    start(width, height);
    TBandReader reader(ws, scene.Context(), box, width, w, h);
    // The highest band holds the remainder: height 1300 with h 512 gives bands 2, 1 and 0 of 276,
    // 512 and 512 rows.
    for (std::int32_t band = TileCount(height, h) - 1; band >= 0; --band) {
      const std::int32_t count = std::min(h, height - band * h);
      std::vector<std::uint8_t>& pixels = reader.Read(band, count);
      Finish(pixels, width, count);
      // The next band reuses this buffer, so the receiver must take what it needs before it
      // returns.
      rows(pixels.data(), count);
    }
  });
  // The rows handed on may be wrong: the export must not keep them.
  if (!xError.empty()) throw EPictureError("The picture could not be drawn: " + xError);
}

}  // namespace kavrino
