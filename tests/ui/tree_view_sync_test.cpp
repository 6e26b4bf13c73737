// What a tree tells its native view: differences of the shown nodes and of the selection,
// consistent with what its model answers at every step.

#include <gtest/gtest.h>

#include <map>

#include "ui/tree_view.h"

namespace kavrino::ui {
namespace {

using TKind = TTreeChange::TKind;

// Mirrors the children a view knows under each node it has read, and checks after every
// change that the tree's model answers the same.
class FakeView : public TTreeViewPeer {
 public:
  // A view always knows the top level.
  explicit FakeView(TTreeView& tree) : tree_(tree) { known_[nullptr]; }
  // Applies the change to the mirrored rows first, then compares every list the view knows with
  // the tree. This runs per change and not per sync, so the tree has to answer for the state
  // between two changes as well. A change under a parent that was never read is recorded but not
  // mirrored.
  void EndChange(const TTreeChange& c) override {
    Changes.push_back(c);
    // A rebuild forgets the opened nodes too; just the top level is read again.
    if (c.Kind == TKind::Reset) {
      known_.clear();
      Read(nullptr);
    } else if (known_.count(c.Parent)) {
      auto& rows = known_[c.Parent];
      if (c.Kind == TKind::Remove)
        rows.erase(rows.begin() + c.First, rows.begin() + c.First + c.Count);
      // A change carries places, not nodes, so the nodes are asked of the tree. Going upwards puts
      // each one at its final place, since those before it are already in.
      for (int i = c.First; c.Kind == TKind::Insert && i < c.First + c.Count; ++i)
        rows.insert(rows.begin() + i, tree_.ShownChild(c.Parent, i));
    }
    for (auto& [parent, rows] : known_) {
      ASSERT_EQ(int(rows.size()), tree_.ShownCount(parent));
      for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i], tree_.ShownChild(parent, int(i)));
        ASSERT_EQ(TTreeView::ShownIndex(*rows[i]), int(i));
      }
    }
  }
  void NodeChanged(TTreeNode& node, bool toggled) override { Changed.push_back({&node, toggled}); }
  // Keeps the last call alone. Sync empties both lists beforehand, so empty lists afterwards mean
  // that nothing was told.
  void SelectionChanged(const std::vector<TTreeNode*>& on,
                        const std::vector<TTreeNode*>& off) override {
    Selected = on;
    Unselected = off;
  }
  TRect NodeRect(const TTreeNode&) const override { return {}; }
  // What a view reads when it opens a node.
  void Read(TTreeNode* parent) {
    // Creates the entry if there is none; from then on changes under this parent are mirrored and
    // checked, even if it has no children yet.
    auto& rows = known_[parent];
    rows.clear();
    for (int i = 0; i < tree_.ShownCount(parent); ++i)
      rows.push_back(tree_.ShownChild(parent, i));
  }

  std::vector<TTreeChange> Changes;
  std::vector<std::pair<TTreeNode*, bool>> Changed;
  std::vector<TTreeNode*> Selected, Unselected;

 private:
  TTreeView& tree_;
  std::map<TTreeNode*, std::vector<TTreeNode*>> known_;
};

class TreeViewSyncTest : public ::testing::Test {
 protected:
  TTreeNode* Add(TTreeNode* parent, const std::string& text) { return tree.AddChild(parent, text); }
  void Sync() {
    view.Changes.clear();
    view.Changed.clear();
    view.Selected.clear();
    view.Unselected.clear();
    tree.SyncView(view);
  }
  // The tree comes before the view, which is built with a reference to it and is destroyed first.
  TTreeView tree{nullptr};
  FakeView view{tree};
};

TEST_F(TreeViewSyncTest, NewNodesArriveAsRunsAndRemovedOnesFromTheEnd) {
  TTreeNode* group = Add(nullptr, "Protein");
  for (int i = 0; i < 6; ++i)
    Add(group, "p" + std::to_string(i));
  Add(nullptr, "Gene");
  Sync();
  // The two top-level nodes arrive as one run; the group's six children are not reported at this
  // point.
  EXPECT_EQ(view.Changes, (std::vector<TTreeChange>{{TKind::Insert, nullptr, 0, 2}}));
  EXPECT_EQ(tree.ShownCount(group), 6);
  view.Read(group);
  // Later nodes move up after each delete, so these calls take p1, p2 and p5 and leave p0, p3 and
  // p4.
  tree.Delete(group->Items(1));
  tree.Delete(group->Items(1));
  tree.Delete(group->Items(3));
  Add(group, "p6");
  Add(nullptr, "Relations");
  Sync();
  // Removing from the end keeps the lower places valid: p5 goes from 5, then p1 and p2 from 1, and
  // p6 is inserted at 3 after the three that remain.
  EXPECT_EQ(view.Changes, (std::vector<TTreeChange>{{TKind::Insert, nullptr, 2, 1},
                                                    {TKind::Remove, group, 5, 1},
                                                    {TKind::Remove, group, 1, 2},
                                                    {TKind::Insert, group, 3, 1}}));
  EXPECT_EQ(group->Items(3)->Index(), 3);
}

TEST_F(TreeViewSyncTest, ClearingAReorderOrManyRunsRebuildTheView) {
  for (const char* text : {"b", "a", "c"})
    Add(nullptr, text);
  Sync();
  tree.CustomSort(
      nullptr, [](const TTreeNode& x, const TTreeNode& y) { return x.Text < y.Text; }, false);
  Sync();
  // A reorder has no change of its own: the view gets a single default TTreeChange, the rebuild.
  EXPECT_EQ(view.Changes, std::vector<TTreeChange>{TTreeChange{}});
  EXPECT_EQ(tree.ShownChild(nullptr, 0)->Text, "a");
  auto generation = tree.Generation();
  tree.Clear();
  EXPECT_NE(tree.Generation(), generation);
  // A new tree does not share this one's number either, so the generation also tells two trees
  // apart.
  EXPECT_NE(TTreeView(nullptr).Generation(), tree.Generation());
  Add(nullptr, "None");
  Sync();
  EXPECT_EQ(view.Changes, std::vector<TTreeChange>{TTreeChange{}});
  for (int i = 0; i < 200; ++i)
    Add(nullptr, "n");
  Sync();
  // The list shrinks while i grows, so every second node goes: 0, 2, 4 and so on of the original
  // 201. That makes 100 separate runs of one node, and a single rebuild replaces them.
  for (int i = 0; i < 100; ++i)
    tree.Delete(tree.Items(i));
  Sync();
  EXPECT_EQ(view.Changes, std::vector<TTreeChange>{TTreeChange{}});
  EXPECT_EQ(tree.ShownCount(nullptr), 101);
}

TEST_F(TreeViewSyncTest, ExpandersAndChangedNodesAreTold) {
  TTreeNode* lazy = Add(nullptr, "TP53");
  // Promises an expander before any child exists; OnExpanding below adds the child when the node
  // is opened.
  lazy->HasChildren = true;
  TTreeNode* empty = Add(nullptr, "None");
  empty->HasChildren = true;
  Sync();
  EXPECT_TRUE(TTreeView::ShownHasChildren(*lazy));
  tree.OnExpanding = [this](TComponent&, TTreeNode& node) {
    if (node.Text == "TP53") Add(&node, "Synonyms");
  };
  tree.NativeExpand(*lazy);
  view.Changes.clear();
  tree.SyncChildren(*lazy, view);
  EXPECT_EQ(view.Changes, (std::vector<TTreeChange>{{TKind::Insert, lazy, 0, 1}}));
  tree.NativeExpand(*empty);
  empty->Text = "none";
  tree.NodeChanged(empty);
  Sync();
  EXPECT_TRUE(view.Changes.empty());
  // The new text and the lost expander come in one call, with toggled set. The node lost its
  // expander because opening it added no child.
  EXPECT_EQ(view.Changed, (std::vector<std::pair<TTreeNode*, bool>>{{empty, true}}));
  EXPECT_FALSE(TTreeView::ShownHasChildren(*empty));
  // A rebuilt view shows every node closed.
  EXPECT_TRUE(lazy->Expanded());
  tree.SetImages(nullptr);
  Sync();
  EXPECT_FALSE(lazy->Expanded());
  EXPECT_EQ(tree.ShownCount(lazy), 1);
}

TEST_F(TreeViewSyncTest, SelectionTravelsAsDifferencesAndIsNotEchoed) {
  tree.SetMultiSelect(true);
  std::vector<TTreeNode*> n;
  for (int i = 0; i < 5; ++i)
    n.push_back(Add(nullptr, std::to_string(i)));
  tree.Select(n[1]);
  Sync();
  EXPECT_EQ(view.Selected, std::vector<TTreeNode*>{n[1]});
  // The calls between two syncs are netted: n[2] goes on and off again and is never told, which
  // leaves n[3] on and n[1] off.
  tree.Select(n[3]);
  tree.Select(n[1], false);
  tree.Select(n[2]);
  tree.Select(n[2], false);
  Sync();
  EXPECT_EQ(view.Selected, std::vector<TTreeNode*>{n[3]});
  EXPECT_EQ(view.Unselected, std::vector<TTreeNode*>{n[1]});
  // This selection comes from the view itself, so the tree takes it over and the next sync has
  // nothing to send back.
  tree.NativeSelectionChanged({n[4]}, {n[3]});
  Sync();
  EXPECT_TRUE(view.Selected.empty() && view.Unselected.empty());
  EXPECT_EQ(tree.Selections(), std::vector<TTreeNode*>{n[4]});
  // A rebuilt view has lost its selection: all of it is told again.
  tree.SetImages(nullptr);
  Sync();
  EXPECT_EQ(view.Selected, std::vector<TTreeNode*>{n[4]});
  tree.Delete(n[4]);
  EXPECT_EQ(tree.SelectionCount(), 0);
  Sync();
  // A deleted node leaves the selection with its row and is not named to the view as unselected.
  EXPECT_TRUE(view.Unselected.empty());
}

}  // namespace
}  // namespace kavrino::ui
