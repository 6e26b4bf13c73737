#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "view/font_atlas.h"

namespace kavrino {

// The shapes the scene's display lists hold; the frame's vertex arrays place the same ones
// at each element.

/// How the corners of an arrow head join: a filled fan, an open line strip, a filled quad.
enum class THeadJoin { Fan, Strip, Quad };

/// An arrow head pointing along +x with its edge's midpoint at the origin.
struct THeadOutline {
  THeadJoin Join;
  std::vector<std::pair<float, float>> Corners;
};

/// The head of arrow type 0 to 3.
const THeadOutline& HeadOutline(std::uint8_t type);

/// The open head (a strip) draws solid lines of this width.
inline constexpr float kOpenHeadWidth = 2;

/// An icon's quad: its half size in pixels and its texel box (left, bottom, right, top, on
/// texel centres) in an image of Side x Side texels.
struct TIconBox {
  float Half, Side;
  float Box[4];
};
/// In each object type's 128 x 128 image: the normal icon in the bottom-right 32 x 32 and the
/// big one, for marked objects, in the top-left 48 x 48.
inline constexpr TIconBox kNormalIcon{16, 128, {96.5f, 0.5f, 127.5f, 31.5f}};
inline constexpr TIconBox kBigIcon{24, 128, {0.5f, 80.5f, 47.5f, 127.5f}};
/// In the interaction's 16 x 16 image: the top-left 11 x 11.
inline constexpr TIconBox kInteractionIcon{5, 16, {0.5f, 5.5f, 10.5f, 15.5f}};

/// Half sizes of the translucent square over a selected vertex, plain and marked, and how far
/// it lies towards the viewer from its vertex.
inline constexpr float kMarkHalf = 19, kMarkedMarkHalf = 27, kMarkLift = 20;

/// A glyph's quad: its size (the height negative, the quad hangs down) and its texture box
/// in the font atlas, s0/t0 at its top left and s1/t1 at its bottom right.
struct TGlyphQuad {
  float Width, Height;
  float S0, T0, S1, T1;
};
TGlyphQuad GlyphQuad(const TAtlasRect& r);

}  // namespace kavrino
