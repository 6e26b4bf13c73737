#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

#include "model/graph.h"
#include "model/huge_page_allocator.h"

namespace kavrino {

namespace {

template <class T>
using TLargeArray = std::vector<T, THugePageAllocator<T>>;

// The deletions are first played on a shadow of the graph made of plain numbers (an element's
// number is its slot before the call), and only the outcome is written into the records: the
// records are then visited once each, in an order the processor can overlap, instead of in the
// chain of dependent look-ups that deleting one by one walks.

// A slot array with the rules of the graph's own: visible block, then hidden block.
struct TShadowSlots {
  TLargeArray<std::int32_t> Slot;  ///< element number in each slot
  TLargeArray<std::int32_t> Pos;   ///< slot of each element number
  std::int32_t Count = 0;
  std::int32_t Hidden = 0;

  TShadowSlots(std::int32_t count, std::int32_t hidden)
      : Slot(std::size_t(count + hidden)), Pos(Slot.size()), Count(count), Hidden(hidden) {
    std::iota(Slot.begin(), Slot.end(), 0);
    std::iota(Pos.begin(), Pos.end(), 0);
  }
  std::int32_t Total() const { return Count + Hidden; }
  void Put(std::int32_t id, std::int32_t at) {
    Slot[std::size_t(at)] = id;
    Pos[std::size_t(id)] = at;
  }
  // As RemoveFromSlots in graph.cpp.
  void Remove(std::int32_t id) {
    const std::int32_t at = Pos[std::size_t(id)];
    const std::int32_t last = Total() - 1;
    if (at < Count) {
      const std::int32_t lastVisible = Count - 1;
      if (at != lastVisible) Put(Slot[std::size_t(lastVisible)], at);
      if (Hidden > 0) Put(Slot[std::size_t(last)], lastVisible);
      --Count;
    } else {
      if (at != last) Put(Slot[std::size_t(last)], at);
      --Hidden;
    }
  }
};

struct TShadowEntry {
  std::int32_t Vertex;
  std::int32_t Edge;
};

struct TShadowEnds {
  std::int32_t V1;
  std::int32_t V2;
};

struct TShadow {
  TShadow(std::int32_t vertices, std::int32_t hiddenVertices, std::int32_t edges,
          std::int32_t hiddenEdges)
      : Vertices(vertices, hiddenVertices), Edges(edges, hiddenEdges) {}

  TShadowSlots Vertices;
  TShadowSlots Edges;
  TLargeArray<std::int32_t> First;  ///< each vertex's incidence list starts here in Entries
  TLargeArray<std::int32_t> Length;
  TLargeArray<TShadowEntry> Entries;
  std::vector<bool> Changed;  ///< incidence list or hidden degree of a surviving vertex
  TLargeArray<std::int32_t> HiddenDegree;
  std::vector<TShadowEnds> HiddenEnds;  ///< by edge number minus Edges.Count at the start
  std::int32_t FirstHiddenEdge = 0;
  TLargeArray<std::int32_t> GoneEdges;  ///< in the order one-by-one deletion frees them
  TLargeArray<std::int32_t> GoneVertices;
};

// As RemoveIncident in graph.cpp.
void RemoveShadowEntry(TShadow& s, std::int32_t vertex, std::int32_t edge) {
  TShadowEntry* list = s.Entries.data() + s.First[std::size_t(vertex)];
  std::int32_t& length = s.Length[std::size_t(vertex)];
  for (std::int32_t k = length; k-- > 0;) {
    if (list[k].Edge == edge) {
      list[k] = list[length - 1];
      --length;
      s.Changed[std::size_t(vertex)] = true;
      return;
    }
  }
}

// As DeleteHiddenEdgesAt in graph.cpp.
void DeleteShadowHiddenEdgesAt(TShadow& s, std::int32_t v) {
  std::int32_t& degree = s.HiddenDegree[std::size_t(v)];
  for (std::int32_t i = s.Edges.Total() - 1; degree > 0 && i >= s.Edges.Count; --i) {
    const std::int32_t e = s.Edges.Slot[std::size_t(i)];
    const TShadowEnds ends = s.HiddenEnds[std::size_t(e - s.FirstHiddenEdge)];
    if (ends.V1 != v && ends.V2 != v) continue;
    for (const std::int32_t end : {ends.V1, ends.V2}) {
      --s.HiddenDegree[std::size_t(end)];
      s.Changed[std::size_t(end)] = true;
    }
    s.Edges.Remove(e);
    s.GoneEdges.push_back(e);
  }
}

// As DeleteVertex in graph.cpp: popping the last entry is what RemoveIncident does to the
// deleted vertex's own list, and a loop's second entry is then found in the same list.
void DeleteShadowVertex(TShadow& s, std::int32_t v) {
  std::int32_t& length = s.Length[std::size_t(v)];
  while (length > 0) {
    const TShadowEntry entry = s.Entries[std::size_t(s.First[std::size_t(v)] + --length)];
    RemoveShadowEntry(s, entry.Vertex, entry.Edge);
    s.Edges.Remove(entry.Edge);
    s.GoneEdges.push_back(entry.Edge);
  }
  DeleteShadowHiddenEdgesAt(s, v);
  s.Vertices.Remove(v);
  s.GoneVertices.push_back(v);
  s.Changed[std::size_t(v)] = false;
}

void PlayDeletions(TShadow& s, const std::vector<bool>& drop) {
  for (std::int32_t i = 0; i < s.Vertices.Count;) {
    const std::int32_t v = s.Vertices.Slot[std::size_t(i)];
    if (std::size_t(v) < drop.size() && drop[std::size_t(v)]) {
      DeleteShadowVertex(s, v);
    } else {
      ++i;
    }
  }
}

// Writes the slots the shadow ended with; the slots it gave up are cleared.
template <class Rec>
void PlaceAll(std::vector<Rec*>& slots, const TLargeArray<Rec*>& before,
              const TShadowSlots& shadow) {
  for (std::int32_t i = 0; i < shadow.Total(); ++i) {
    Rec* rec = before[std::size_t(shadow.Slot[std::size_t(i)])];
    slots[std::size_t(i)] = rec;
    rec->Index = i;
  }
  std::fill(slots.begin() + shadow.Total(), slots.begin() + std::ptrdiff_t(before.size()), nullptr);
}

TShadow MakeShadow(const TLargeArray<TVertex>& vertices, const TLargeArray<TEdge>& edges,
                   std::int32_t vertexCount, std::int32_t edgeCount) {
  TShadow s(vertexCount, std::int32_t(vertices.size()) - vertexCount, edgeCount,
            std::int32_t(edges.size()) - edgeCount);
  s.First.resize(vertices.size());
  s.Length.resize(vertices.size());
  s.HiddenDegree.resize(vertices.size());
  s.Changed.resize(vertices.size());
  s.Entries.reserve(2 * std::size_t(edgeCount));
  s.GoneEdges.reserve(edges.size());
  s.GoneVertices.reserve(std::size_t(vertexCount));
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const TVertex v = vertices[i];
    s.First[i] = std::int32_t(s.Entries.size());
    s.Length[i] = std::int32_t(v->Incidents.size());
    s.HiddenDegree[i] = v->HiddenDegree;
    for (const TIncident& entry : v->Incidents)
      s.Entries.push_back({entry.Vertex->Index, entry.Edge->Index});
  }
  s.FirstHiddenEdge = edgeCount;
  for (std::size_t i = std::size_t(edgeCount); i < edges.size(); ++i)
    s.HiddenEnds.push_back({edges[i]->V1->Index, edges[i]->V2->Index});
  return s;
}

// The surviving vertices whose list or hidden degree changed get the shadow's.
void RewriteChanged(const TShadow& s, const TLargeArray<TVertex>& vertices,
                    const TLargeArray<TEdge>& edges) {
  for (std::int32_t i = 0; i < s.Vertices.Total(); ++i) {
    const auto id = std::size_t(s.Vertices.Slot[std::size_t(i)]);
    if (!s.Changed[id]) continue;
    const TVertex v = vertices[id];
    v->HiddenDegree = s.HiddenDegree[id];
    v->Incidents.resize(std::size_t(s.Length[id]));
    const TShadowEntry* list = s.Entries.data() + s.First[id];
    for (std::size_t k = 0; k < v->Incidents.size(); ++k)
      v->Incidents[k] = {vertices[std::size_t(list[k].Vertex)], edges[std::size_t(list[k].Edge)]};
  }
}

}  // namespace

void TGraph::DeleteVisibleVertices(const std::vector<bool>& drop) {
  const TLargeArray<TVertex> vertices(vertices_.begin(), vertices_.begin() + TotalVertexCount());
  const TLargeArray<TEdge> edges(edges_.begin(), edges_.begin() + TotalEdgeCount());
  TShadow s = MakeShadow(vertices, edges, vertexCount_, edgeCount_);
  PlayDeletions(s, drop);
  if (s.GoneVertices.empty()) return;
  for (const std::int32_t e : s.GoneEdges)
    FreeEdge(edges[std::size_t(e)]);
  for (const std::int32_t v : s.GoneVertices)
    FreeVertex(vertices[std::size_t(v)]);
  RewriteChanged(s, vertices, edges);
  PlaceAll(vertices_, vertices, s.Vertices);
  PlaceAll(edges_, edges, s.Edges);
  vertexCount_ = s.Vertices.Count;
  hiddenVertexCount_ = s.Vertices.Hidden;
  edgeCount_ = s.Edges.Count;
  hiddenEdgeCount_ = s.Edges.Hidden;
  Touch();
}

}  // namespace kavrino
