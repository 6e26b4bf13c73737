#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kavrino {

class TFrameBatches;

/// The display lists and textures of the scene in one OpenGL context; the unsigned fields are
/// OpenGL names, 0 before InitGLScene. Each context draws with its own: the on-screen view with
/// DrawContext, a picture export with one of its own.
struct TDrawContext {
  std::uint32_t SelectMark = 0;        ///< square over a selected vertex, half size 19
  std::uint32_t SelectMarkMarked = 0;  ///< the same over a selected marked vertex, half size 27
  std::uint32_t ArrowLists = 0;        ///< first of 4: one arrow head per arrow type 0 to 3
  std::uint32_t FontTextureId = 0;     ///< the font atlas
  std::uint32_t GlyphLists = 0;        ///< first of 95: code c draws with GlyphLists + c - 32
  std::uint32_t IconLists = 0;         ///< first of n: the 32-pixel icon of each object type
  std::uint32_t BigIconLists = 0;      ///< first of n: the 48-pixel icon, for marked objects
  std::uint32_t InteractionIconList = 0;
  std::vector<std::uint32_t> IconTextures;  ///< n, in the order of EntityNames
  std::uint32_t InteractionTexture = 0;
  /// The icon images of IconTextures and InteractionTexture side by side, one 128 x 128 cell
  /// each (the interaction's last, in its cell's bottom-left corner), IconAtlasCells cells a
  /// side: the frame draws every icon from it in one go.
  std::uint32_t IconAtlas = 0;
  std::int32_t IconAtlasCells = 0;
  /// The vertex arrays of the frames drawn with this scene, kept between frames; FreeGLScene
  /// drops them.
  mutable std::shared_ptr<TFrameBatches> Batches;
};

/// The scene of the on-screen view.
extern TDrawContext DrawContext;

/// In the current context: sets the clear colour to BackgroundColor, enables depth testing,
/// line smoothing and back-face culling, and builds every list and texture of dc from
/// FontAtlas, TypeIconPixels and InteractionIconPixels (n = the number of TypeIconPixels).
/// Pixel arrays of the wrong size give textures without content. Calls KeepFrameMemory.
void InitGLScene(TDrawContext& dc);
/// In the context that built them: deletes every list and texture of dc (as many icons as it
/// built) and zeroes its fields.
void FreeGLScene(TDrawContext& dc);

}  // namespace kavrino
