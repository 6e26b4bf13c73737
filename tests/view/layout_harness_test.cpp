// Every layout and mode over a table of graph kinds, checking what must hold whatever the
// graph: finite positions, hidden vertices untouched, and the same positions for 1 and 8
// workers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "layout_test_support.h"
#include "view/path_layout.h"
#include "view/placement.h"
#include "view/slow_layout.h"
#include "view/spring_layout.h"

namespace kavrino {
namespace {

// The builder adds to the workspace's current graph; the graph itself is passed too, for steps
// such as hiding vertices.
struct GraphKind {
  const char* name;
  std::function<void(NetworkBuilder&, TGraph&)> build;
};

// The table is made once, but its functions run again for each layout and mode, so they must hold
// no state and take their vertices only from the builder they are given.
const std::vector<GraphKind>& GraphKinds() {
  static const std::vector<GraphKind> kinds = {
      {"empty", [](NetworkBuilder&, TGraph&) {}},
      {"one object", [](NetworkBuilder& n, TGraph&) { n.Object("a", 1, 3, 4); }},
      {"one interaction", [](NetworkBuilder& n, TGraph&) { n.Interaction({}); }},
      {"disconnected",
       [](NetworkBuilder& n, TGraph&) {
         // Three separate pieces: a and b through one interaction, c and d through another, and e
         // with no edge.
         const TVertex a = n.Object("a"), b = n.Object("b"), c = n.Object("c");
         const TVertex d = n.Object("d");
         n.Interaction({a, b});
         n.Interaction({c, d});
         n.Object("e");
       }},
      {"loops",
       [](NetworkBuilder& n, TGraph&) {
         const TVertex a = n.Object("a"), b = n.Object("b");
         n.Link(a, a);
         const TVertex i = n.Interaction({a, b});
         n.Link(i, i);
       }},
      {"interaction chains and rings",
       [](NetworkBuilder& n, TGraph&) {
         const TVertex a = n.Object("a"), b = n.Object("b"), c = n.Object("c");
         // i2 takes in i1, and i3 takes in both, so the three interactions form a ring; a fourth
         // one hangs on i3, and a and b are also linked directly, without an interaction between
         // them.
         const TVertex i1 = n.Interaction({a});
         const TVertex i2 = n.Interaction({i1, b});
         const TVertex i3 = n.Interaction({i2, i1, c});
         n.Interaction({i3, a, b, c});
         n.Link(a, b);
       }},
      {"coinciding",
       [](NetworkBuilder& n, TGraph&) {
         const TVertex a = n.Object("a", 1, 2, 2), b = n.Object("b", 1, 2, 2);
         n.Object("c", 1, 2, 2);
         n.Interaction({a, b});
       }},
      {"hidden vertices",
       [](NetworkBuilder& n, TGraph& g) {
         const TVertex a = n.Object("a"), b = n.Object("b"), c = n.Object("c");
         const TVertex i = n.Interaction({a, b, c});
         const TVertex gone = n.Object("gone", 1, 77, 88);
         n.Link(gone, a);
         n.Interaction({gone, b});
         g.HideVertex(gone);
         g.HideVertex(i);
       }},
  };
  return kinds;
}

struct Layout {
  const char* name;
  void (*run)(TGraph*, const std::int32_t*, std::uint8_t, std::uint8_t, std::uint8_t);
};

class LayoutHarness : public LayoutTest {};

TEST_F(LayoutHarness, EveryLayoutKeepsItsInvariantsOnEveryKindOfGraph) {
  const Layout layouts[] = {
      {"Spring", &RunSpringLayout}, {"Slow", &RunSlowLayout}, {"Path", &RunPathLayout}};
  for (const GraphKind& kind : GraphKinds()) {
    for (const Layout& layout : layouts) {
      for (std::uint8_t mode : {0, 1, 2, 7}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + layout.name + ", mode " +
                     std::to_string(mode));
        ws.FreeGraph();
        ws.NewGraph();
        NetworkBuilder builder(ws);
        kind.build(builder, *ws.Graph);
        TGraph& g = *ws.Graph;
        // Mixes levels so that neighbours in index order differ: indices 0 to 7 get 0, 1, 2, 12,
        // 1, 2, 0, 12.
        for (std::int32_t i = 0; i < g.VertexCount(); ++i)
          g.GetVertex(i)->Prop->Level = i % 4 == 3 ? 12 : i % 3;
        PlaceOnSpiral(0, g.VertexCount() - 1, &g, LayoutCancelled());
        TIntArray1D listed;
        for (std::int32_t i = 0; i < g.VertexCount(); i += 2)
          listed.push_back(i);
        // Taken after the spiral and before any run: it is both the start the second run goes back
        // to and the reference for the hidden vertices.
        const Snapshot start = Snapshot::Of(g);

        layout.run(&g, listed.data(), mode, 0, 1);
        const Snapshot single = Snapshot::Of(g);
        // Without this the second run would start from the first one's result, and the comparison
        // would say nothing about the number of workers.
        start.RestoreTo(g);
        layout.run(&g, listed.data(), mode, 0, 8);
        // The comparison is exact, with no tolerance, so the order in which workers add up forces
        // must not show even in the last bit. A NaN fails here too, as it is unequal to itself.
        EXPECT_EQ(Snapshot::Of(g), single);

        // Runs over all slots, not just the visible count, because the hidden vertices are checked
        // here as well. The positions are those left by the run with 8 workers.
        for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i) {
          const TVertexProperty& p = *g.GetVertex(i)->Prop;
          EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << i;
          if (g.IsVertexIndexHidden(i)) {
            EXPECT_EQ(p.X, start.X[std::size_t(i)]) << i;
            EXPECT_EQ(p.Y, start.Y[std::size_t(i)]) << i;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavrino
