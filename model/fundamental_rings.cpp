#include <cstdint>
#include <vector>

#include "model/graph_algorithms.h"

namespace kavrino {

namespace {

// Vertex states of the depth-first search, kept in Mark.
constexpr std::int32_t kNew = 0;
constexpr std::int32_t kOnPath = 1;
constexpr std::int32_t kDone = 2;

class TRingSearch {
 public:
  TRingSearch(TGraph& g, bool directed)
      : g_(g),
        directed_(directed),
        parent_(std::size_t(g.VertexCount())),
        parentEdge_(std::size_t(g.VertexCount())),
        nextEntry_(std::size_t(g.VertexCount()), 0) {}

  TMultiEdgeList Run() {
    for (std::int32_t i = 0; i < g_.VertexCount(); ++i)
      g_.GetVertex(i)->Mark = kNew;
    for (std::int32_t i = 0; i < g_.EdgeCount(); ++i)
      g_.GetEdge(i)->Mark = 0;
    for (std::int32_t i = 0; i < g_.VertexCount(); ++i) {
      if (g_.GetVertex(i)->Mark == kNew) SearchFrom(g_.GetVertex(i));
    }
    return std::move(rings_);
  }

 private:
  void SearchFrom(TVertex s) {
    s->Mark = kOnPath;
    parent_[std::size_t(s->Index)] = s;
    parentEdge_[std::size_t(s->Index)] = nullptr;
    TVertex c = s;
    while (c->Mark == kOnPath) {
      const TIncident* entry = NextEntry(c);
      if (!entry) {
        c->Mark = kDone;
        c = parent_[std::size_t(c->Index)];
        continue;
      }
      entry->Edge->Mark = 1;
      const TVertex n = entry->Vertex;
      if (n->Mark == kNew) {
        n->Mark = kOnPath;
        parent_[std::size_t(n->Index)] = c;
        parentEdge_[std::size_t(n->Index)] = entry->Edge;
        c = n;
      } else if (n->Mark == kOnPath && n != c) {
        // Only an edge back to the search path closes a ring; one to a finished vertex or a
        // loop has no path of parent links to close it.
        rings_.push_back(Ring(entry->Edge, c, n));
      }
    }
  }

  // The first entry of c whose edge is still unused and may be followed from c. Entries before
  // the cursor stay unusable, since edges are only ever marked used, so the scan resumes there.
  const TIncident* NextEntry(TVertex c) {
    std::size_t& k = nextEntry_[std::size_t(c->Index)];
    for (; k < c->Incidents.size(); ++k) {
      const TIncident& entry = c->Incidents[k];
      const bool mayFollow = !directed_ || !entry.Edge->Directed || entry.Vertex == entry.Edge->V2;
      if (entry.Edge->Mark != 1 && mayFollow) return &entry;
    }
    return nullptr;
  }

  TEdgeList Ring(TEdge closing, TVertex c, TVertex n) const {
    TEdgeList ring{closing};
    for (TVertex x = c; x != n; x = parent_[std::size_t(x->Index)])
      ring.push_back(parentEdge_[std::size_t(x->Index)]);
    return ring;
  }

  TGraph& g_;
  const bool directed_;
  std::vector<TVertex> parent_;
  std::vector<TEdge> parentEdge_;
  std::vector<std::size_t> nextEntry_;
  TMultiEdgeList rings_;
};

}  // namespace

TMultiEdgeList FundamentalRings(TGraph& g, bool Directed) {
  return TRingSearch(g, Directed).Run();
}

}  // namespace kavrino
