// The small dialogs' models without windows: the edge style's presets and drawing, the layout
// parameters' ranges, the mail link's argument vector and starting a program without a shell.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialogs/small/edge_style_drawing.h"
#include "dialogs/small/edge_style_model.h"
#include "dialogs/small/layout_options_model.h"
#include "dialogs/small/mail_link.h"
#include "model/property_records.h"
#include "session/start_program.h"
#include "tests/files/files_test_support.h"
#include "ui/recording_canvas.h"

namespace kavrino {
namespace {

// Drives the small dialogs' models from tables of inputs and expected results, without opening a
// window. The edge tests hand loose records to the preset and apply functions, and the drawing
// test paints items on a recording canvas and reads single pixels back. The layout tests check the
// limits table first, then the clamping that rests on it in both directions. The last tests build
// the mail command as a program with arguments and start real programs from a temporary folder. No
// state passes from one test to the next.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An edge record with its own property, outside any graph.
struct TLooseEdge {
  // The record points at the property inside the same object, so a copied TLooseEdge would still
  // point at the original's property. Build it in place and keep it alive while the record is
  // used.
  TLooseEdge(double width, std::uint16_t style) {
    prop.Width = width;
    prop.Style = style;
    prop.SelectColor = {0, 1, 0};
    rec.Prop = &prop;
  }
  TEdgeProperty prop;
  TEdgeRec rec;
};

TEST(EdgeStylePreset, OneEdgeGivesItsWidthStyleAndSelectionColourWithinTheItems) {
  struct Case {
    double Width;
    std::uint16_t Style;
    int WidthItem, StyleItem;
  };
  // The expected width items fit rounding to the nearest whole width and holding it within 1 to 3,
  // less one: 2.5 gives 3 and item 2, while -7 gives 1 and item 0. NaN lands on item 0 too. The
  // listed stipples are 0xFFFF, 0xFF00 and 0xFE10, in item order.
  const Case cases[] = {
      {2.0, 0xFF00, 1, 1},
      {1.0, 0xFFFF, 0, 0},
      {3.4, 0xFE10, 2, 2},
      {2.5, 0xFFFF, 2, 0},
      {0.0, 0xFFFF, 0, 0},
      {-7, 0xFFFF, 0, 0},
      {10.0, 0xFF00, 2, 1},
      {kNaN, 0xFFFF, 0, 0},
      {kInf, 0xFFFF, 2, 0},
      {-kInf, 0xFFFF, 0, 0},
      // A stipple the list does not offer keeps the item picked before.
      {1.0, 0x1234, 0, 2},
      {3.0, 0x0000, 2, 2},
  };
  // The colour is blue while the edge's is green, so a colour wrongly kept from the previous
  // choice shows. Style item 2 is what the two unlisted stipples must fall back to.
  const TEdgeStyleChoice previous{1, 2, 0xFF0000};
  for (const Case& c : cases) {
    TLooseEdge edge(c.Width, c.Style);
    const TEdgeStyleChoice choice = PresetEdgeStyle({&edge.rec}, previous);
    EXPECT_EQ(choice.WidthItem, c.WidthItem) << c.Width;
    EXPECT_EQ(choice.StyleItem, c.StyleItem) << c.Style;
    EXPECT_EQ(choice.Color, 0x00FF00u);
  }
}

TEST(EdgeStylePreset, SeveralEdgesGiveWidthThreeSolidRedAndNoneKeepThePrevious) {
  TLooseEdge a(1.0, 0xFF00), b(2.0, 0xFE10);
  const TEdgeStyleChoice previous{0, 1, 0x00FF00};
  // The result comes from neither the edges nor the previous choice: item 2 stands for width 3.0
  // and item 0 for the solid stipple 0xFFFF.
  const TEdgeStyleChoice several = PresetEdgeStyle({&a.rec, &b.rec}, previous);
  EXPECT_EQ(several.WidthItem, 2);
  EXPECT_EQ(several.StyleItem, 0);
  EXPECT_EQ(several.Color, 0x0000FFu);
  EXPECT_EQ(several.Width(), 3.0);
  EXPECT_EQ(several.Style(), 0xFFFF);
  const TEdgeStyleChoice none = PresetEdgeStyle({}, previous);
  EXPECT_EQ(none.WidthItem, 0);
  EXPECT_EQ(none.StyleItem, 1);
}

TEST(EdgeStylePreset, ApplyingSelectsEveryEdgeInTheChosenLook) {
  TLooseEdge a(2.0, 0xFFFF), b(1.0, 0xFFFF);
  // Items 0 and 2 mean width 1.0 and stipple 0xFE10. The colour keeps blue in its high byte, so
  // 0xFF0000 must give B 1 and R 0; swapped channels would fail here.
  ApplyEdgeStyle({&a.rec, &b.rec}, {0, 2, 0xFF0000});
  for (const TLooseEdge* e : {&a, &b}) {
    EXPECT_TRUE(e->prop.Selected);
    EXPECT_EQ(e->prop.SelectWidth, 1.0);
    EXPECT_EQ(e->prop.SelectStyle, 0xFE10);
    EXPECT_FLOAT_EQ(e->prop.SelectColor.B, 1.0f);
    EXPECT_FLOAT_EQ(e->prop.SelectColor.R, 0.0f);
    // The edge's own look stays.
    EXPECT_EQ(e->prop.Style, 0xFFFF);
  }
}

// Which pixels of a 112 by 15 item are black: rows of the bar, and runs along one row.
TEST(EdgeStyleDrawing, BarsAndDashesAreDrawnAsTheListsShowThem) {
  struct Case {
    const char* What;
    bool Style;
    int Item;
    std::vector<int> BlackRows;             // at x = 8
    std::vector<std::pair<int, bool>> Row;  // x along the bar's first row: black or not
  };
  // The bar runs from x 5 to 106. A dash covers 7 pixels and a gap 7, so dashes start at 5, 19 and
  // so on to 103, where the bar's end cuts the last one. Dash-dot repeats after 16 pixels: 8
  // black, 3 white, 2 black, 3 white, which puts its last dash at 5 + 6 * 16 = 101.
  const Case cases[] = {
      {"width 1", false, 0, {7}, {{4, false}, {5, true}, {106, true}, {107, false}}},
      {"width 2", false, 1, {6, 7}, {{5, true}, {106, true}}},
      {"width 3", false, 2, {6, 7, 8}, {{4, false}, {60, true}, {107, false}}},
      {"solid", true, 0, {6, 7}, {{4, false}, {5, true}, {106, true}, {107, false}}},
      {"dashed",
       true,
       1,
       {6, 7},
       {{5, true},
        {11, true},
        {12, false},
        {18, false},
        {19, true},
        {103, true},
        {106, true},
        {107, false}}},
      {"dash-dot",
       true,
       2,
       {6, 7},
       {{5, true},
        {12, true},
        {13, false},
        {15, false},
        {16, true},
        {17, true},
        {18, false},
        {20, false},
        {21, true},
        {28, true},
        {29, false},
        {101, true},
        {106, true},
        {107, false}}},
  };
  const ui::TRect item{0, 0, 112, 15};
  for (const Case& c : cases) {
    // A fresh canvas for each case, or the bar of the case before would still be there.
    ui::TRecordingCanvas canvas(item);
    canvas.Brush = {ui::clWhite, ui::TBrushStyle::Solid};
    (c.Style ? DrawStyleItem : DrawWidthItem)(canvas, c.Item, item);
    // Column 8 lies inside the first dash of both broken patterns, so one column can give the
    // bar's height for all the items.
    const int first = c.BlackRows.front();
    for (int y = 0; y < item.Height; ++y) {
      const bool black = std::find(c.BlackRows.begin(), c.BlackRows.end(), y) != c.BlackRows.end();
      EXPECT_EQ(canvas.ColorAt({8, y}), black ? ui::clBlack : ui::clWhite) << c.What << " y " << y;
    }
    for (const auto& [x, black] : c.Row)
      EXPECT_EQ(canvas.ColorAt({x, first}), black ? ui::clBlack : ui::clWhite)
          << c.What << " x " << x;
  }
}

TEST(LayoutParams, TheNineEditsHaveTheirRangesStepsAndDecimals) {
  struct Case {
    const char* Name;
    double Min, Max, Step;
    int Decimals;
    TLayoutPage Page;
  };
  using enum TLayoutPage;
  // The order matters: rows are matched with LayoutParamLimits() by index, and the value arrays of
  // the next test follow the same order.
  const Case cases[] = {
      {"Fq_K", 0, 1000, 1, 2, Slow},     {"Fi_L", 0, 1000, 1, 2, Slow},
      {"Fp_P", -1000, 1, 1, 2, Slow},    {"F_l", 3, 100000, 1, 2, Quick},
      {"F_k", 0, 100, 0.0125, 5, Quick}, {"F_m", 0, 100000, 1, 2, Quick},
      {"F_p", 0, 1000, 1, 2, Quick},     {"Fr_R0", 0, 100000, 1, 2, Common},
      {"Fr_L", -10000, 1, 1, 2, Common},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TLayoutParamLimits& limits = LayoutParamLimits()[i];
    const Case& c = cases[i];
    EXPECT_EQ(limits.Name, c.Name);
    EXPECT_EQ(limits.Min, c.Min) << c.Name;
    EXPECT_EQ(limits.Max, c.Max) << c.Name;
    EXPECT_EQ(limits.Step, c.Step) << c.Name;
    EXPECT_EQ(limits.Decimals, c.Decimals) << c.Name;
    EXPECT_EQ(limits.Page, c.Page) << c.Name;
  }
}

TEST(LayoutParams, ValuesOutOfRangeAreClampedOnShowAndOnStore) {
  TForceParams params;
  // F_k is the one value within its range and must come through unchanged. NaN compares false with
  // both limits, so a plain comparison would let it through; F_p is expected at its minimum, 0.
  params.Fq_K = 5000;
  params.Fi_L = -1;
  params.Fp_P = 2;
  params.F_l = 1;
  params.F_k = 0.0125;
  params.F_m = kInf;
  params.F_p = kNaN;
  params.Fr_R0 = -kInf;
  params.Fr_L = -20000;
  const std::array<double, 9> shown = LayoutValuesForShow(params);
  const std::array<double, 9> expected{1000, 0, 1, 3, 0.0125, 100000, 0, 0, -10000};
  EXPECT_EQ(shown, expected);

  TForceParams stored;
  // Values are stored by position: 1e9 drops to 1000 for the first field, 200 to 100 for the fifth
  // and 1.5 to 1 for the last.
  StoreLayoutValues({1e9, 2, -3, 7, 200, 4, 5, 6, 1.5}, stored);
  EXPECT_EQ(stored.Fq_K, 1000);
  EXPECT_EQ(stored.Fi_L, 2);
  EXPECT_EQ(stored.Fp_P, -3);
  EXPECT_EQ(stored.F_l, 7);
  EXPECT_EQ(stored.F_k, 100);
  EXPECT_EQ(stored.Fr_R0, 6);
  EXPECT_EQ(stored.Fr_L, 1);
}

TEST(MailLink, TheMailCommandIsTheProgramAndTheAddressItsOneArgument) {
  struct Case {
    std::string Command;
    bool Called;
  };
  // Blank text gives no call. Anything else is taken whole as the program's name, so spaces,
  // semicolons and $( ) do not split it or add arguments.
  const Case cases[] = {{"", false},
                        {"   ", false},
                        {"/usr/bin/mailer", true},
                        {"mail program -x; rm -rf ~", true},
                        {"$(touch x)", true}};
  for (const Case& c : cases) {
    const std::optional<TProgramCall> call = MailCall(c.Command);
    ASSERT_EQ(call.has_value(), c.Called) << c.Command;
    if (!call) continue;
    EXPECT_EQ(call->Program, c.Command);
    EXPECT_EQ(call->Args, std::vector<std::string>{kContactAddress});
    EXPECT_EQ(call->CommandLine(), c.Command + " " + kContactAddress);
  }
  EXPECT_TRUE(std::string_view(kContactAddress).starts_with("mailto:"));
}

TEST(StartProgram, PassesEachArgumentAsItIsWithoutAShell) {
  TempFolder folder;
  const std::string script = WriteArgumentRecorder(folder, "record.sh");
  // The recorder writes one line for each argument. Splitting at the space in the first would give
  // a third line, and a shell would expand the second.
  const std::string error = StartProgram(script, {"mailto:a@b.org?subject=x y", "$(touch z);|*"});
  ASSERT_EQ(error, "");
  // The file is waited for because the start may return before the script has written it.
  EXPECT_EQ(WaitForFileText(script + ".out"), "mailto:a@b.org?subject=x y\n$(touch z);|*\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("z")));
}

TEST(StartProgram, AProgramThatCannotStartGivesTheReason) {
  TempFolder folder;
  const std::string notExecutable = folder.File("plain.txt");
  WriteFileBytes(notExecutable, "text");
  // Four ways to fail: a missing path, a plain text file, an unknown bare name and an empty name.
  // An empty result means success, so some text must come back.
  for (const std::string& program : {folder.File("missing"), notExecutable,
                                     std::string("no-such-mail-program-here"), std::string()})
    EXPECT_NE(StartProgram(program, {"mailto:x@example.org"}), "") << program;
}

}  // namespace
}  // namespace kavrino
