/*
 * Checks the conversions between hex text, GL components from 0 to 1 and packed colour numbers.
 * Text runs red, green, blue from the left while a packed number holds red in its low byte, so the
 * same colour reads reversed in the two forms.
 */
#include <gtest/gtest.h>

#include "model/colors.h"

namespace kavrino {
namespace {

struct HexCase {
  const char* text;
  bool ok;
};

TEST(HexToGLColor, ReadsThreeLeadingHexBytes) {
  const TGLColor3 orange{1, float(128.0 / 255.0), 0};
  const TGLColor3 untouched{0.1f, 0.2f, 0.3f};
  for (const HexCase& c :
       {HexCase{"FF8000", true}, HexCase{"ff8000", true}, HexCase{"FF800012", true},
        HexCase{"#FF8000", false}, HexCase{"FF80", false}, HexCase{"", false},
        HexCase{"FF80G0", false}, HexCase{"FF800", false}}) {
    SCOPED_TRACE(c.text);
    // Starts from a known value, so that a failed parse is seen to leave the output as it was.
    TGLColor3 color = untouched;
    EXPECT_EQ(HexToGLColor(c.text, color), c.ok);
    EXPECT_EQ(color, c.ok ? orange : untouched);
  }
}

TEST(GLColorToHex, MultipliesBy255AndRoundsHalfToEven) {
  EXPECT_EQ(GLColor3ToHex({1, 0.5f, 0}), "FF8000");  // 127.5 rounds to the even 128
  EXPECT_EQ(GLColor4ToHex({0, 0, 1, 0.3f}), "0000FF");
  EXPECT_EQ(GLColor3ToHex({0.2f, 0.4f, 0.6f}), "336699");
}

TEST(GLColorToHex, KeepsOutOfRangeComponentsWithinAByte) {
  EXPECT_EQ(GLColor3ToHex({2.0f, -1.0f, 1.0f}), "FF00FF");
}

TEST(ColorConversions, PutRedInTheLowByteAndBlueInTheThird) {
  EXPECT_EQ(GLColor4ToColor({0, 0, 1, 0.3f}), 0xFF0000u);
  EXPECT_EQ(GLColor3ToColor({1, 0.5f, 0}), 0x0080FFu);
  EXPECT_EQ(ColorToGL(0x0080FF), (TGLColor3{1, float(128.0 / 255.0), 0}));
  TGLColor3 out;
  ColorToGLColor3(0xFF0000, out);
  EXPECT_EQ(out, (TGLColor3{0, 0, 1}));
  // The low byte 0x56 is red and is written first; in the next case the top byte is dropped.
  EXPECT_EQ(ColorToHex(0x123456), "563412");
  EXPECT_EQ(ColorToHex(0xFF0000FF), "FF0000");
}

TEST(ColorConversions, ByteRoundTripIsExact) {
  for (std::uint32_t b = 0; b < 256; ++b) {
    // For b = 1 the channels hold 1, 254 and 0, so a swap of two of them would show.
    const TColor c = b | (255 - b) << 8 | (b / 2) << 16;
    EXPECT_EQ(GLColor3ToColor(ColorToGL(c)), c);
  }
}

}  // namespace
}  // namespace kavrino
