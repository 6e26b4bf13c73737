#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "model/graph_algorithms.h"
#include "model/hashed_string_list.h"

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

// The keys of the visible vertices with the vertices as objects.
THashedStringList KeysOf(const TGraph& g) {
  THashedStringList keys;
  keys.SetCaseSensitive(true);  // keys are digits: no case to fold, so skip the folding
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    keys.Add(VertexKey(g.GetVertex(i)), reinterpret_cast<std::intptr_t>(g.GetVertex(i)));
  return keys;
}

TVertex VertexOf(const THashedStringList& keys, int i) {
  return reinterpret_cast<TVertex>(keys.Objects(i));
}

// For each visible vertex of Other, the vertex of G with its key (the last one of a repeated
// key). Missing keys get copies added to G, one per key, in Other's slot order; every later
// vertex of Other with a key already present adds 1 to that vertex's Mark. The keys G lacks
// are gathered before any is added, so each hash table is built only once.
std::vector<TVertex> MatchVertices(TGraph& G, const TGraph& Other) {
  const std::int32_t count = Other.VertexCount();
  std::vector<TVertex> match(std::size_t(count), nullptr);
  const THashedStringList keys = KeysOf(G);
  THashedStringList missing;
  missing.SetCaseSensitive(true);
  std::vector<std::int32_t> missingSlots;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string key = VertexKey(Other.GetVertex(i));
    const int found = keys.IndexOf(key);
    if (found >= 0) {
      match[std::size_t(i)] = VertexOf(keys, found);
      ++match[std::size_t(i)]->Mark;
    } else {
      missing.Add(key);
      missingSlots.push_back(i);
    }
  }
  std::vector<TVertex> added(missingSlots.size(), nullptr);
  for (std::size_t j = 0; j < missingSlots.size(); ++j) {
    TVertex& copy = added[std::size_t(missing.IndexOf(missing.Strings(int(j))))];
    if (copy) {
      ++copy->Mark;
    } else {
      copy = AddCopiedVertex(G, Other.GetVertex(missingSlots[j]));
    }
    match[std::size_t(missingSlots[j])] = copy;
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
}

void IntersectGraphs(TGraph& G, const TGraph& Other) {
  const THashedStringList keys = KeysOf(Other);
  // A deletion moves another vertex into the slot, which is examined next.
  for (std::int32_t i = 0; i < G.VertexCount();) {
    if (keys.IndexOf(VertexKey(G.GetVertex(i))) < 0) {
      G.DeleteVertexByIndex(i);
    } else {
      ++i;
    }
  }
}

}  // namespace kavrino
