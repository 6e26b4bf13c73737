#include <gtest/gtest.h>

#include <vector>

#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/form.h"

namespace kavrino::ui {
namespace {

struct TRowCase {
  const char* what;
  std::vector<TRect> designed;
  std::vector<int> needed;
  std::vector<TRect> expected;
};

TEST(CaptionFit, RowKeepsItsGapsAndWidensWhatNeedsMore) {
  const std::vector<TRect> designed{{4, 3, 60, 28}, {66, 3, 60, 28}, {134, 4, 90, 26}};
  const std::vector<TRowCase> cases{
      {"all fit", designed, {40, 60, 0}, designed},
      {"no needs known", designed, {}, designed},
      {"first wider",
       designed,
       {100, 50, 0},
       {{4, 3, 100, 28}, {106, 3, 60, 28}, {174, 4, 90, 26}}},
      {"every one wider",
       designed,
       {70, 80, 95},
       {{4, 3, 70, 28}, {76, 3, 80, 28}, {164, 4, 95, 26}}},
      {"empty row", {}, {10}, {}},
  };
  for (const TRowCase& c : cases)
    EXPECT_EQ(RowBounds(c.designed, c.needed), c.expected) << c.what;
}

TEST(CaptionFit, RowWithoutANativeSideStaysAsDesigned) {
  TForm form(nullptr);
  auto* first = New<TButton>(&form, "First");
  first->SetBounds(4, 3, 60, 28);
  auto* second = New<TButton>(&form, "Second");
  second->SetBounds(70, 3, 50, 28);
  TCaptionRow row;
  row.Add(first);
  row.Add(second, false);
  first->SetCaption("A much longer caption than before");
  row.Arrange();
  EXPECT_EQ(first->BoundsRect(), (TRect{4, 3, 60, 28}));
  EXPECT_EQ(second->BoundsRect(), (TRect{70, 3, 50, 28}));
  EXPECT_EQ(row.Right(), 120);
  EXPECT_EQ(TCaptionRow().Right(), 0);
  FitCaptionWidth(*first, 80);
  EXPECT_EQ(first->Width(), 80);
}

}  // namespace
}  // namespace kavrino::ui
