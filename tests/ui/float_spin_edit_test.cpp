/*
 * Tests how a spin edit for decimal numbers limits, rounds and reports its value. The fixture
 * starts at 2 in the range 0 to 10, with one decimal place and steps of 0.5, and OnChange appends
 * each reported value to values. Tests set values by code, step or type as a user, and then
 * compare that list, the current value or the text shown in the box.
 */
#include "ui/float_spin_edit.h"

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class FloatSpinEditTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    spin = New<TFloatSpinEdit>(form.get(), "SpinThreshold");
    spin->SetBounds(10, 10, 120, 28);
    spin->SetParent(form.get());
    spin->SetDecimalPlaces(1);
    spin->SetRange(0, 10);
    spin->SetIncrement(0.5);
    spin->SetValue(2);
    // Attached after the starting value is set, so values begins empty.
    spin->OnChange = [this](TComponent&) { values.push_back(spin->Value()); };
  }
  std::unique_ptr<TForm> form;
  TFloatSpinEdit* spin = nullptr;
  std::vector<double> values;
};

TEST_F(FloatSpinEditTest, ValuesFromCodeAreClampedAndRoundedAndRaiseNothing) {
  user().Show(*form);
  spin->SetDecimalPlaces(3);
  // The current value 2 lies outside the new range, so SetRange itself pulls it down to 1.
  spin->SetRange(0, 1);
  EXPECT_DOUBLE_EQ(spin->Value(), 1);
  // Rounded to three places, 0.25049 gives 0.250.
  spin->SetValue(0.25049);
  EXPECT_DOUBLE_EQ(spin->Value(), 0.25);
  spin->SetValue(-7);
  EXPECT_DOUBLE_EQ(spin->Value(), 0);
  auto* level = New<TSpinEdit>(form.get(), "SpinLevel");
  level->SetRange(0, 1);
  level->SetValue(5);
  EXPECT_EQ(level->Value(), 1);
  Settle();
  EXPECT_TRUE(values.empty());
}

TEST_F(FloatSpinEditTest, StepsAndTypedValuesReachOnChange) {
  user().Show(*form);
  user().StepSpinEdit(*spin, 2);
  // Both steps up must have been reported before the step down is sent: 2 goes to 2.5 and 3, then
  // back to 2.5, with one change for each step.
  ASSERT_TRUE(WaitUntil([&] { return values.size() == 2; }));
  user().StepSpinEdit(*spin, -1);
  ASSERT_TRUE(WaitUntil([&] { return values.size() == 3; }));
  EXPECT_EQ(values, (std::vector<double>{2.5, 3, 2.5}));
  user().TypeIntoSpinEdit(*spin, "7");
  ASSERT_TRUE(WaitUntil([&] { return spin->Value() == 7; }));
  EXPECT_EQ(values.back(), 7);
}

// Keys that would put a number beyond the range are refused; a text that is no value gives
// way to the value before it, and the box shows the value it holds.
TEST_F(FloatSpinEditTest, TypingKeepsTheValueWithinTheRange) {
  user().Show(*form);
  struct Case {
    const char* Typed;
    double Value;
    const char* Shown;
  };
  // The cases run in order on one control, so "abc" expects the 1 left by "123". There the 1 fits,
  // but 12 and then 13 would pass the maximum of 10, so the later digits are refused.
  for (const Case& c : {Case{"123", 1, "1.0"}, Case{"abc", 1, "1.0"}, Case{"7", 7, "7.0"},
                        Case{"2.55", 2.5, "2.5"}}) {
    user().TypeIntoSpinEdit(*spin, c.Typed);
    EXPECT_TRUE(WaitUntil([&] { return spin->Value() == c.Value; }))
        << c.Typed << ": " << spin->Value();
    EXPECT_EQ(user().ShownText(*spin), c.Shown) << c.Typed;
  }
  spin->SetValue(2.5);
  EXPECT_EQ(user().ShownText(*spin), "2.5");
}

TEST_F(FloatSpinEditTest, StepsStopAtMax) {
  spin->SetValue(9.5);
  user().Show(*form);
  // The first step reaches 10 and the other two have nowhere to go, so a single change is
  // reported.
  user().StepSpinEdit(*spin, 3);
  ASSERT_TRUE(WaitUntil([&] { return !values.empty(); }));
  Settle();
  EXPECT_EQ(values, std::vector<double>{10});
}

// The handler widens the range and moves the value of the spin edit whose change it serves;
// the next step starts from there.
TEST_F(FloatSpinEditTest, AHandlerMayChangeItsOwnRangeAndValue) {
  spin->OnChange = [this](TComponent&) {
    values.push_back(spin->Value());
    // On the first change the maximum is still 10 and the handler goes on to widen it; on the
    // second it is 100, so the value is only recorded.
    if (spin->MaxValue() > 10) return;
    spin->SetRange(0, 100);
    spin->SetValue(50);
  };
  user().Show(*form);
  user().StepSpinEdit(*spin, 1);
  ASSERT_TRUE(WaitUntil([&] { return values.size() == 1; }));
  Settle();
  EXPECT_DOUBLE_EQ(spin->Value(), 50);
  user().StepSpinEdit(*spin, 1);
  ASSERT_TRUE(WaitUntil([&] { return values.size() == 2; }));
  // The list holds 2.5 from the first step and 50.5 from the second. The 50 set inside the handler
  // is missing because code raises no change.
  EXPECT_EQ(values, (std::vector<double>{2.5, 50.5}));
}

}  // namespace
}  // namespace kavrino::ui::testing
