/*
 * Tests the OpenGL objects that `InitGLScene` builds for the object types and `FreeGLScene`
 * deletes, and the icons that frames draw with them. The names of the textures and display lists
 * are kept in the draw context `dc`, which the fixture provides. The scene takes its types from
 * the dictionaries when it is built, so a test that wants other types changes them with `UseTypes`
 * and then rebuilds the scene. Results are read back from OpenGL: whether a name is still alive,
 * the bytes of the atlas texture, or single pixels of a drawn frame.
 */
#include <GL/gl.h>

#include <string>
#include <vector>

#include "files/type_icons.h"
#include "model/common_variables.h"
#include "tests/view/draw_test_support.h"
#include "view/draw_graph.h"

namespace kavrino {
namespace {

using SceneTest = DrawTest;

// Replaces the dictionaries with types 1 to `count` and loads their images; a count of 0 leaves
// them empty. The scene itself is not touched, so the new types show only after `InitGLScene`.
void UseTypes(int count) {
  TDictionaries& d = Dictionaries();
  d.EntityIds.Clear();
  d.EntityNames.Clear();
  for (int i = 1; i <= count; ++i)
    d.EntityIds.Add(std::to_string(i)), d.EntityNames.Add("Type " + std::to_string(i), i);
  LoadTypeIcons();
}

TEST_F(SceneTest, EachObjectTypeGetsATextureAndTwoIconLists) {
  FreeGLScene(dc);
  UseTypes(12);
  InitGLScene(dc);
  ASSERT_EQ(dc.IconTextures.size(), 12u);
  EXPECT_TRUE(glIsTexture(dc.IconTextures[5]));
  EXPECT_TRUE(glIsList(dc.IconLists + 5));
  // Lists are addressed by a base name plus a type's position from 0, so offset 11 is the last of
  // twelve.
  EXPECT_TRUE(glIsList(dc.BigIconLists + 11));
  EXPECT_TRUE(glIsList(dc.InteractionIconList));
  EXPECT_TRUE(glIsList(dc.GlyphLists + 94));
}

TEST_F(SceneTest, FreeingDeletesExactlyWhatWasBuilt) {
  // The copy keeps the names of the old objects, to ask OpenGL about them once `dc` has been
  // freed.
  const TDrawContext built = dc;
  ASSERT_EQ(built.IconTextures.size(), 2u);
  // The dictionaries now hold five types while the scene was built for two. Freeing must go by
  // what `dc` holds, not by the current number of types.
  UseTypes(5);
  FreeGLScene(dc);
  for (const std::uint32_t list : {built.SelectMark, built.SelectMarkMarked, built.ArrowLists + 3,
                                   built.GlyphLists, built.GlyphLists + 94, built.IconLists + 1,
                                   built.BigIconLists + 1, built.InteractionIconList}) {
    EXPECT_FALSE(glIsList(list)) << list;
  }
  for (const std::uint32_t texture :
       {built.FontTextureId, built.IconTextures[0], built.IconTextures[1], built.InteractionTexture,
        built.IconAtlas}) {
    EXPECT_FALSE(glIsTexture(texture)) << texture;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  InitGLScene(dc);
  EXPECT_EQ(dc.IconTextures.size(), 5u);
}

// Five object types and the interaction take a 4 x 4 atlas of 128-pixel cells, row by row
// from the bottom, each image in its cell's bottom-left corner.
TEST_F(SceneTest, TheIconAtlasHoldsEveryIconImageInItsCell) {
  FreeGLScene(dc);
  UseTypes(5);
  InitGLScene(dc);
  ASSERT_EQ(dc.IconAtlasCells, 4);
  // Four cells of 128 pixels make a side of 512, at 4 bytes a pixel.
  constexpr std::size_t side = 512;
  std::vector<std::uint8_t> atlas(side * side * 4);
  glBindTexture(GL_TEXTURE_2D, dc.IconAtlas);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, atlas.data());
  // Reads `bytes` bytes from one pixel row of a cell. Row 15 of cell 5 lies in the second row and
  // column of cells: ((128 + 15) * 512 + 128) * 4 = byte 293376.
  const auto cellRow = [&](std::size_t cell, std::size_t row, std::size_t bytes) {
    const std::size_t at = ((128 * (cell / 4) + row) * side + 128 * (cell % 4)) * 4;
    return std::vector<std::uint8_t>(atlas.begin() + std::ptrdiff_t(at),
                                     atlas.begin() + std::ptrdiff_t(at + bytes));
  };
  for (std::size_t cell = 0; cell < 5; ++cell) {
    // A type image has 128 rows of 512 bytes; these are the first, one inside and the last.
    for (const std::size_t row : {0u, 40u, 127u}) {
      const auto* image = &TypeIconPixels()[cell][row * 512];
      EXPECT_EQ(cellRow(cell, row, 512), std::vector<std::uint8_t>(image, image + 512))
          << cell << ", " << row;
    }
  }
  // The interaction image is only 16 pixels wide and high: 64 bytes a row, with 15 as its last
  // row.
  for (const std::size_t row : {0u, 15u}) {
    const auto* image = &InteractionIconPixels()[row * 64];
    EXPECT_EQ(cellRow(5, row, 64), std::vector<std::uint8_t>(image, image + 64)) << row;
  }
  // Whatever no image covers must be zero: the row just above the small interaction image, and the
  // unused last cell.
  EXPECT_EQ(cellRow(5, 16, 512), std::vector<std::uint8_t>(512, 0));
  EXPECT_EQ(cellRow(15, 0, 512), std::vector<std::uint8_t>(512, 0));
}

TEST_F(SceneTest, WithoutObjectTypesOnlyTheInteractionIconExists) {
  FreeGLScene(dc);
  UseTypes(0);
  InitGLScene(dc);
  EXPECT_TRUE(dc.IconTextures.empty());
  EXPECT_TRUE(glIsList(dc.InteractionIconList));
  net.Interaction({});
  Frame();
  // Black is the background here, so any other colour shows that the interaction was drawn.
  EXPECT_NE(ScenePixel(0.5, 0.5), (Rgb{0, 0, 0}));
}

TEST_F(SceneTest, ATypeTheSceneWasBuiltWithoutGetsNoIcon) {
  // The scene was built for two types, so type 3 has no list in it. Drawing has to notice this and
  // skip the icon, leaving the background black, instead of calling a list past the end.
  Dictionaries().EntityIds.Add("3"), Dictionaries().EntityNames.Add("Later", 3);
  net.Object("x", 3, 0, 0);
  Frame();
  EXPECT_EQ(ScenePixel(0.5, 0.5), (Rgb{0, 0, 0}));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // A context that was never built holds no textures or lists at all; drawing with it must still
  // raise no OpenGL error.
  TDrawContext unbuilt;
  DrawGraph(ws, unbuilt, CentredScene(kWidth, kHeight));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A type without picture files shows the stand-in: white, crossed out in red.
TEST_F(SceneTest, TheIconsShowTheirCornerOfTheTypeImage) {
  FreeGLScene(dc);
  UseTypes(1);
  InitGLScene(dc);
  const TVertex v = net.Object("x", 1, 0, 0);
  // With names off, no label can cover the pixels that are sampled.
  ShowNames() = false;
  for (const bool marked : {false, true}) {
    v->Prop->Marked = marked;
    // The mark is written straight into the record, so the graph has to be told before the next
    // frame.
    ws.Graph->Touch();
    Frame();
    // The red strokes cross at the centre of the image, so that pixel is high in red and low in
    // green. Eight pixels to the right lies plain white.
    const Rgb centre = ScenePixel(0.5, 0.5);
    EXPECT_GT(centre[0], 200) << marked;
    EXPECT_LT(centre[1], 60) << marked;
    EXPECT_EQ(ScenePixel(8.5, 0.5), (Rgb{255, 255, 255})) << marked;
  }
}

}  // namespace
}  // namespace kavrino
