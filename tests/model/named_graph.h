#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/graph.h"
#include "model/graph_test_support.h"

namespace kavrino {

/// A small test graph written as text: "a-b" is an undirected edge, "a>b" a directed one from
/// a to b (its property has Direction 1). Vertices are made in order of first mention; a
/// repeated edge text names the repeats "a-b#2", "a-b#3". Vertex i gets ComponentId i + 1 and
/// ComponentType 1.
class NamedGraph {
 public:
  /// Edges separated by blanks, e.g. "a-b b-c c>a d".
  explicit NamedGraph(std::string_view edges = {});

  TVertex V(const std::string& name);
  TEdge E(const std::string& edgeText);
  /// The edge an earlier E or Add gave this name.
  TEdge Edge(const std::string& name) const { return edges_.at(name); }
  /// Adds the edges of a blank-separated list; a name without "-" or ">" adds a lone vertex.
  void Add(std::string_view edges);

  std::string Name(TEdge e) const { return edgeNames_.at(e); }
  std::string Name(TVertex v) const { return vertexNames_.at(v); }
  /// "a-b b-c" for a path.
  std::string Names(const TEdgeList& path) const;
  std::vector<std::string> Names(const TMultiEdgeList& paths) const;
  /// "a b c" for a vertex path.
  std::string Names(const TVertexlist& path) const;

  TGraph g{FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp};

 private:
  std::map<std::string, TVertex> vertices_;
  std::map<TVertex, std::string> vertexNames_;
  std::map<std::string, TEdge> edges_;
  std::map<TEdge, std::string> edgeNames_;
};

/// Appends word to a blank-separated list.
void AppendWord(std::string& text, std::string_view word);

}  // namespace kavrino
