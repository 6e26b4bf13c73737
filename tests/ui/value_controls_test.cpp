// Combo box, check group, spin edits and track bar: state kept in range, events only for
// the user's changes.

#include <gtest/gtest.h>

#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/float_spin_edit.h"
#include "ui/track_bar.h"

namespace kavrino::ui {
namespace {

TEST(ComboBox, UserChoicesRaiseEventsAndCodeDoesNot) {
  TComboBox combo(nullptr);
  combo.Items().Add("Any", 0);
  combo.Items().Add("Protein", 12);
  // The list is filled directly, and this call lets the combo take the items up before an index is
  // set.
  combo.ItemsChanged();
  int changes = 0, selects = 0;
  combo.OnChange = [&](TComponent&) { ++changes; };
  combo.OnSelect = [&](TComponent&) { ++selects; };
  combo.SetItemIndex(1);
  EXPECT_EQ(combo.Text(), "Protein");
  combo.NativeSelect(0);
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(combo.Items().Objects(combo.ItemIndex()), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(selects, 1);
  combo.SetEditable(true);
  // Typed text that matches no item leaves no item chosen, and counts as the second change.
  combo.NativeTextChanged("150%");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "150%");
  // Text set by code finds its item again but raises nothing, so changes stays at 2.
  combo.SetText("Protein");
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(changes, 2);
}

TEST(CheckGroup, ItemsFillColumnsTopToBottomAndTheHeightFollows) {
  TCheckGroup group(nullptr);
  group.SetColumns(2);
  group.SetBounds(0, 0, 212, 10);
  for (const char* name : {"a", "b", "c", "d", "e"})
    group.Items().Add(name);
  group.ItemsChanged();
  EXPECT_EQ(group.Height(), group.ContentHeight());
  EXPECT_EQ(group.ItemRect(2).Left, 6);
  // Five items in two columns make three rows, so item 3 starts the second column. The width of
  // 212 less 6 on both sides leaves 100 a column.
  EXPECT_EQ(group.ItemRect(3).Left, 6 + 100);
  EXPECT_EQ(group.ItemRect(3).Top, group.ItemRect(0).Top);
  EXPECT_EQ(group.ItemRect(1).Top, group.ItemRect(0).Top + TCheckGroup::ItemHeight);
  std::vector<int> clicks;
  group.OnItemClick = [&](TComponent&, int i) { clicks.push_back(i); };
  group.SetAllChecked(true);
  group.SetItemEnabled(3, false);
  group.NativeToggled(1, false);
  // Item 3 is disabled, so the report is ignored: it stays checked and raises no click.
  group.NativeToggled(3, false);
  EXPECT_FALSE(group.Checked(1));
  EXPECT_TRUE(group.Checked(3));
  EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST(FloatSpinEdit, ValuesAreClampedAndRoundedAndOnlyUserChangesAreReported) {
  TFloatSpinEdit spin(nullptr);
  spin.SetDecimalPlaces(3);
  spin.SetRange(0, 1);
  int changes = 0;
  spin.OnChange = [&](TComponent&) { ++changes; };
  spin.SetValue(0.25049);
  EXPECT_DOUBLE_EQ(spin.Value(), 0.25);
  spin.SetValue(7);
  EXPECT_DOUBLE_EQ(spin.Value(), 1);
  spin.NativeValueChanged(0.1234);
  EXPECT_DOUBLE_EQ(spin.Value(), 0.123);
  // 0.1231 rounds to 0.123, the value already held, so no second change is reported.
  spin.NativeValueChanged(0.1231);
  EXPECT_EQ(changes, 1);
  TSpinEdit level(nullptr);
  level.SetRange(0, 1);
  level.SetValue(5);
  EXPECT_EQ(level.Value(), 1);
}

TEST(TrackBar, PositionsStayInRange) {
  TTrackBar bar(nullptr);
  bar.SetRange(0, 1000000);
  bar.SetPosition(100000);
  int changes = 0;
  bar.OnChange = [&](TComponent&) { ++changes; };
  bar.NativePositionChanged(2000000);
  EXPECT_EQ(bar.Position(), 1000000);
  // The first report was cut to 1000000, so this one brings nothing new.
  bar.NativePositionChanged(1000000);
  EXPECT_EQ(changes, 1);
  // Narrowing the range pulls the position down to the new end.
  bar.SetRange(0, 10);
  EXPECT_EQ(bar.Position(), 10);
}

}  // namespace
}  // namespace kavrino::ui
