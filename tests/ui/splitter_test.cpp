/*
 * A splitter between a left-aligned panel and one filling the rest is dragged, and the new layout
 * of all three is checked.
 */
#include "ui/splitter.h"

#include "tests/ui/support/ui_test.h"
#include "ui/panel.h"

namespace kavrino::ui::testing {
namespace {

using SplitterTest = UiTest;

TEST_F(SplitterTest, DraggingResizesTheControlBeforeIt) {
  auto form = NewForm(500, 300);
  auto* tree = New<TPanel>(form.get(), "TreePanel");
  tree->SetBounds(0, 0, 171, 10);
  tree->SetAlign(TAlign::Left);
  tree->SetParent(form.get());
  auto* splitter = New<TSplitter>(form.get(), "Splitter1");
  splitter->SetBounds(0, 0, 6, 10);
  splitter->SetAlign(TAlign::Left);
  splitter->SetParent(form.get());
  auto* view = New<TPanel>(form.get(), "DrawPanel");
  view->SetAlign(TAlign::Client);
  view->SetParent(form.get());
  int moves = 0;
  splitter->OnMoved = [&](TComponent&) { ++moves; };
  // The splitter finds the panel it resizes from the layout; nothing names it.
  EXPECT_EQ(splitter->ResizedControl(), tree);
  user().Show(*form);
  user().DragSplitter(*splitter, 40);
  // The width becomes 171 + 40 = 211. The splitter starts there, and its 6 pixels put the view at
  // 217.
  ASSERT_TRUE(WaitUntil([&] { return tree->Width() == 211; }));
  EXPECT_EQ(splitter->Left(), 211);
  EXPECT_EQ(view->Left(), 217);
  EXPECT_EQ(view->Width(), 500 - 217);
  // A drag may report several moves, so only the lower bound is fixed.
  EXPECT_GE(moves, 1);
}

}  // namespace
}  // namespace kavrino::ui::testing
