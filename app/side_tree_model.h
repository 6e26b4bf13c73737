#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/graph.h"

namespace kavrino {

class TWorkSpace;

/// What a node of the side tree stands for.
enum TNodeKind : std::int32_t {
  nkText,          ///< a plain line: a synonym, an organism, "None", "Graph not loaded"
  nkGroup,         ///< an object-type group or "Relations"
  nkObject,        ///< an object; opens into "Synonyms" and, with species, "Organisms"
  nkRelation,      ///< an interaction vertex; opens into its participants
  nkRelationType,  ///< an interaction-type group under "Relations"
  nkSynonyms,      ///< opens into the vertex's synonyms
  nkOrganisms,     ///< opens into the vertex's species names
  nkPath,          ///< a found shortest path
  nkRing,          ///< a found ring
};

/// The record each node of the side tree carries.
struct TNodeData {
  std::string Caption;
  /// Position of the object type in EntityIds, the tree's picture; -1 for none.
  std::int32_t ImageIndex = -1;
  /// Members counted into a group while the tree is filled.
  std::int32_t ItemCount = 0;
  /// The vertex of an object, interaction, synonym or organism node.
  TVertex Vertex = nullptr;
  /// A path or ring node's position in the workspace's PathVertices or RingVertices.
  std::int32_t ListIndex = -1;
  TNodeKind Kind = nkText;
};

/// A node a fill builds. Lazy nodes get their children only when opened (LazyChildren);
/// the others hold all of theirs.
struct TSideNode {
  TNodeData Data;
  bool Lazy = false;
  std::vector<std::unique_ptr<TSideNode>> Children;
};
using TSideForest = std::vector<std::unique_ptr<TSideNode>>;

// Groups list their members sorted by caption, upper-cased and compared byte-wise; equal
// captions keep their listing order.

/// Tab "All": every visible vertex, grouped by object type and interaction type; without a
/// graph the single line "Graph not loaded".
TSideForest BuildTreeAll(const TWorkSpace& ws);
/// Tab "Paths": one root per found path with its vertices grouped below; "None" without.
TSideForest BuildTreePaths(const TWorkSpace& ws);
/// Tab "Rings": one root per found ring with its vertices grouped below; "None" without.
TSideForest BuildTreeRings(const TWorkSpace& ws);
/// Tab "Search": the hits of the last name search grouped; "None" without.
TSideForest BuildTreeSearch(const TWorkSpace& ws);

/// The children a lazy node opens into, made now: synonyms and organisms of an object, the
/// participants of an interaction, the texts of a synonym or organism line.
std::vector<TNodeData> LazyChildren(const TNodeData& parent);
/// Whether a node made by LazyChildren is lazy itself.
bool LazyChildIsLazy(const TNodeData& parent);

}  // namespace kavrino
