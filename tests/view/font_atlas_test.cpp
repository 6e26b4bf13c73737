/*
 * Checks the texture that holds the label characters: its size, the layout of the characters,
 * their colours and their widths. Each test builds the atlas for one or more fonts with
 * BuildFontTexture and then examines the global FontAtlas together with FontWidths, FontLineHeight
 * and GLTextWidth. Every build replaces the results of the one before. Entry 0 of the rectangles
 * and widths is the space, so a character's index is its code less 32.
 */
#include "view/font_atlas.h"

#include <gtest/gtest.h>

#include "model/common_variables.h"

namespace kavrino {
namespace {

class FontAtlasTest : public ::testing::Test {
 protected:
  static TLabelFont Font(std::int32_t size, std::uint8_t style = 0) {
    TLabelFont font;
    font.Size = size;
    font.Style = style;
    return font;
  }
  // The atlas pixel at a top-down point, blue, green, red.
  static std::array<std::uint8_t, 3> At(std::int32_t x, std::int32_t y) {
    // The rows are stored bottom-up with four bytes per pixel, so the top row comes last.
    const std::uint8_t* p =
        &FontAtlas.Pixels[(std::size_t(FontAtlas.Height - 1 - y) * FontAtlas.Width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

TEST_F(FontAtlasTest, FourteenPointsAndMoreGetTheLargerAtlas) {
  // Size 8 after size 14 shows that the atlas also shrinks again when the font gets smaller.
  for (const auto& [size, side] : {std::pair{13, 256}, std::pair{14, 512}, std::pair{8, 256}}) {
    BuildFontTexture(Font(size));
    EXPECT_EQ(FontAtlas.Width, side) << size;
    EXPECT_EQ(FontAtlas.Height, side) << size;
    EXPECT_EQ(FontAtlas.Pixels.size(), std::size_t(side) * side * 4) << size;
    EXPECT_EQ(GLFontSize(), size);
  }
}

TEST_F(FontAtlasTest, CharactersRunInRowsOnePixelApart) {
  BuildFontTexture(Font(20));
  const std::int32_t h = FontLineHeight() - 1;
  ASSERT_GT(h, 10);
  EXPECT_EQ(FontAtlas.Rects[0].Left, 0);
  EXPECT_EQ(FontAtlas.Rects[0].Top, 0);
  int rows = 1;
  for (std::size_t i = 0; i < 95; ++i) {
    const TAtlasRect& r = FontAtlas.Rects[i];
    EXPECT_EQ(r.Right - r.Left, FontWidths()[i]) << i;
    EXPECT_EQ(r.Bottom - r.Top, h + 1) << i;
    if (i == 0) continue;
    const TAtlasRect& before = FontAtlas.Rects[i - 1];
    if (r.Top == before.Top) {
      EXPECT_EQ(r.Left, before.Right + 1) << i;
    } else {
      ++rows;
      // A rectangle is h + 1 high, so h + 2 leaves one empty pixel between rows. The last check of
      // this branch makes sure that a row ends only where the next character no longer fits.
      EXPECT_EQ(r.Top, before.Top + h + 2) << i;
      EXPECT_EQ(r.Left, 0) << i;
      EXPECT_GT(before.Right + 1 + FontWidths()[i], FontAtlas.Width) << i;
    }
  }
  EXPECT_GT(rows, 1);
}

TEST_F(FontAtlasTest, TheSpaceShowsOnlyTheBackground) {
  Settings().BackgroundColor = {0, 0, 1, 1};
  BuildFontTexture(Font(10));
  const TAtlasRect& space = FontAtlas.Rects[0];
  EXPECT_GT(space.Right, space.Left);
  for (std::int32_t y = space.Top; y < space.Bottom; ++y)
    for (std::int32_t x = space.Left; x < space.Right; ++x)
      ASSERT_EQ(At(x, y), (std::array<std::uint8_t, 3>{255, 0, 0})) << x << "," << y;
}

TEST_F(FontAtlasTest, GlyphsAreDrawnInTheLabelColour) {
  TLabelFont font = Font(12);
  // The label colour has red in its lowest byte, while At returns red last; hence the {0, 0, 255}
  // below. Only full red is counted, so pixels blended with the background do not add to it.
  font.Color = 0x0000FF;  // red
  BuildFontTexture(font);
  const TAtlasRect& m = FontAtlas.Rects['M' - 32];
  int red = 0;
  for (std::int32_t y = m.Top; y < m.Bottom; ++y)
    for (std::int32_t x = m.Left; x < m.Right; ++x)
      if (At(x, y) == std::array<std::uint8_t, 3>{0, 0, 255}) ++red;
  EXPECT_GT(red, 10);
  EXPECT_EQ(GLTextWidth("MM"), 2 * FontWidths()['M' - 32]);
}

TEST_F(FontAtlasTest, BoldIsWiderAndUnderlineInksTheSpace) {
  BuildFontTexture(Font(12));
  // Must be read before the bold font is built, because that build overwrites the widths.
  const std::int32_t plain = GLTextWidth("Kavrino");
  BuildFontTexture(Font(12, fsBold));
  EXPECT_GT(GLTextWidth("Kavrino"), plain);
  BuildFontTexture(Font(12, fsUnderline));
  const TAtlasRect& space = FontAtlas.Rects[0];
  bool inked = false;
  for (std::int32_t y = space.Top; y < space.Bottom; ++y)
    inked = inked || At(space.Left, y) != std::array<std::uint8_t, 3>{0, 0, 0};
  EXPECT_TRUE(inked);
}

TEST_F(FontAtlasTest, AnUnknownFamilyFallsBackToAnotherFont) {
  TLabelFont font = Font(10);
  font.Name = "No Such Family 12345";
  BuildFontTexture(font);
  // Which font steps in depends on the system, so only usable sizes are expected, not exact ones.
  EXPECT_GT(FontWidths()['A' - 32], 0);
  EXPECT_GT(FontLineHeight(), 5);
}

}  // namespace
}  // namespace kavrino
