#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "model/graph_algorithms.h"
#include "model/vertex_key_index.h"

namespace kavrino {

namespace {

// Deletes every element through the graph's own callbacks. Edges go first, from the last
// slot, so that no vertex deletion has to search for hidden edges.
void Empty(TGraph& g) {
  while (g.TotalEdgeCount() > 0)
    g.DeleteEdge(g.GetEdge(g.TotalEdgeCount() - 1));
  while (g.TotalVertexCount() > 0)
    g.DeleteVertex(g.GetVertex(g.TotalVertexCount() - 1));
}

void CopyVertexData(TVertex dest, TVertex src) {
  if (src->Prop) CopyVertexProperty(dest->Prop, *src->Prop);
}

TVertex AddCopiedVertex(TGraph& g, TVertex src) {
  const TVertex v = g.AddVertex();
  CopyVertexData(v, src);
  return v;
}

// Directed follows the copied property, as the loaders set it.
void AddCopiedEdge(TGraph& g, TVertex a, TVertex b, TEdge src) {
  const TEdge e = g.AddEdge(a, b);
  if (!src->Prop) {
    e->Directed = src->Directed;
    return;
  }
  CopyEdgeProperty(e->Prop, *src->Prop);
  e->Directed = e->Prop->Direction != 0;
}

// The visible vertices of g by identity, each with its slot (the last of a repeated key wins),
// with room for `more` keys to come.
TVertexKeyIndex SlotsByKey(const TGraph& g, std::int32_t more = 0) {
  TVertexKeyIndex keys(std::size_t(g.VertexCount()) + std::size_t(more));
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    keys.Put(g.GetVertex(i), i);
  return keys;
}

// For each visible vertex of Other, the vertex of G with its key (the last one of a repeated
// key). Missing keys get copies added to G, one per key, in Other's slot order; every later
// vertex of Other with a key already present adds 1 to that vertex's Mark. Adding a vertex
// moves no visible one, so the slots in the index stay valid.
std::vector<TVertex> MatchVertices(TGraph& G, const TGraph& Other) {
  const std::int32_t count = Other.VertexCount();
  std::vector<TVertex> match(std::size_t(count), nullptr);
  TVertexKeyIndex keys = SlotsByKey(G, count);
  for (std::int32_t i = 0; i < count; ++i) {
    const TVertex v = Other.GetVertex(i);
    const std::int32_t found = keys.Find(v);
    if (found >= 0) {
      match[std::size_t(i)] = G.GetVertex(found);
      ++match[std::size_t(i)]->Mark;
    } else {
      match[std::size_t(i)] = AddCopiedVertex(G, v);
      keys.Put(v, G.VertexCount() - 1);
    }
  }
  return match;
}

}  // namespace

std::string VertexKey(TVertex v) {
  if (!v || !v->Prop) return {};
  char id[12];
  char type[12];
  char* idEnd = std::to_chars(id, id + sizeof id, v->Prop->ComponentId).ptr;
  char* typeEnd = std::to_chars(type, type + sizeof type, v->Prop->ComponentType).ptr;
  std::string key(id, idEnd);
  key += ';';
  key.append(type, typeEnd);
  return key;
}

void CopyGraph(const TGraph& Source, TGraph& Target) {
  if (&Source == &Target) return;
  Empty(Target);
  Target.AddVertices(Source.VertexCount());
  for (std::int32_t i = 0; i < Source.VertexCount(); ++i)
    CopyVertexData(Target.GetVertex(i), Source.GetVertex(i));
  Target.ReserveEdges(Source.EdgeCount());
  for (std::int32_t i = 0; i < Source.EdgeCount(); ++i) {
    const TEdge e = Source.GetEdge(i);
    AddCopiedEdge(Target, Target.GetVertex(e->V1->Index), Target.GetVertex(e->V2->Index), e);
  }
  Target.Touch();
}

void UnionGraphs(TGraph& G, const TGraph& Other) {
  const std::int32_t edgeCount = Other.EdgeCount();
  const std::vector<TVertex> match = MatchVertices(G, Other);
  for (std::int32_t i = 0; i < edgeCount; ++i) {
    const TEdge e = Other.GetEdge(i);
    const TVertex a = match[std::size_t(e->V1->Index)];
    const TVertex b = match[std::size_t(e->V2->Index)];
    if (!G.EdgeBetween(a, b)) AddCopiedEdge(G, a, b, e);
  }
  G.Touch();
}

void IntersectGraphs(TGraph& G, const TGraph& Other) {
  const TVertexKeyIndex keys = SlotsByKey(Other);
  std::vector<bool> drop(std::size_t(G.VertexCount()));
  for (std::int32_t i = 0; i < G.VertexCount(); ++i)
    drop[std::size_t(i)] = keys.Find(G.GetVertex(i)) < 0;
  G.DeleteVisibleVertices(drop);
}

}  // namespace kavrino
