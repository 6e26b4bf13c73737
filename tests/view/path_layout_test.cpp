#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "layout_test_support.h"
#include "view/layout_cancel.h"
#include "view/path_layout.h"

namespace kavrino {
namespace {

class PathLayoutTest : public LayoutTest {
 protected:
  TVertex AtLevel(std::int32_t level, double x = 0, double y = 0) {
    const TVertex v = net.Object("o", NetworkBuilder::kProtein, x, y);
    v->Prop->Level = level;
    return v;
  }
  // The layout without its final centring, which would hide the column positions.
  void LayOutUncentred() {
    LayoutCancelled() = true;  // centring does nothing while the flag is set
    const TLayoutCancelScope cancel(LayoutCancelled());
    RunPathLayout(ws.Graph.get(), nullptr, 0, 0, 1);
  }
};

TEST_F(PathLayoutTest, LevelsBecomeColumnsWithRowsAlternatingAboutTheAxis) {
  const TVertex a = AtLevel(0), b = AtLevel(0), c = AtLevel(0), d = AtLevel(1);
  LayOutUncentred();  // m = 3, h = 1: no jitter
  EXPECT_EQ(a->Prop->Y, 0);
  EXPECT_EQ(b->Prop->Y, 1);
  EXPECT_EQ(c->Prop->Y, -1);
  for (TVertex v : {a, b, c})
    EXPECT_EQ(v->Prop->X, 0);
  EXPECT_EQ(d->Prop->X, 1);
  EXPECT_EQ(d->Prop->Y, 0);
}

TEST_F(PathLayoutTest, ColumnsAreJitteredByAQuarterOfTheirSpacing) {
  std::vector<TVertex> level2;
  for (int k = 0; k < 8; ++k)
    level2.push_back(AtLevel(2));
  LayOutUncentred();  // m = 8, h = 4: X = 8 + Random(2) - 1
  const double rows[] = {0, 1, -1, 2, -2, 3, -3, 4};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(level2[std::size_t(k)]->Prop->Y, rows[k]);
    EXPECT_TRUE(level2[std::size_t(k)]->Prop->X == 7 || level2[std::size_t(k)]->Prop->X == 8);
  }
}

TEST_F(PathLayoutTest, ADeepObjectGoesToTheMeanOfItsPartnersThroughInteractions) {
  const TVertex a = AtLevel(-1, 0, 1), b = AtLevel(-1, 2, -1);  // negative levels stay put
  const TVertex deep = AtLevel(12, 50, 50);
  const TVertex lonely = AtLevel(15, 9, 9);
  net.Interaction({a, b, deep});
  LayOutUncentred();
  EXPECT_EQ(a->Prop->X, 0);
  EXPECT_EQ(deep->Prop->X, 1);
  EXPECT_EQ(deep->Prop->Y, 0);
  EXPECT_EQ(lonely->Prop->X, 0);
  EXPECT_EQ(lonely->Prop->Y, 0);
  EXPECT_EQ(deep->Prop->WorkMark, 0);
}

TEST_F(PathLayoutTest, AnObjectMetThroughSeveralInteractionsCountsEachTime) {
  const TVertex a = AtLevel(-1, 0, 0), b = AtLevel(-1, 6, 0);
  const TVertex deep = AtLevel(10);
  const TVertex i1 = net.Interaction({deep, a});
  const TVertex i2 = net.Interaction({deep, a});
  net.Interaction({i1, i2, b});  // a ring of interactions, each entered once
  LayOutUncentred();
  EXPECT_EQ(deep->Prop->X, 2);  // (0 + 0 + 6) / 3
}

TEST_F(PathLayoutTest, AChainOfOneObjectPerLevelCollapsesToOnePoint) {
  std::vector<TVertex> chain;
  for (int level = 0; level < 5; ++level)
    chain.push_back(AtLevel(level, level * 10.0, 3));
  RunPathLayout(ws.Graph.get(), nullptr, 0, 0, 1);  // h = 0: all at the origin, then centred
  for (TVertex v : chain) {
    EXPECT_EQ(v->Prop->X, 0);
    EXPECT_EQ(v->Prop->Y, 0);
  }
}

TEST_F(PathLayoutTest, ListedVerticesObjectsIncludedGoNextToTheirNeighbours) {
  const TVertex a = AtLevel(0), b = AtLevel(0), c = AtLevel(1);
  const TVertex i = net.Interaction({a, b});
  net.Link(c, a);
  net.Link(c, b);
  TIntArray1D listed{c->Index};
  RunPathLayout(ws.Graph.get(), listed.data(), 2, 0, 1);
  // a (0, 0), b (0, 1), c beside their mean (0, 0.5) by 0.1 * 0.5; the unlisted interaction
  // stays where the columns left it, then everything is centred.
  const double mx = (a->Prop->X + b->Prop->X) / 2, my = (a->Prop->Y + b->Prop->Y) / 2;
  EXPECT_NEAR(std::hypot(c->Prop->X - mx, c->Prop->Y - my), 0.05, 1e-12);
  EXPECT_NEAR(a->Prop->X + b->Prop->X + c->Prop->X + i->Prop->X, 0, 1e-12);
}

}  // namespace
}  // namespace kavrino
