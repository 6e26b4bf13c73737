/*
 * Checks a graph in stages and reports the first fault as text, an empty string meaning that a
 * stage passed. Slots come first, then the ends of each edge, then the incidence lists. The edge
 * stage also counts the hidden edge ends per vertex, which the last stage compares with each
 * vertex's own counter.
 */
#include "model/graph_test_support.h"

#include <sstream>
#include <unordered_map>

namespace kavrino {

namespace {

template <class Rec, class Get>
std::string CheckSlots(const char* what, std::int32_t total, std::int32_t capacity, Get get) {
  std::ostringstream out;
  if (total > capacity) out << what << ": total " << total << " exceeds capacity " << capacity;
  for (std::int32_t i = 0; i < total && out.str().empty(); ++i) {
    const Rec* rec = get(i);
    if (!rec)
      out << what << " slot " << i << " is null";
    else if (rec->Index != i)
      out << what << " in slot " << i << " has Index " << rec->Index;
  }
  return out.str();
}

bool InGraph(const TGraph& g, TVertex v) {
  // Looks the vertex up by its own Index, so a record whose slot now holds another one counts as
  // outside.
  return v && g.GetVertex(v->Index) == v;
}

std::string CheckEdges(const TGraph& g, std::unordered_map<TVertex, int>& hiddenEnds) {
  std::ostringstream out;
  for (std::int32_t i = 0; i < g.TotalEdgeCount(); ++i) {
    const TEdge e = g.GetEdge(i);
    if (!InGraph(g, e->V1) || !InGraph(g, e->V2)) {
      out << "edge " << i << " has an end outside the graph";
    } else if (i < g.EdgeCount() && (g.IsVertexHidden(e->V1) || g.IsVertexHidden(e->V2))) {
      out << "visible edge " << i << " has a hidden end";
    } else if (i >= g.EdgeCount()) {
      // Counted per end, so a hidden self-loop adds two to its vertex.
      ++hiddenEnds[e->V1];
      ++hiddenEnds[e->V2];
    }
    if (!out.str().empty()) break;
  }
  return out.str();
}

std::string CheckIncidents(const TGraph& g, const std::unordered_map<TVertex, int>& hiddenEnds) {
  std::ostringstream out;
  std::unordered_map<TEdge, int> entries;
  for (std::int32_t i = 0; i < g.TotalVertexCount() && out.str().empty(); ++i) {
    const TVertex v = g.GetVertex(i);
    const auto found = hiddenEnds.find(v);
    // Vertices without hidden edges were never put in the map and must have a degree of 0.
    const int expected = found == hiddenEnds.end() ? 0 : found->second;
    if (v->HiddenDegree != expected) {
      out << "vertex " << i << " has HiddenDegree " << v->HiddenDegree << ", expected " << expected;
    }
    if (g.IsVertexHidden(v) && !v->Incidents.empty())
      out << "hidden vertex " << i << " has entries";
    for (const TIncident& entry : v->Incidents) {
      const TEdge e = entry.Edge;
      const bool fits =
          (e->V1 == v && entry.Vertex == e->V2) || (e->V2 == v && entry.Vertex == e->V1);
      if (!fits || g.GetEdge(e->Index) != e || e->Index >= g.EdgeCount()) {
        out << "vertex " << i << " has an entry that is not one of its visible edges";
        // Leaves the entry loop only; the text in out then ends the outer one.
        break;
      }
      ++entries[e];
    }
  }
  for (std::int32_t i = 0; i < g.EdgeCount() && out.str().empty(); ++i) {
    // Two entries, one per end, also for a self-loop. An edge that no list mentions gets a fresh
    // count of 0 here and is reported.
    if (entries[g.GetEdge(i)] != 2)
      out << "visible edge " << i << " has " << entries[g.GetEdge(i)] << " entries";
  }
  return out.str();
}

}  // namespace

::testing::AssertionResult GraphInvariantsHold(const TGraph& g) {
  std::string fault = CheckSlots<TVertexRec>("vertex", g.TotalVertexCount(), g.VertexCapacity(),
                                             [&](std::int32_t i) { return g.GetVertex(i); });
  if (fault.empty()) {
    fault = CheckSlots<TEdgeRec>("edge", g.TotalEdgeCount(), g.EdgeCapacity(),
                                 [&](std::int32_t i) { return g.GetEdge(i); });
  }
  std::unordered_map<TVertex, int> hiddenEnds;
  // Each stage runs only after the previous one passed, because the later ones dereference records
  // without testing for null.
  if (fault.empty()) fault = CheckEdges(g, hiddenEnds);
  if (fault.empty()) fault = CheckIncidents(g, hiddenEnds);
  if (fault.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fault;
}

}  // namespace kavrino
