/*
 * Tests a combo box whose list rows are painted by a handler. The fixture builds a form with three
 * single-colour pictures and three items; its OnDrawItem handler paints a row and also notes the
 * item's text in drawn. The tests open the list and wait on that set, read pixels from the shown
 * box, or inspect what a recording canvas received.
 */
#include "ui/combo_box.h"

#include <set>

#include "tests/ui/support/ui_test.h"
#include "ui/image_list.h"
#include "ui/recording_canvas.h"

namespace kavrino::ui::testing {
namespace {

class OwnerDrawnComboTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(300, 150);
    images = New<TImageList>(form.get(), "ArImageList");
    // Pictures 0, 1 and 2 are opaque red, green and blue, in the order of the items, so an item's
    // index also picks its picture.
    for (std::uint32_t argb : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})
      images->Add({16, 16, std::vector<std::uint32_t>(256, argb)});
    combo = New<TComboBox>(form.get(), "ComboBoxDirection");
    combo->SetBounds(10, 10, 200, 28);
    combo->SetStyle(TComboBoxStyle::OwnerDrawFixed);
    combo->SetItemHeight(20);
    for (const char* item : {"Any", "Left to right", "Right to left"})
      combo->Items().Add(item);
    combo->ItemsChanged();
    combo->SetParent(form.get());
    combo->OnDrawItem = [this](TWinControl&, TCanvas& c, int index, const TRect& r,
                               TOwnerDrawState) {
      drawn.insert(combo->Items().Strings(index));
      c.FillRect(r);
      c.Draw(r.Left, r.Top, *images, index);
      c.TextOut(r.Left + 18, r.Top, combo->Items().Strings(index));
    };
  }
  std::unique_ptr<TForm> form;
  TImageList* images = nullptr;
  TComboBox* combo = nullptr;
  // A set, because a row may be painted more than once and the tests ask only which items were
  // drawn.
  std::set<std::string> drawn;
};

TEST_F(OwnerDrawnComboTest, TheListDrawsEveryItemThroughOnDrawItem) {
  user().Show(*form);
  user().ShowItems(*combo);
  ASSERT_TRUE(WaitUntil([&] { return drawn.size() == 3; }));
  EXPECT_EQ(drawn, (std::set<std::string>{"Any", "Left to right", "Right to left"}));
}

TEST_F(OwnerDrawnComboTest, TheBoxShowsTheSelectedItemsPicture) {
  if (!user().Real()) GTEST_SKIP() << "a screen shows the box";
  combo->SetItemIndex(1);
  user().Show(*form);
  bool green = false;
  // Samples the left half at mid-height, x = 2, 5 and so on up to 98; a picture 16 pixels wide
  // cannot slip between samples 3 pixels apart.
  for (int x = 2; x < combo->Width() / 2 && !green; x += 3)
    green = user().ColorAt(*combo, {x, combo->Height() / 2}) == 0x00FF00;
  EXPECT_TRUE(green);
}

TEST_F(OwnerDrawnComboTest, OnDropDownMayRefillItsOwnList) {
  int drops = 0;
  combo->OnDropDown = [&](TComponent&) {
    ++drops;
    combo->Items().Clear();
    combo->Items().Add("Forward");
    combo->Items().Add("Back");
    combo->ItemsChanged();
  };
  user().Show(*form);
  // Forgets rows painted while the form was being shown, so the wait below counts only what the
  // opened list draws.
  drawn.clear();
  user().ShowItems(*combo);
  ASSERT_TRUE(WaitUntil([&] { return drawn.count("Forward") && drawn.count("Back"); }));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(combo->Items().Count(), 2);
}

TEST_F(OwnerDrawnComboTest, APlainComboDrawsItsTextOnTheItemsBackground) {
  combo->SetStyle(TComboBoxStyle::Standard);
  TRecordingCanvas canvas({0, 0, 200, 20});
  // Draws item 2 without showing a form. The canvas should record exactly a fill in the highlight
  // colour and then the text in white, and drawn stays empty because the Standard style does not
  // ask OnDrawItem, though a handler is set.
  combo->NativeDrawItem(canvas, 2, {0, 0, 200, 20}, odSelected);
  EXPECT_TRUE(drawn.empty());
  ASSERT_EQ(canvas.Ops().size(), 2u);
  EXPECT_EQ(canvas.Ops()[0].Brush.Color, clHighlight);
  EXPECT_EQ(canvas.Ops()[1].Text, "Right to left");
  EXPECT_EQ(canvas.Ops()[1].Font.Color, clWhite);
}

}  // namespace
}  // namespace kavrino::ui::testing
