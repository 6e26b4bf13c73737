// The side tree's fills: captions, kinds, counts, order and the children made on opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/side_tree_model.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

using Lines = std::vector<std::string>;

// The forest as indented captions, two blanks a level.
void Render(const TSideForest& forest, int depth, Lines& out) {
  // The walk is pre-order: a node's caption goes out before its children, which are one level
  // deeper. At depth 2 a caption gets four blanks.
  for (const auto& n : forest) {
    out.push_back(std::string(std::size_t(depth) * 2, ' ') + n->Data.Caption);
    Render(n->Children, depth + 1, out);
  }
}

// Builds a parent by hand with just the two fields the cases below vary, so LazyChildren can be
// called without building a tree first. The other fields keep their defaults.
TNodeData Node(TVertex v, TNodeKind kind) {
  TNodeData data;
  data.Vertex = v;
  data.Kind = kind;
  return data;
}

// Starts the recursive overload at depth 0, so top-level captions carry no indent.
Lines Render(const TSideForest& forest) {
  Lines out;
  Render(forest, 0, out);
  return out;
}

class SideTreeModelTest : public WorkSpaceTest {
 protected:
  // The base set-up runs first, then the dictionaries are filled in parallel: each id list gets
  // its entry just before the name for that id. The order matters, because the tests expect
  // Protein, added first, to have image index 0 and Gene index 1. Only the interaction types 1 and
  // 2 get names here.
  void SetUp() override {
    WorkSpaceTest::SetUp();
    TDictionaries& d = Dictionaries();
    d.EntityIds.Add(std::to_string(NetworkBuilder::kProtein));
    d.EntityNames.Add("Protein", NetworkBuilder::kProtein);
    d.EntityIds.Add(std::to_string(NetworkBuilder::kGene));
    d.EntityNames.Add("Gene", NetworkBuilder::kGene);
    d.InteractionTypeIds.Add("1");
    d.InteractionTypeNames.Add("binding", 1);
    d.InteractionTypeIds.Add("2");
    d.InteractionTypeNames.Add("Activation", 2);
  }
};

TEST_F(SideTreeModelTest, WithoutGraphTheTreeSaysSo) {
  TWorkSpace empty;
  const TSideForest forest = BuildTreeAll(empty);
  EXPECT_EQ(Render(forest), Lines{"Graph not loaded"});
  EXPECT_EQ(forest[0]->Data.Kind, nkText);
  EXPECT_FALSE(forest[0]->Lazy);
}

TEST_F(SideTreeModelTest, AllGroupsObjectsByTypeAndInteractionsUnderNull) {
  // The names are out of alphabetical order on purpose, so that the expected a, b, c can come only
  // from sorting.
  const TVertex a = net.Object("c"), b = net.Object("a"), c = net.Object("b");
  // SetUp adds no interaction type 77, so both interactions land in the NULL group.
  net.Interaction({a, b}, 77);
  net.Interaction({b, c}, 77);
  net.Install();
  const TSideForest forest = BuildTreeAll(ws);
  EXPECT_EQ(Render(forest), (Lines{"Protein (3)", "  a", "  b", "  c", "Gene (0)", "Relations (2)",
                                   "  NULL (2)", "    Relation  1", "    Relation  2"}));
  const TSideNode& protein = *forest[0];
  EXPECT_EQ(protein.Data.Kind, nkGroup);
  EXPECT_EQ(protein.Data.ImageIndex, 0);
  EXPECT_EQ(protein.Data.ItemCount, 3);
  EXPECT_EQ(protein.Children[0]->Data.Kind, nkObject);
  // The variable b holds the object named "a", which sorts to the front.
  EXPECT_EQ(protein.Children[0]->Data.Vertex, b);
  EXPECT_EQ(protein.Children[0]->Data.ImageIndex, 0);
  EXPECT_TRUE(protein.Children[0]->Lazy);
  EXPECT_EQ(forest[1]->Data.ImageIndex, 1);
  const TSideNode& null = *forest[2]->Children[0];
  EXPECT_EQ(null.Data.Kind, nkRelationType);
  EXPECT_EQ(null.Children[1]->Data.Kind, nkRelation);
  EXPECT_TRUE(null.Children[1]->Lazy);
}

TEST_F(SideTreeModelTest, InteractionsAreNumberedInListingOrderAcrossSortedTypeGroups) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Interaction({a, b}, 1);
  net.Interaction({a, b}, 2);
  net.Interaction({a, b}, 1);
  net.Install();
  const Lines lines = Render(BuildTreeAll(ws));
  // Skips the four lines "Protein (2)", "A", "B" and "Gene (0)", leaving the relations part.
  const Lines relations(lines.begin() + 4, lines.end());
  // The numbers follow creation, not the place in the tree. The second interaction has type 2 and
  // keeps number 2 although Activation is listed first; binding then shows 1 and 3.
  EXPECT_EQ(relations, (Lines{"Relations (3)", "  Activation (1)", "    Relation  2",
                              "  binding (2)", "    Relation  1", "    Relation  3"}));
}

TEST_F(SideTreeModelTest, SortingIgnoresCaseAndKeepsEqualCaptionsInListingOrder) {
  // "b" and "B" are equal when case is ignored, so only their creation order can decide between
  // them. Two other objects are created in between to keep them from being neighbours by chance.
  const TVertex first = net.Object("b");
  net.Object("Beta");
  net.Object("alpha");
  const TVertex second = net.Object("B");
  net.Install();
  const TSideForest forest = BuildTreeAll(ws);
  EXPECT_EQ(Render(forest),
            (Lines{"Protein (4)", "  alpha", "  b", "  B", "  Beta", "Gene (0)", "Relations (0)"}));
  // The vertices are checked as well as the captions, to prove that each node still points to the
  // object it was made from.
  EXPECT_EQ(forest[0]->Children[1]->Data.Vertex, first);
  EXPECT_EQ(forest[0]->Children[2]->Data.Vertex, second);
}

TEST_F(SideTreeModelTest, AnUnknownObjectTypeIsLoggedAndListedUnderTheFirstGroup) {
  net.Object("X", 99);
  net.Object("G", NetworkBuilder::kGene);
  net.Install();
  ::testing::internal::CaptureStderr();
  // Only the build runs while stderr is captured. GetCapturedStderr on the next line ends the
  // capture.
  const TSideForest forest = BuildTreeAll(ws);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Index < 0,  ComponentType = 99"),
            std::string::npos);
  EXPECT_EQ(Render(forest), (Lines{"Protein (1)", "  X", "Gene (1)", "  G", "Relations (0)"}));
  // X is listed under Protein but does not take that group's image: its index stays -1, as its
  // type has no position in the dictionary.
  EXPECT_EQ(forest[0]->Children[0]->Data.ImageIndex, -1);
}

TEST_F(SideTreeModelTest, HiddenVerticesAreNotListed) {
  const TVertex a = net.Object("A");
  net.Object("B");
  net.Install();
  std::int32_t hidden = 0;
  // Of the two proteins one is hidden, so the group count drops to 1 along with the listing.
  ws.HideVertex(a, hidden);
  EXPECT_EQ(Render(BuildTreeAll(ws))[0], "Protein (1)");
}

TEST_F(SideTreeModelTest, EmptyResultsShowNone) {
  net.Object("A");
  net.Install();
  // The three builders share one signature, which lets the braced list deduce a single function
  // pointer type. A builder with other parameters would need a test of its own.
  for (auto build : {BuildTreePaths, BuildTreeRings, BuildTreeSearch}) {
    const TSideForest forest = build(ws);
    EXPECT_EQ(Render(forest), Lines{"None"});
    EXPECT_EQ(forest[0]->Data.Kind, nkText);
  }
}

TEST_F(SideTreeModelTest, PathsListTheirVerticesWithoutAbsentTypes) {
  const TVertex a = net.Object("A"), g = net.Object("G", NetworkBuilder::kGene);
  const TVertex i = net.Interaction({a, g}, 1);
  net.Install();
  // The second path runs from the gene to the protein, yet its groups are expected in dictionary
  // order, Protein before Gene.
  ws.PathVertices = {{a, i, g}, {g, a}};
  const TSideForest forest = BuildTreePaths(ws);
  // Within a path an object type without members is left out, while the Relations line stays even
  // at zero, as in the second path.
  EXPECT_EQ(Render(forest),
            (Lines{"Path  1", "  Protein (1)", "    A", "  Gene (1)", "    G", "  Relations (1)",
                   "    binding (1)", "      Relation  1", "Path  2", "  Protein (1)", "    A",
                   "  Gene (1)", "    G", "  Relations (0)"}));
  EXPECT_EQ(forest[1]->Data.Kind, nkPath);
  // ListIndex counts from 0 and the caption from 1, so "Path  2" carries index 1.
  EXPECT_EQ(forest[1]->Data.ListIndex, 1);
  ws.PathVertices = {{a}};
  EXPECT_EQ(Render(BuildTreePaths(ws)),
            (Lines{"Path  1", "  Protein (1)", "    A", "  Relations (0)"}));
}

TEST_F(SideTreeModelTest, RingsNameTheirLengthAndNumber) {
  std::vector<TVertex> ring;
  for (const char* name : {"A", "B", "C", "D", "E", "F"})
    ring.push_back(net.Object(name));
  net.Install();
  // The length is the number of vertices in the ring's list: six for the whole ring, three for the
  // one made from its first vertices.
  ws.RingVertices = {ring, {ring[0], ring[1], ring[2]}};
  const TSideForest forest = BuildTreeRings(ws);
  EXPECT_EQ(forest[0]->Data.Caption, "Ring , length=6, id=1");
  EXPECT_EQ(forest[1]->Data.Caption, "Ring , length=3, id=2");
  EXPECT_EQ(forest[1]->Data.Kind, nkRing);
  EXPECT_EQ(forest[1]->Data.ListIndex, 1);
}

TEST_F(SideTreeModelTest, SearchKeepsRelationsPlainAndDropsEmptyTypes) {
  const TVertex b = net.Object("b"), a = net.Object("a");
  const TVertex i = net.Interaction({a, b}, 2);
  net.Install();
  // The hits are in mixed order with the interaction in the middle. The tree has to sort them by
  // kind and then by caption.
  ws.FoundVertices = {b, i, a};
  ws.FoundCount = 3;
  EXPECT_EQ(Render(BuildTreeSearch(ws)),
            (Lines{"Protein (2)", "  a", "  b", "Relations", "  Activation", "    Relation  1"}));
  // FoundCount, not the size of the vector, limits what is listed. With 1 only the first entry b
  // is read, and the Relations line stays without children or a count.
  ws.FoundCount = 1;
  EXPECT_EQ(Render(BuildTreeSearch(ws)), (Lines{"Protein (1)", "  b", "Relations"}));
}

TEST_F(SideTreeModelTest, LazyNodesOpenIntoSynonymsOrganismsAndParticipants) {
  const TVertex a = net.Object("A"), b = net.Object("B", 99);
  const TVertex i = net.Interaction({a, b}, 1);
  // This interaction has the interaction i as its participant, so i ends up with three neighbours:
  // a, b and j.
  const TVertex j = net.Interaction({i}, 1);
  a->Prop->Synonyms->Add("alias");
  a->Prop->Species.push_back({9606, "Homo sapiens"});
  net.Install();
  // One row per parent: the captions and kinds its children must have, and whether those children
  // can be opened in turn.
  struct Case {
    TNodeData Parent;
    Lines Captions;
    std::vector<TNodeKind> Kinds;
    bool Lazy;
  };
  // The kind of the parent decides, not just its vertex: i gives its synonyms as nkObject but its
  // participants as nkRelation. Organisms appear only for a, which has a species, and the synonyms
  // start with the object's own name.
  const Case cases[] = {
      {Node(a, nkObject), {"Synonyms", "Organisms"}, {nkSynonyms, nkOrganisms}, true},
      {Node(b, nkObject), {"Synonyms"}, {nkSynonyms}, true},
      {Node(i, nkObject), {"Synonyms"}, {nkSynonyms}, true},
      {Node(i, nkRelation), {"A", "B", "Relation "}, {nkObject, nkObject, nkRelation}, true},
      {Node(a, nkSynonyms), {"A", "alias"}, {nkText, nkText}, false},
      {Node(a, nkOrganisms), {"Homo sapiens"}, {nkText}, false},
      {Node(b, nkOrganisms), {}, {}, false},
      {Node(nullptr, nkGroup), {}, {}, false},
  };
  for (const Case& c : cases) {
    const std::vector<TNodeData> children = LazyChildren(c.Parent);
    Lines captions;
    std::vector<TNodeKind> kinds;
    for (const TNodeData& child : children) {
      captions.push_back(child.Caption);
      kinds.push_back(child.Kind);
    }
    EXPECT_EQ(captions, c.Captions);
    EXPECT_EQ(kinds, c.Kinds);
    EXPECT_EQ(LazyChildIsLazy(c.Parent), c.Lazy);
  }
  // The images follow the participants' types: a is a protein with index 0, and b has the unlisted
  // type 99, hence -1.
  const std::vector<TNodeData> participants = LazyChildren(Node(i, nkRelation));
  EXPECT_EQ(participants[0].ImageIndex, 0);
  EXPECT_EQ(participants[1].ImageIndex, -1);
  EXPECT_EQ(participants[2].Vertex, j);
}

}  // namespace
}  // namespace kavrino
