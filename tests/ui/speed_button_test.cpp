/*
 * A flat button with pictures from an image list is clicked, and the tests check its handler, its
 * focus and which picture it picks. The button's own glyph wins over the list, and an index beyond
 * the list gives no picture. A click handler may change or disable the button it runs for. Pixels
 * are read only where the simulated user is real.
 */
#include "ui/speed_button.h"

#include "tests/ui/support/ui_test.h"
#include "ui/image_list.h"

namespace kavrino::ui::testing {
namespace {

// Makes a square picture of one colour, with alpha in the top byte. The product is taken as int
// before the cast, so the size must stay small.
TBitmap Solid(int size, std::uint32_t argb) {
  return {size, size, std::vector<std::uint32_t>(std::size_t(size * size), argb)};
}

class SpeedButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(200, 100);
    images = New<TImageList>(form.get(), "ImageList");
    images->Add(Solid(16, 0xFFFF0000));  // red
    images->Add(Solid(16, 0xFF0000FF));  // blue
    button = New<TSpeedButton>(form.get(), "OverviewButton");
    button->SetBounds(5, 5, 36, 36);
    button->SetFlat(true);
    button->SetImage(images, 0);
    button->SetParent(form.get());
  }
  TPoint Middle() const { return {button->Width() / 2, button->Height() / 2}; }
  std::unique_ptr<TForm> form;
  TImageList* images = nullptr;
  TSpeedButton* button = nullptr;
};

TEST_F(SpeedButtonTest, AClickOnAButtonWithAPictureRunsOnClick) {
  int clicks = 0;
  button->OnClick = [&](TComponent&) { ++clicks; };
  user().Show(*form);
  if (user().Real()) {
    EXPECT_EQ(user().ColorAt(*button, Middle()), clRed);
  }
  user().ClickAt(*button, Middle());
  ASSERT_TRUE(WaitUntil([&] { return clicks == 1; }));
  // A speed button runs its handler without taking the focus.
  EXPECT_FALSE(button->Focused());
}

TEST_F(SpeedButtonTest, TheOwnGlyphGoesBeforeTheImageList) {
  // The button points at the list's own picture instead of a copy, so addresses are compared.
  EXPECT_EQ(button->Picture(), &images->Images(0));
  button->SetGlyph(Solid(16, 0xFF00FF00));
  ASSERT_NE(button->Picture(), nullptr);
  EXPECT_EQ(button->Picture()->Pixels[0], 0xFF00FF00u);
  // An empty bitmap takes the glyph away. The list then decides again, and it has only indexes 0
  // and 1.
  button->SetGlyph({});
  button->SetImage(images, 7);
  EXPECT_EQ(button->Picture(), nullptr);
}

TEST_F(SpeedButtonTest, AClickMayChangeAndDisableItsOwnButton) {
  int clicks = 0;
  button->OnClick = [&](TComponent&) {
    ++clicks;
    button->SetCaption("3");
    button->SetImage(images, 1);
    if (clicks == 2) button->SetEnabled(false);
  };
  user().Show(*form);
  user().ClickAt(*button, Middle());
  ASSERT_TRUE(WaitUntil([&] { return clicks == 1; }));
  if (user().Real()) {
    // The caption now shares the button with the picture, so the probe lies left of the middle.
    EXPECT_TRUE(WaitUntil([&] { return user().ColorAt(*button, {10, 18}) == clBlue; }));
  }
  user().ClickAt(*button, Middle());
  ASSERT_TRUE(WaitUntil([&] { return clicks == 2; }));
  // The second click disabled the button, so this one must do nothing; with no event to wait for,
  // the test settles instead.
  user().ClickAt(*button, Middle());
  Settle();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->Caption(), "3");
}

}  // namespace
}  // namespace kavrino::ui::testing
