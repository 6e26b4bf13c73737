/*
 * Tests how vertices are found by text and by position. MatchesWildcard compares a whole text with
 * a mask, and FindByMask applies such a mask to synonyms and link ids. VertexAt and SelectInRect
 * turn the integer coordinates they are given into scene coordinates through the Unproject hook,
 * which the tests replace to choose the point themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/network_builder.h"
#include "model/wildcard.h"

namespace kavrino {
namespace {

struct MaskCase {
  const char* text;
  const char* mask;
  bool matches;
};

TEST(Wildcard, MatchesTheWholeTextIgnoringCase) {
  // Only * and ? are special: dots, brackets and the plus sign stand for themselves, unlike in a
  // regular expression. The last row would take a matcher that tries every split of the text
  // exponentially long.
  const std::vector<MaskCase> cases = {
      {"A12B", "a*b", true},
      {"A12BC", "a*b", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"a.c", "a.c", true},
      {"abc", "a.c", false},
      {"", "*", true},
      {"", "", true},
      {"x", "", false},
      {"TP53", "tp53", true},
      {"(x)+[y]", "(*)+[?]", true},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.text, c.mask), c.matches) << c.text << " ~ " << c.mask;
  }
}

TEST_F(WorkSpaceTest, FindByMaskTestsSynonymsOfObjectsAndDatabaseIdsOfBoth) {
  const TVertex p53 = net.Object("TP53");
  p53->Prop->Synonyms->Add("p53");
  const TVertex mdm2 = net.Object("MDM2");
  mdm2->Prop->Links.Items.push_back({"P53_HUMAN_LIKE", 1});
  const TVertex named = net.Object("P53X");
  named->Prop->Synonyms->Clear();  // the name alone is not searched
  const TVertex i = net.Interaction({p53, mdm2});
  i->Prop->Links.Items.push_back({"p53-int", 2});
  net.Install();

  ws.FindByMask("p53*");
  ASSERT_EQ(ws.FoundCount, 3);
  // FoundVertices can be longer than the result; only the first FoundCount entries belong to it.
  EXPECT_EQ(TVertexlist(ws.FoundVertices.begin(), ws.FoundVertices.begin() + 3),
            (TVertexlist{p53, mdm2, i}));
  ws.FindByMask("nothing");
  EXPECT_EQ(ws.FoundCount, 0);
}

class PickingTest : public WorkSpaceTest {
 protected:
  // The hook answers with this point whatever it is asked, so the tests can pass 0, 0 to VertexAt.
  void PointAt(double x, double y) {
    WorkSpaceHooks.Unproject = [x, y](std::int32_t, std::int32_t, TRealPoint& s) {
      s = {x, y};
      return true;
    };
  }
};

TEST_F(PickingTest, VertexAtUsesTheSquareOfEachKindOfVertex) {
  const TVertex plain = net.Object("plain", NetworkBuilder::kProtein, 0, 0);
  const TVertex marked = net.Object("marked", NetworkBuilder::kProtein, 100, 0);
  marked->Prop->Marked = true;
  const TVertex i = net.Interaction({plain, marked});
  i->Prop->X = 0;
  i->Prop->Y = 100;
  net.Install();

  struct Probe {
    double x, y;
    TVertex hit;
  };
  // Measured from the centre, plain is hit at 15 and missed at 16, marked is still hit at 23.9,
  // and the interaction is hit at 4 and missed at 6.
  for (const Probe& p : {Probe{15, 0, plain}, Probe{20, 0, nullptr}, Probe{120, 0, marked},
                         Probe{100, -23.9, marked}, Probe{0, 104, i}, Probe{0, 106, nullptr},
                         Probe{16, 0, nullptr}}) {
    PointAt(p.x, p.y);
    EXPECT_EQ(ws.VertexAt(0, 0), p.hit) << p.x << "," << p.y;
  }
}

TEST_F(PickingTest, VertexAtAppliesTheViewTransformAndFindsTheTopmostFirst) {
  const TVertex under = net.Object("under", NetworkBuilder::kProtein, 10, 10);
  const TVertex over = net.Object("over", NetworkBuilder::kProtein, 10, 10);
  net.Install();
  ws.ScaleX = 2;
  ws.ScaleY = 3;
  ws.Zoom = 0.5;
  ws.OffsetX = 4;
  PointAt(12, 15);  // ((4 + 10 * 2) * 0.5, (0 + 10 * 3) * 0.5)
  EXPECT_EQ(ws.VertexAt(0, 0), over);
  // Hiding the vertex added last uncovers the one beneath, since hidden vertices are not picked.
  ws.Graph->HideVertex(over);
  EXPECT_EQ(ws.VertexAt(0, 0), under);
  WorkSpaceHooks.Unproject = nullptr;
  EXPECT_EQ(ws.VertexAt(0, 0), nullptr);
}

TEST_F(PickingTest, SelectInRectIncludesTheBorders) {
  const TVertex in = net.Object("in", NetworkBuilder::kProtein, 10, 10);
  const TVertex edge = net.Object("edge", NetworkBuilder::kProtein, 20, 0);
  const TVertex out = net.Object("out", NetworkBuilder::kProtein, 21, 5);
  net.Install();
  WorkSpaceHooks.Unproject = [](std::int32_t x, std::int32_t y, TRealPoint& s) {
    s = {double(x), double(y)};
    return true;
  };
  // The larger corner comes first, so the method has to put the corners in order. edge lies on the
  // border at x 20 and y 0; out is one unit beyond it.
  ws.SelectInRect(20, 20, 0, 0);
  EXPECT_EQ(in->Prop->Selected, 1);
  EXPECT_EQ(edge->Prop->Selected, 1);
  EXPECT_EQ(out->Prop->Selected, 0);
}

}  // namespace
}  // namespace kavrino
