/*
 * Supplies the corner points of arrow heads and the size and texture box of font glyphs as plain
 * numbers for the drawing code.
 */
#include "view/scene_shapes.h"

#include <algorithm>

namespace kavrino {

const THeadOutline& HeadOutline(std::uint8_t type) {
  constexpr float d = 16.0f / 3.0f;
  static const THeadOutline outlines[] = {
      {THeadJoin::Fan, {{16, 0}, {-3, 5}, {0, 0}, {-3, -5}}},
      {THeadJoin::Strip, {{-3, 5}, {16, 0}, {-3, -5}}},
      {THeadJoin::Quad, {{-2, 8}, {-2, -8}, {2, -8}, {2, 8}}},
      {THeadJoin::Quad, {{0, d}, {-d, 0}, {0, -d}, {d, 0}}},
  };
  // The type is not checked, so callers must pass 0 to 3. The table is static, so the reference
  // stays valid.
  return outlines[type];
}

// Texel centres: half a texel in from the glyph's box on every side.
TGlyphQuad GlyphQuad(const TAtlasRect& r) {
  const float W = float(std::max(FontAtlas.Width, 1)), H = float(std::max(FontAtlas.Height, 1));
  const float l = float(r.Left), t = float(r.Top), rt = float(r.Right), b = float(r.Bottom);
  // Atlas rows count down from the top but t counts up: with H = 256, a Top of 0 gives T0 = 255.5
  // / 256.
  return {
      rt - l, t - b, (l + 0.5f) / W, (H - (t + 0.5f)) / H, (rt - 0.5f) / W, (H - (b - 0.5f)) / H};
}

}  // namespace kavrino
