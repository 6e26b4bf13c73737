/*
 * Checks HTML handling without a window, in the order the data flows: ParseHtml makes a tree of
 * THtmlNode, and LayoutHtml turns that tree into positioned boxes for a given width and margin.
 * Metrics replaces real fonts with fixed sizes, so the expected rectangles can be worked out by
 * hand. The last test puts a THtmlView on top and feeds it mouse events directly; there the view
 * uses its own measures, not Metrics.
 */
#include "ui/html_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/html_document.h"
#include "ui/html_layout.h"

namespace kavrino::ui {
namespace {

// 10 pixels a character, lines of 20; pictures named "icon.png" are 16 by 30.
class Metrics : public THtmlMetrics {
 public:
  int TextWidth(std::string_view text, bool bold) const override {
    // Bold is wider, so a run measured with the wrong weight shows up in its width: "bold" is 48
    // pixels, not 40.
    return int(text.size()) * (bold ? 12 : 10);
  }
  int LineHeight() const override { return 20; }
  TSize ImageSize(const std::string& source) const override {
    // An empty size stands for a picture that cannot be had, and the layout then makes no box for
    // it.
    return source == "icon.png" ? TSize{16, 30} : TSize{};
  }
};

// Searches depth first and returns the first match in page order, or null. The pointer leads into
// the tree passed in, so that tree must outlive it. It recurses, so it suits shallow pages and not
// the deep ones tested below.
const THtmlNode* FindTag(const THtmlNode& node, std::string_view tag) {
  if (node.Tag == tag) return &node;
  for (const THtmlNode& child : node.Children)
    if (const THtmlNode* found = FindTag(child, tag)) return found;
  return nullptr;
}

TEST(HtmlDocument, ParsesThePagesTheSystemWrites) {
  THtmlNode page = ParseHtml(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head><meta "
      "http-equiv=\"content-type\" content=\"text/html; charset=UTF8\"></head><body "
      "bgcolor=\"#D4D0C8\"><b>Species:</b><br/>Homo&nbsp;sapiens &gt;&gt;&gt;</body></html>");
  const THtmlNode* body = FindTag(page, "body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Attribute("bgcolor"), "#D4D0C8");
  ASSERT_EQ(body->Children.size(), 3u);
  EXPECT_EQ(body->Children[0].Tag, "b");
  EXPECT_EQ(body->Children[1].Tag, "br");
  // &nbsp; becomes U+00A0, which is the two bytes C2 A0 in UTF-8, not a plain space.
  EXPECT_EQ(body->Children[2].Text, "Homo\xC2\xA0sapiens >>>");
  EXPECT_EQ(FindTag(page, "meta"), nullptr);
}

TEST(HtmlDocument, ToleratesUnclosedAndStrayTags) {
  // </b> also closes the <i> left open inside it, so "plain" lands beside the b element. The stray
  // </td> opens and closes nothing but splits the text in two. An unknown entity stays as written,
  // and the lone < at the end is dropped.
  THtmlNode page = ParseHtml("<b>bold<i>both</b>plain</td>&amp;&#65;&unknown;<");
  ASSERT_EQ(page.Children.size(), 3u);
  EXPECT_EQ(page.Children[0].Tag, "b");
  EXPECT_EQ(page.Children[0].Children[1].Tag, "i");
  EXPECT_EQ(page.Children[1].Text, "plain");
  EXPECT_EQ(page.Children[2].Text, "&A&unknown;");
}

// Counted without recursion: the page under test may be as deep as it says.
std::size_t Depth(const THtmlNode& root) {
  std::size_t deepest = 0;
  std::vector<std::pair<const THtmlNode*, std::size_t>> open{{&root, 0}};
  while (!open.empty()) {
    // Copies the entry, because pop_back destroys it and the pushes below may move the vector's
    // storage.
    const auto [node, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    for (const THtmlNode& child : node->Children)
      open.emplace_back(&child, depth + 1);
  }
  return deepest;
}

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

// A hundred thousand nested elements, once recursed over level by level, would overflow the
// stack: the nesting stops at its bound and the deeper content is still shown.
TEST(HtmlDocument, DeepNestingIsFlattenedAndItsTextShown) {
  constexpr int kLevels = 100000;
  const THtmlNode bold =
      ParseHtml(Repeated("<b>", kLevels) + "deep<br/>line" + Repeated("</b>", kLevels) + " after");
  // The root counts as 0. Elements go down to kMaxHtmlDepth, and the text inside the deepest one
  // adds one more.
  EXPECT_EQ(Depth(bold), kMaxHtmlDepth + 1) << "the deepest element kept holds a text";
  THtmlLayout layout = LayoutHtml(bold, 300, 0, Metrics());
  ASSERT_EQ(layout.Boxes.size(), 3u);
  EXPECT_EQ(layout.Boxes[0].Text, "deep");
  EXPECT_TRUE(layout.Boxes[0].Bold);
  EXPECT_EQ(layout.Boxes[1].Text, "line");
  EXPECT_TRUE(layout.Boxes[1].Bold);
  // End tags of elements that were not nested must still be matched up. If the surplus ones closed
  // kept elements too early, "line" would lose its bold, and if too few closed, this text would be
  // bold.
  EXPECT_EQ(layout.Boxes[2].Text, " after");
  EXPECT_FALSE(layout.Boxes[2].Bold) << "the end tags closed what they opened";

  const THtmlNode tables = ParseHtml(Repeated("<table><tr><td>", kLevels) + "cell" +
                                     Repeated("</td></tr></table>", kLevels) + "after");
  // Each level opens three elements, 300,000 in all. Just the upper bound is checked here, not the
  // exact depth.
  EXPECT_LE(Depth(tables), kMaxHtmlDepth + 1);
  layout = LayoutHtml(tables, 2000, 0, Metrics());
  ASSERT_GE(layout.Boxes.size(), 2u);
  EXPECT_EQ(layout.Boxes.front().Text, "cell");
  EXPECT_EQ(layout.Boxes.back().Text, "after");
}

TEST(HtmlLayout, WrapsWordsAndBreaksLines) {
  THtmlLayout layout =
      LayoutHtml(ParseHtml("one two three<br/><b>bold</b> end"), 100 + 2 * 3, 3, Metrics());
  ASSERT_EQ(layout.Boxes.size(), 4u);
  EXPECT_EQ(layout.Boxes[0].Text, "one two");
  EXPECT_EQ(layout.Boxes[0].Rect, (TRect{3, 3, 70, 20}));
  EXPECT_EQ(layout.Boxes[1].Text, "three");
  EXPECT_EQ(layout.Boxes[1].Rect.Top, 23);
  EXPECT_EQ(layout.Boxes[2].Text, "bold");
  EXPECT_TRUE(layout.Boxes[2].Bold);
  // The third line starts at 3 + 2 * 20 = 43, and four bold characters are 4 * 12 = 48 wide.
  EXPECT_EQ(layout.Boxes[2].Rect, (TRect{3, 43, 48, 20}));
  EXPECT_EQ(layout.Boxes[3].Text, " end");
  EXPECT_EQ(layout.Height, 3 + 60 + 3);
}

TEST(HtmlLayout, PicturesSitOnTheLineAndMissingOnesAreLeftOut) {
  THtmlLayout layout = LayoutHtml(
      ParseHtml("<img src=\"icon.png/\"/>&nbsp;TP53<img src=\"missing.png\"/>"), 300, 0, Metrics());
  ASSERT_EQ(layout.Boxes.size(), 2u);
  EXPECT_EQ(layout.Boxes[0].Source, "icon.png");
  EXPECT_EQ(layout.Boxes[0].Rect, (TRect{0, 0, 16, 30}));
  EXPECT_EQ(layout.Boxes[1].Rect.Top, 10);
  EXPECT_EQ(layout.Height, 30);
}

TEST(HtmlLayout, TableColumnsShareTheWidthAndRowsTakeTheTallestCell) {
  THtmlLayout layout =
      LayoutHtml(ParseHtml("<table width=\"100%\"><tr valign=top><td><b>Types:</b><br/>binding</td>"
                           "<td><b>Databases:</b><br/>IntAct<br/>BioGRID</td></tr></table>after"),
                 200, 0, Metrics());
  EXPECT_EQ(layout.Boxes.front().Rect.Left, 0);
  auto second = std::find_if(layout.Boxes.begin(), layout.Boxes.end(),
                             [](const THtmlBox& b) { return b.Text == "Databases:"; });
  ASSERT_NE(second, layout.Boxes.end());
  // Two columns share 200 pixels, so the second starts at 100.
  EXPECT_EQ(second->Rect.Left, 100);
  EXPECT_EQ(layout.Boxes.back().Text, "after");
  // The first cell has two lines (40) and the second three (60). The row takes 60, and the text
  // after the table starts there.
  EXPECT_EQ(layout.Boxes.back().Rect.Top, 60);
}

TEST(HtmlLayout, BodyColourIsReadRedFirst) {
  THtmlLayout layout =
      LayoutHtml(ParseHtml("<body bgcolor=\"#102030\">x</body>"), 100, 0, Metrics());
  // TColor keeps red in the low byte, so the digits 10 20 30 of the page turn into 0x302010.
  EXPECT_EQ(layout.Background, TColor(0x302010));
}

TEST(HtmlView, AClickOnALinkCallsBackWithItsTarget) {
  THtmlView view(nullptr);
  view.SetBounds(0, 0, 300, 100);
  view.SetHtml("text <a style=\"text-decoration:none\" href=\"http://x/?id=42\"> &gt;&gt;&gt;</a>");
  std::vector<std::string> targets;
  view.OnHotClick = [&](TComponent&, const std::string& target) { targets.push_back(target); };
  const THtmlBox& link = view.Layout().Boxes.back();
  ASSERT_EQ(link.Link, 0);
  // The first point is just inside the link and the second is below the text, so one target is
  // expected from two clicks.
  for (const TPoint p : {TPoint{link.Rect.Left + 2, link.Rect.Top + 2}, TPoint{1, 50}}) {
    view.NativeMouseDown(TMouseButton::Left, ssLeft, p.X, p.Y);
    view.NativeMouseUp(TMouseButton::Left, 0, p.X, p.Y);
  }
  EXPECT_EQ(targets, std::vector<std::string>{"http://x/?id=42"});
  // One line of 16 pixels between the top and bottom margins.
  EXPECT_EQ(view.ContentHeight(), 2 * THtmlView::Margin + 16);
}

}  // namespace
}  // namespace kavrino::ui
