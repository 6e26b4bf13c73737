/*
 * Builds a graph from short edge texts and keeps maps in both directions between names and
 * records, so tests can write graphs and expected paths as plain text. Add splits the list and
 * passes each piece to E or V, and E gets its ends through V, which creates a vertex on first
 * mention.
 */
#include "named_graph.h"

#include <sstream>

namespace kavrino {

void AppendWord(std::string& text, std::string_view word) {
  if (!text.empty()) text += ' ';
  text += word;
}

NamedGraph::NamedGraph(std::string_view edges) {
  Add(edges);
}

TVertex NamedGraph::V(const std::string& name) {
  const auto found = vertices_.find(name);
  if (found != vertices_.end()) return found->second;
  const TVertex v = g.AddVertex();
  // The vertex isn't in the map yet, so the first one gets 1.
  v->Prop->ComponentId = std::int32_t(vertices_.size()) + 1;
  v->Prop->ComponentType = 1;
  v->Prop->Name = Text(name);
  vertices_[name] = v;
  vertexNames_[v] = name;
  return v;
}

TEdge NamedGraph::E(const std::string& edgeText) {
  // Splits at the first "-" or ">", so vertex names can contain neither; Add sends texts without
  // one to V instead.
  const std::size_t cut = edgeText.find_first_of("->");
  const bool directed = edgeText[cut] == '>';
  // Fetched in its own statement so that the left vertex is created before the right one.
  const TVertex from = V(edgeText.substr(0, cut));
  const TEdge e = g.AddEdge(from, V(edgeText.substr(cut + 1)));
  e->Directed = directed;
  e->Prop->Direction = directed ? 1 : 0;
  std::string name = edgeText;
  // Compares texts, not ends: "b-a" after "a-b" is no repeat.
  for (int repeat = 2; edges_.count(name); ++repeat)
    name = edgeText + "#" + std::to_string(repeat);
  edges_[name] = e;
  edgeNames_[e] = name;
  return e;
}

void NamedGraph::Add(std::string_view edges) {
  std::istringstream in{std::string(edges)};
  for (std::string edgeText; in >> edgeText;) {
    if (edgeText.find_first_of("->") == std::string::npos) {
      V(edgeText);
    } else {
      E(edgeText);
    }
  }
}

std::string NamedGraph::Names(const TEdgeList& path) const {
  std::string text;
  for (TEdge e : path)
    AppendWord(text, Name(e));
  return text;
}

std::vector<std::string> NamedGraph::Names(const TMultiEdgeList& paths) const {
  std::vector<std::string> texts;
  for (const TEdgeList& path : paths)
    texts.push_back(Names(path));
  return texts;
}

std::string NamedGraph::Names(const TVertexlist& path) const {
  std::string text;
  for (TVertex v : path)
    AppendWord(text, Name(v));
  return text;
}

}  // namespace kavrino
