/*
 * Exercises THtmlView on a shown form: link clicks and the cursor, painted colours, pictures from
 * files, drag selection and the popup menu. Where the target depends on the text, tests look up
 * its box in view->Layout() and aim the pointer at that box. Effects of input are awaited with
 * WaitUntil, and Settle() gives unwanted ones time to appear. Expectations that need a real widget
 * set are made to depend on user().Real().
 */
#include <cstdint>
#include <string>
#include <vector>

#include "files/picture_encoder.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/ui_test.h"
#include "ui/html_view.h"
#include "ui/menu.h"

namespace kavrino::ui::testing {
namespace {

using HtmlLinkTest = UiTest;

// A menu with one item, Copy, that the view's right button opens.
TPopupMenu* GiveCopyMenu(TForm& form, THtmlView& view) {
  auto* menu = New<TPopupMenu>(&form, "HTMLPopupMenu");
  auto* item = New<TMenuItem>(&form, "MenuCopy");
  item->SetCaption("Copy");
  menu->Items()->Add(item);
  view.SetPopupMenu(menu);
  return menu;
}

TEST_F(HtmlLinkTest, AClickOnALinkCallsBackWithItsTarget) {
  auto form = NewForm();
  auto* view = New<THtmlView>(form.get(), "SentenceHtml");
  view->SetBounds(10, 10, 300, 120);
  view->SetParent(form.get());
  view->SetHtml(
      "<html><body>TP53 binds MDM2<a style=\"text-decoration:none\" "
      "href=\"http://pubmed/42\"> &gt;&gt;&gt;</a><br/><br/></body></html>");
  std::vector<std::string> targets;
  view->OnHotClick = [&](TComponent&, const std::string& target) { targets.push_back(target); };
  user().Show(*form);
  const THtmlLayout& layout = view->Layout();
  ASSERT_EQ(layout.Links, std::vector<std::string>{"http://pubmed/42"});
  // The two breaks after the link add no boxes, so the link's text is the last one.
  const THtmlBox& link = layout.Boxes.back();
  // Link is an index into layout.Links, so 0 stands for the pubmed target checked above.
  ASSERT_EQ(link.Link, 0);
  // The pointer is a hand over the link only.
  const TPoint onLink{link.Rect.Left + link.Rect.Width / 2, link.Rect.Top + link.Rect.Height / 2};
  user().Hover(*view, onLink);
  ASSERT_TRUE(WaitUntil([&] { return view->Cursor() == TCursor::HandPoint; }));
  // The page has one line of text at the top, so y = 100 is over empty background.
  user().Hover(*view, {5, 100});
  ASSERT_TRUE(WaitUntil([&] { return view->Cursor() == TCursor::Default; }));
  user().ClickAt(*view,
                 {link.Rect.Left + link.Rect.Width / 2, link.Rect.Top + link.Rect.Height / 2});
  ASSERT_TRUE(WaitUntil([&] { return !targets.empty(); }));
  // A click beside the link must add nothing: targets is compared as a whole and may hold one
  // entry.
  user().ClickAt(*view, {5, 100});
  Settle();
  EXPECT_EQ(targets, std::vector<std::string>{"http://pubmed/42"});
  EXPECT_GT(view->ContentHeight(), 2 * THtmlView::Margin);
}

TEST_F(HtmlLinkTest, ThePageIsPaintedOnItsBackgroundWithItsLinksBlue) {
  auto form = NewForm();
  auto* view = New<THtmlView>(form.get(), "HtmlPanel");
  view->SetBounds(10, 10, 300, 120);
  view->SetParent(form.get());
  view->SetHtml(
      "<html><body bgcolor=\"#FF0000\"><b>TP53</b> <a href=\"http://a/1\">link</a>"
      "</body></html>");
  user().Show(*form);
  // Well below the single line of text, where just the page's bgcolor shows.
  EXPECT_EQ(user().ColorAt(*view, {150, 100}), clRed);
  const THtmlBox& link = view->Layout().Boxes.back();
  ASSERT_EQ(link.Link, 0);
  bool blue = false;
  // Which pixels the glyphs cover depends on the font, so this walks down the middle column of the
  // link's box until one pixel is exactly clBlue.
  for (int y = link.Rect.Top; y < link.Rect.Bottom() && !blue; ++y)
    blue = user().ColorAt(*view, {link.Rect.Left + link.Rect.Width / 2, y}) == clBlue;
  // Without a real display the search may find nothing, and the test passes either way.
  EXPECT_TRUE(blue || !user().Real());
}

// A 12 x 7 PNG file.
void WritePng(const std::string& fileName) {
  TMemoryStream stream;
  const auto png = NewPngEncoder(stream);
  png->Begin(12, 7);
  // One row of 12 pixels at 4 bytes each, 48 bytes, passed again for each of the 7 rows.
  const std::vector<std::uint8_t> row(12 * 4, 0x80);
  for (int y = 0; y < 7; ++y)
    png->Rows(row.data(), 1);
  // Must come before the stream is read, so that the file holds a finished PNG.
  png->Finish();
  WriteFileBytes(fileName, std::string(stream.Bytes().begin(), stream.Bytes().end()));
}

TEST_F(HtmlLinkTest, PicturesComeFromLocalFilesAndUnreadableOnesAreLeftOutSilently) {
  TempFolder folder;
  WritePng(folder.File("good.png"));
  // Starts with the eight-byte PNG signature, so it looks like a PNG but fails once it is decoded.
  WriteFileBytes(folder.File("corrupt.png"), "\x89PNG\r\n\x1a\nnot really a picture");
  // Set up before the page is loaded, so that a line logged while reading the pictures would be
  // caught.
  LogCapture log(folder);
  auto form = NewForm();
  auto* view = New<THtmlView>(form.get(), "HtmlPanel");
  view->SetBounds(10, 10, 300, 120);
  view->SetParent(form.get());
  // The first source ends in a slash, "good.png/", yet its box must name the file without it. The
  // missing file, the corrupt one and the empty source must give no box with a Source.
  view->SetHtml("<html><body><img src=\"" + folder.File("good.png") + "/\"/>A<img src=\"" +
                folder.File("missing.png") + "\"/>B<img src=\"" + folder.File("corrupt.png") +
                "\"/>C<img src=\"\"/></body></html>");
  user().Show(*form);
  std::vector<std::string> pictures;
  std::string text;
  for (const THtmlBox& box : view->Layout().Boxes) {
    if (!box.Source.empty()) {
      pictures.push_back(box.Source);
      // With no size in the tag, a picture takes the 12 by 7 pixels of its file.
      EXPECT_EQ(box.Rect.Width, 12);
      EXPECT_EQ(box.Rect.Height, 7);
    }
    text += box.Text;
  }
  EXPECT_EQ(text, "ABC");
  // Only a backend reads picture files.
  EXPECT_EQ(pictures, user().Real() ? std::vector<std::string>{folder.File("good.png")}
                                    : std::vector<std::string>{});
  EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

TEST_F(HtmlLinkTest, DraggingSelectsTextRunsAndTheRightButtonOpensTheMenu) {
  auto form = NewForm();
  auto* view = New<THtmlView>(form.get(), "SentenceHtml");
  view->SetBounds(10, 10, 120, 200);
  view->SetParent(form.get());
  TPopupMenu* menu = GiveCopyMenu(*form, *view);
  int clicks = 0;
  menu->Items()->Items(0)->OnClick = [&](TComponent&) { ++clicks; };
  // The first sentence wraps in the narrow view; the break stays a line break.
  view->SetHtml("<html><body>one two three four five six seven<br/><br/>last</body></html>");
  user().Show(*form);
  const THtmlLayout& layout = view->Layout();
  ASSERT_GE(layout.Boxes.size(), 3u);
  EXPECT_FALSE(view->HasSelection());
  const TRect& last = layout.Boxes.back().Rect;
  // Runs from just inside the first character to just inside the right edge of the last box, so
  // the whole page is selected.
  user().Drag(*view, {THtmlView::Margin + 1, THtmlView::Margin + 2},
              {last.Right() - 1, last.Top + last.Height / 2});
  ASSERT_TRUE(WaitUntil([&] { return view->HasSelection(); }));
  // Places where the view wrapped read as spaces, while the two breaks in a row come out as a
  // single newline.
  EXPECT_EQ(view->SelectedText(), "one two three four five six seven\nlast");

  // Opening the menu and choosing from it must leave the selection alone, or Copy would have
  // nothing to work on.
  user().RightClickAt(*view, {20, 20});
  user().ChooseOpenMenuItem(*menu, 0);
  ASSERT_TRUE(WaitUntil([&] { return clicks == 1; }));
  EXPECT_TRUE(view->HasSelection());

  // A plain left click without a drag drops the selection.
  user().ClickAt(*view, {5, 150});
  ASSERT_TRUE(WaitUntil([&] { return !view->HasSelection(); }));
  EXPECT_EQ(view->SelectedText(), "");
}

TEST_F(HtmlLinkTest, TheMenuOfAScrolledPageOpensWhereTheRightButtonWasPressed) {
  if (!user().Real()) GTEST_SKIP() << "only widget sets scroll the page";
  auto form = NewForm();
  auto* view = New<THtmlView>(form.get(), "SentenceHtml");
  view->SetBounds(10, 10, 200, 80);
  view->SetParent(form.get());
  TPopupMenu* menu = GiveCopyMenu(*form, *view);
  std::string page = "<html><body>";
  // Thirty lines are far more than fit in a height of 80, so the page can scroll.
  for (int i = 0; i < 30; ++i)
    page += "line " + std::to_string(i) + "<br/>";
  view->SetHtml(page + "</body></html>");
  user().Show(*form);
  user().Wheel(*view, {20, 40}, true);
  Settle();
  // The first line shown is a later one now.
  user().Drag(*view, {THtmlView::Margin + 1, THtmlView::Margin + 2}, {150, THtmlView::Margin + 8});
  ASSERT_TRUE(WaitUntil([&] { return view->HasSelection(); }));
  ASSERT_FALSE(view->SelectedText().starts_with("line 0")) << view->SelectedText();
  user().RightClickAt(*view, {20, 30});
  ASSERT_TRUE(WaitUntil([&] { return menu->IsOpen(); }));
  // The point is the pressed one in view coordinates, mapped to the screen, with no scroll offset
  // added.
  EXPECT_EQ(menu->PopupPoint(), view->ClientToScreen({20, 30}));
  // Closes the menu again, so that it is not still open when the form is destroyed.
  user().PressKey(*form, vk::Escape, 0);
  EXPECT_TRUE(WaitUntil([&] { return !menu->IsOpen(); }));
}

}  // namespace
}  // namespace kavrino::ui::testing
