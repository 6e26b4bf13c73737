// What must hold whatever the start: finite positions, and bodies kept within the outer
// field's radius; and what must not change where the bodies stay well inside it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "layout_test_support.h"
#include "view/force/force_run.h"
#include "view/placement.h"
#include "view/slow_layout.h"
#include "view/spring_layout.h"

namespace kavrino {
namespace {

using TLayoutProc = void (*)(TGraph*, const std::int32_t*, std::uint8_t, std::uint8_t,
                             std::uint8_t);

struct Layout {
  const char* name;
  TLayoutProc run;
};

constexpr Layout kLayouts[] = {{"Spring", &RunSpringLayout}, {"Slow", &RunSlowLayout}};

class LayoutBounds : public LayoutTest {
 protected:
  // The karate club network: its members as objects, each friendship an interaction.
  void BuildKarateClub() {
    std::ifstream in(std::string(KAVRINO_TEST_DATA_DIR) + "/karate.txt");
    ASSERT_TRUE(in);
    std::vector<TVertex> members;
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "v") {
        members.push_back(net.Object(("m" + std::to_string(members.size())).c_str()));
      } else if (kind == "e") {
        std::size_t a = 0, b = 0;
        words >> a >> b;
        net.Interaction({members.at(a), members.at(b)});
      }
    }
  }

  // `count` vertices, three objects to two interactions, each interaction joining two
  // objects made before it.
  void BuildRandomNetwork(std::int32_t count) {
    std::mt19937 random{std::uint32_t(count)};
    std::vector<TVertex> objects;
    for (std::int32_t k = 0; k < count; ++k) {
      if (k % 5 < 3 || objects.size() < 2) {
        objects.push_back(net.Object(("o" + std::to_string(k)).c_str()));
        continue;
      }
      std::uniform_int_distribution<std::size_t> pick(0, objects.size() - 1);
      const std::size_t a = pick(random);
      std::size_t b = pick(random);
      while (b == a)
        b = pick(random);
      net.Interaction({objects[a], objects[b]});
    }
  }

  // The bodies of a layout of the whole graph: for Slow every vertex, linked along its
  // edges; for Spring the objects, linked once to each object they share an interaction with.
  TForceBodies WholeGraphBodies(TForceLaw law) const {
    const TGraph& g = *ws.Graph;
    TForceBodies bodies;
    bodies.Law = law;
    std::vector<std::int32_t> bodyOf(std::size_t(g.VertexCount()), -1);
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertex v = g.GetVertex(i);
      if (law == TForceLaw::Spring && IsInteraction(v)) continue;
      bodyOf[std::size_t(i)] = bodies.Acting;
      bodies.Add(v->Prop, IsInteraction(v));
    }
    bodies.Moving = bodies.Acting;
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      if (bodyOf[std::size_t(i)] < 0) continue;
      std::set<std::int32_t> links;
      for (const TIncident& entry : g.GetVertex(i)->Incidents) {
        if (law == TForceLaw::Slow) {
          links.insert(bodyOf[std::size_t(entry.Vertex->Index)]);
          continue;
        }
        for (const TIncident& far : entry.Vertex->Incidents) {
          if (far.Vertex->Index != i) links.insert(bodyOf[std::size_t(far.Vertex->Index)]);
        }
      }
      bodies.Links.insert(bodies.Links.end(), links.begin(), links.end());
      bodies.EndLinks();
    }
    return bodies;
  }

  void PlaceOnStartSpiral() {
    PlaceOnSpiral(0, ws.Graph->VertexCount() - 1, ws.Graph.get(), LayoutCancelled());
  }

  double LargestRadius() const {
    double largest = 0;
    for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
      const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
      largest = std::max(largest, std::hypot(p.X, p.Y));
    }
    return largest;
  }
};

// Summaries of the karate club's layouts from its start spiral, taken before bodies were
// confined: such runs stay well inside the field and must come out exactly as they did.
TEST_F(LayoutBounds, RunsThatStayWellInsideAreUnchanged) {
  struct Golden {
    Layout layout;
    int iterations;
    double sumIX, sumIY, sumR2;
  };
  const Golden goldens[] = {
      {kLayouts[0], 98, -632.57602634997033, 5900.4971430533724, 2659.9941377621849},
      {kLayouts[1], 185, 19147.512732497769, 21044.555506436656, 45132.934502111726},
  };
  for (const Golden& golden : goldens) {
    for (std::uint8_t cpus : {1, 4}) {
      SCOPED_TRACE(std::string(golden.layout.name) + ", " + std::to_string(cpus) + " CPUs");
      ws.FreeGraph();
      ws.NewGraph();
      BuildKarateClub();
      PlaceOnStartSpiral();
      const std::size_t logged = LoggedIterations().size();
      golden.layout.run(ws.Graph.get(), nullptr, 0, 0, cpus);
      double sumIX = 0, sumIY = 0, sumR2 = 0;
      for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
        const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
        sumIX += i * p.X;
        sumIY += i * p.Y;
        sumR2 += p.X * p.X + p.Y * p.Y;
      }
      ASSERT_EQ(LoggedIterations().size(), logged + 1);
      EXPECT_EQ(LoggedIterations().back(), golden.iterations);
      EXPECT_NEAR(sumIX, golden.sumIX, 1e-9 * std::abs(golden.sumIX));
      EXPECT_NEAR(sumIY, golden.sumIY, 1e-9 * std::abs(golden.sumIY));
      EXPECT_NEAR(sumR2, golden.sumR2, 1e-9 * golden.sumR2);
    }
  }
}

// Large start spirals are tight, so the first forces would throw bodies far beyond the
// field's radius, where it no longer held them; checked after every iteration of the first
// hundred, in which they would have been thrown out and kept there.
TEST_F(LayoutBounds, BodiesStartedOnALargeSpiralNeverLeaveTheRadius) {
  for (std::int32_t count : {700, 1000}) {
    for (TForceLaw law : {TForceLaw::Spring, TForceLaw::Slow}) {
      SCOPED_TRACE(std::string(law == TForceLaw::Spring ? "Spring, " : "Slow, ") +
                   std::to_string(count) + " vertices");
      ws.FreeGraph();
      ws.NewGraph();
      BuildRandomNetwork(count);
      PlaceOnStartSpiral();
      TForceBodies bodies = WholeGraphBodies(law);
      TForceRun run(bodies, ForceParams, 4, 1);
      bool moving = true;
      while (moving && run.Count() < 100) {
        moving = run.Step();
        ASSERT_LE(LargestRadius(), ForceParams.Fr_R0) << "after iteration " << run.Count();
      }
    }
  }
}

struct HostileStart {
  const char* name;
  std::vector<std::pair<double, double>> places;  ///< of the first vertices
};

const std::vector<HostileStart>& HostileStarts() {
  constexpr double kMax = DBL_MAX;
  static const std::vector<HostileStart> starts = {
      {"one far away", {{1e200, 0}}},
      {"one far the other way", {{-1e300, -1e300}}},
      {"tiny", {{1e-300, 0}, {-1e-300, 1e-300}, {DBL_TRUE_MIN, 0}}},
      {"largest", {{kMax, kMax}}},
      {"largest on both sides", {{kMax, -kMax}, {-kMax, kMax}, {-kMax, -kMax}}},
      {"coinciding far away", {{kMax, 0}, {kMax, 0}, {kMax, 0}, {kMax, 0}}},
      {"mixed", {{kMax, 1e-300}, {-1e300, 3}, {1e200, -1e200}, {0, 0}, {0, 0}}},
  };
  return starts;
}

// A small normal network with some of its vertices put at hostile places: whatever the
// layout does with them, no position may stop being a number.
TEST_F(LayoutBounds, NoFiniteStartGivesANonFinitePosition) {
  for (const HostileStart& start : HostileStarts()) {
    for (const Layout& layout : kLayouts) {
      for (std::uint8_t cpus : {1, 2, 8}) {
        SCOPED_TRACE(std::string(start.name) + ", " + layout.name + ", " + std::to_string(cpus) +
                     " CPUs");
        ws.FreeGraph();
        ws.NewGraph();
        BuildRandomNetwork(30);
        PlaceOnStartSpiral();
        for (std::size_t k = 0; k < start.places.size(); ++k) {
          TVertexProperty& p = *ws.Graph->GetVertex(std::int32_t(k))->Prop;
          std::tie(p.X, p.Y) = start.places[k];
        }
        layout.run(ws.Graph.get(), nullptr, 0, 0, cpus);
        for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
          const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
          ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavrino
