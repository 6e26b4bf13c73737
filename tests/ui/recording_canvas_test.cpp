/*
 * Drawing calls are made on a canvas that keeps them as a list of operations, which the tests
 * inspect directly or through the colour the list gives at a point. No form or application is
 * needed, so the expected sizes and pixels are fixed numbers. The last test covers how a 16-bit
 * line pattern is turned into dash lengths.
 */
#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include "ui/image_list.h"

namespace kavrino::ui {
namespace {

TEST(RecordingCanvasTest, KeepsEachOperationWithItsPenBrushAndFont) {
  TRecordingCanvas c({0, 0, 100, 50});
  c.Brush.Color = clRed;
  c.FillRect({1, 2, 3, 4});
  c.Pen = {clBlue, 2, 0xFF00};
  c.MoveTo(0, 10);
  c.LineTo(50, 10);
  c.Font.Style = fsBold;
  c.TextOut(5, 6, "Gene");
  // MoveTo only sets the pen position, so the fill, the line and the text make three operations.
  ASSERT_EQ(c.Ops().size(), 3u);
  EXPECT_EQ(c.Ops()[0].Kind, TCanvasOp::TKind::FillRect);
  EXPECT_EQ(c.Ops()[0].Brush.Color, clRed);
  EXPECT_EQ(c.Ops()[1].From, (TPoint{0, 10}));
  EXPECT_EQ(c.Ops()[1].To, (TPoint{50, 10}));
  EXPECT_EQ(c.Ops()[1].Pen.Pattern, 0xFF00);
  EXPECT_EQ(c.PenPos(), (TPoint{50, 10}));
  EXPECT_EQ(c.Ops()[2].Text, "Gene");
  // Text is measured as 7 by 16 pixels a character: four characters give a width of 28, in bold
  // too.
  EXPECT_EQ(c.Ops()[2].Rect, (TRect{5, 6, 28, 16}));
  EXPECT_EQ(c.Ops()[2].Font.Style, fsBold);
}

TEST(RecordingCanvasTest, MeasuresCharactersNotBytes) {
  // The first two bytes are one UTF-8 character, so the width is 2 * 7 = 14. The literal is split
  // because "b" would otherwise be read as another hex digit of the escape.
  TRecordingCanvas c({});
  EXPECT_EQ(c.TextExtent("\xC3\xA4"
                         "b"),
            (TSize{14, 16}));
}

TEST(RecordingCanvasTest, ColorAtFollowsTheOrderOfFillsOutlinesAndLines) {
  TRecordingCanvas c({0, 0, 100, 100});
  c.Brush.Color = clWhite;
  c.Pen = {clRed, 3};
  c.Rectangle({10, 10, 50, 50});
  c.Pen = {clBlue, 1};
  c.Line({0, 30}, {20, 30});
  EXPECT_EQ(c.ColorAt({9, 40}), clRed);  // the pen is centred on the border
  EXPECT_EQ(c.ColorAt({11, 40}), clRed);
  EXPECT_EQ(c.ColorAt({12, 40}), clWhite);  // inside, the brush
  EXPECT_EQ(c.ColorAt({59, 59}), clRed);    // the last pixel row and column
  EXPECT_EQ(c.ColorAt({15, 30}), clBlue);
  EXPECT_EQ(c.ColorAt({20, 30}), clWhite);  // a line ends before its end point
  EXPECT_EQ(c.ColorAt({80, 80}), clDefault);
}

TEST(RecordingCanvasTest, AClearBrushLeavesTheInsideAndAPictureOutOfRangeDrawsNothing) {
  TRecordingCanvas c({0, 0, 100, 100});
  TImageList images(nullptr);
  // The list is empty, so even index 0 is out of range, and no operation may be recorded.
  c.Draw(0, 0, images, 0);
  EXPECT_TRUE(c.Ops().empty());
  c.Brush.Style = TBrushStyle::Clear;
  c.RoundRect({0, 0, 40, 20}, 5);
  EXPECT_EQ(c.ColorAt({20, 10}), clDefault);
  // The outline is still drawn, in the pen's default black.
  EXPECT_EQ(c.ColorAt({20, 0}), clBlack);
}

TEST(RecordingCanvasTest, StipplePatternsBecomeDashesStartingWithAnOnRun) {
  struct Case {
    std::uint16_t Pattern;
    std::vector<int> Lengths;
    int Offset;
  };
  // Bits count from the lowest. 0xFE10 has 4 off, 1 on, 4 off and 7 on; starting at the on bit
  // gives 1, 4, 7, 4, and the line's first pixel is then 1 + 4 + 7 = 12 into that sequence.
  // Patterns all on or all off give no dashes.
  for (const Case& k : std::vector<Case>{{0xFFFF, {}, 0},
                                         {0, {}, 0},
                                         {0x00FF, {8, 8}, 0},
                                         {0xFF00, {8, 8}, 8},
                                         {0xFE10, {1, 4, 7, 4}, 12}}) {
    TDashes d = DashesOf(k.Pattern);
    EXPECT_EQ(std::vector<int>(d.Lengths, d.Lengths + d.Count), k.Lengths) << k.Pattern;
    EXPECT_EQ(d.Offset, k.Offset) << k.Pattern;
  }
}

}  // namespace
}  // namespace kavrino::ui
