#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/graph_algorithms.h"
#include "model/shortest_path_search.h"

namespace kavrino {

namespace {

// The predecessor edges of every reached vertex, in the order found, as one list per vertex
// slot threaded through a shared entry array so that a search allocates O(V + E) in total.
class TPredecessors {
 public:
  explicit TPredecessors(std::int32_t vertexCount) : last_(std::size_t(vertexCount), -1) {}

  void Add(TVertex v, TEdge e) {
    std::int32_t& last = last_[std::size_t(v->Index)];
    entries_.push_back({e, last});
    last = std::int32_t(entries_.size() - 1);
  }

  /// Replaces `edges` by the predecessor edges of v in the order found.
  void Get(TVertex v, std::vector<TEdge>& edges) const {
    edges.clear();
    for (std::int32_t i = last_[std::size_t(v->Index)]; i >= 0;
         i = entries_[std::size_t(i)].Previous)
      edges.push_back(entries_[std::size_t(i)].Edge);
    std::reverse(edges.begin(), edges.end());
  }

 private:
  struct TEntry {
    TEdge Edge;
    std::int32_t Previous;
  };
  std::vector<std::int32_t> last_;
  std::vector<TEntry> entries_;
};

bool MayLeave(TEdge e, TVertex c, TDirections rule) {
  return rule == TDirections::Ignore || !e->Directed || e->V2 != c;
}

// Breadth-first by levels; returns the distance of `to`, or 0 when it cannot be reached.
// Every entry that reaches `to` on the level where it is found adds a predecessor edge.
std::int32_t Search(TGraph& g, TVertex from, TVertex to, TDirections rule, TPredecessors& pred) {
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    g.GetVertex(i)->Mark = -1;
  from->Mark = 0;
  std::vector<TVertex> current{from};
  std::vector<TVertex> next;
  const TDirections lastEdgeRule =
      rule == TDirections::FollowExceptLastEdge ? TDirections::Ignore : rule;
  for (std::int32_t level = 1; !current.empty(); ++level) {
    bool found = false;
    next.clear();
    for (TVertex c : current) {
      for (const TIncident& entry : c->Incidents) {
        const TVertex n = entry.Vertex;
        if (n == to) {
          if (MayLeave(entry.Edge, c, lastEdgeRule)) {
            found = true;
            pred.Add(to, entry.Edge);
          }
          continue;
        }
        if (found || !MayLeave(entry.Edge, c, rule)) continue;
        if (n->Mark < 0) {
          n->Mark = level;
          next.push_back(n);
        }
        if (n->Mark == level) pred.Add(n, entry.Edge);
      }
    }
    if (found) {
      to->Mark = level;
      return level;
    }
    current.swap(next);
  }
  return 0;
}

// Walks back from `to` one slot at a time. The path in hand takes the last-found predecessor;
// every other predecessor starts a copy appended behind all paths.
TMultiEdgeList BuildPaths(TVertex to, std::int32_t length, const TPredecessors& pred) {
  const std::size_t slots = std::size_t(length);
  std::vector<TEdge> edges;
  pred.Get(to, edges);
  TMultiEdgeList paths;
  for (TEdge e : edges) {
    paths.emplace_back(slots, nullptr);
    paths.back()[slots - 1] = e;
  }
  for (std::size_t d = slots - 1; d >= 1; --d) {
    const std::size_t existing = paths.size();
    for (std::size_t i = 0; i < existing; ++i) {
      const TEdge e = paths[i][d];
      const TVertex w = e->V1->Mark == std::int32_t(d) ? e->V1 : e->V2;
      pred.Get(w, edges);
      paths[i][d - 1] = edges.back();
      for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        paths.push_back(paths[i]);
        paths.back()[d - 1] = edges[k];
      }
    }
  }
  return paths;
}

bool UsesDirectedEdge(const TEdgeList& path) {
  return std::any_of(path.begin(), path.end(), [](TEdge e) { return e->Directed; });
}

}  // namespace

TMultiEdgeList SearchShortestPaths(TGraph& g, TVertex from, TVertex to, TDirections rule) {
  if (!from || !to || from == to || g.IsVertexHidden(from) || g.IsVertexHidden(to)) return {};
  TPredecessors pred(g.VertexCount());
  const std::int32_t length = Search(g, from, to, rule, pred);
  return length > 0 ? BuildPaths(to, length, pred) : TMultiEdgeList{};
}

void RemoveUndirectedPaths(TMultiEdgeList& paths) {
  for (std::size_t i = 0; i < paths.size();) {
    if (UsesDirectedEdge(paths[i])) {
      ++i;
      continue;
    }
    if (i + 1 < paths.size()) paths[i] = std::move(paths.back());
    paths.pop_back();
  }
}

TMultiEdgeList ShortestPaths(TGraph& g, TVertex from, TVertex to, bool Directed) {
  return SearchShortestPaths(g, from, to,
                             Directed ? TDirections::FollowExceptLastEdge : TDirections::Ignore);
}

TMultiEdgeList AllShortestPaths(TGraph& g, TVertex from, TVertex to, bool Oriented) {
  if (!Oriented) return ShortestPaths(g, from, to, false);
  TMultiEdgeList paths = ShortestPaths(g, from, to, true);
  TMultiEdgeList back = ShortestPaths(g, to, from, true);
  RemoveUndirectedPaths(back);
  paths.insert(paths.end(), std::make_move_iterator(back.begin()),
               std::make_move_iterator(back.end()));
  return paths;
}

}  // namespace kavrino
