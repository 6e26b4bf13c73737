/*
 * Turns the workspace's graph, found paths, found rings and search hits into forests of nodes for
 * the side tree. A TGrouping is bound to one list of nodes, makes the group nodes there and takes
 * vertices one at a time through Add; its Finish methods write the counts into the captions, so
 * they must follow the last Add. Objects and relations are left as lazy nodes, whose children
 * LazyChildren makes later from Kind and Vertex.
 */
#include "app/side_tree_model.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "model/common_variables.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/string_list.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// The returned pointer stays good while the list grows, because the vector moves only the
// unique_ptrs, not the nodes. TGrouping relies on this for its groups.
TSideNode* AddNode(TSideForest& list, TNodeData data, bool lazy) {
  auto node = std::make_unique<TSideNode>();
  node->Data = std::move(data);
  node->Lazy = lazy;
  list.push_back(std::move(node));
  return list.back().get();
}

TSideForest OneLine(TResourceString text) {
  TSideForest forest;
  AddNode(forest, {.Caption = ResourceText(text)}, false);
  return forest;
}

// "Gene" with 3 members gives "Gene (3)". A group must go through here once, or it would end as
// "Gene (3) (3)".
std::string Counted(const TNodeData& group) {
  return group.Caption + " (" + std::to_string(group.ItemCount) + ")";
}

// Stable, so that equal captions keep the order they were listed in.
void SortChildren(TSideNode& parent) {
  std::vector<std::pair<std::string, std::unique_ptr<TSideNode>>> keyed;
  keyed.reserve(parent.Children.size());
  // Makes each upper-cased key once instead of in every comparison. The moved-out children leave
  // null pointers behind until the last loop refills them.
  for (auto& child : parent.Children)
    keyed.emplace_back(UpperCase(child->Data.Caption), std::move(child));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i)
    parent.Children[i] = std::move(keyed[i].second);
}

std::int32_t EntityPosition(std::int32_t type) {
  return Dictionaries().EntityIds.IndexOf(std::to_string(type));
}

// The type groups and "Relations" appended to a list of nodes, and the vertices listed into
// them.
class TGrouping {
 public:
  // AddObject indexes types_ with a position in EntityIds, so the groups are made in dictionary
  // order and the names must run parallel to the ids. "Relations" stays out of types_, so dropping
  // empty groups cannot remove it.
  explicit TGrouping(TSideForest& target) : target_(target) {
    const TStringList& names = Dictionaries().EntityNames;
    for (int i = 0; i < names.Count(); ++i)
      types_.push_back(
          AddNode(target_, {.Caption = names.Strings(i), .ImageIndex = i, .Kind = nkGroup}, false));
    relations_ = AddNode(target_, {.Caption = ResourceText(rsrelations), .Kind = nkGroup}, false);
  }

  void Add(TVertex v) {
    if (IsInteraction(v))
      AddInteraction(v);
    else
      AddObject(v);
  }

  /// Type groups sorted and captioned with their counts; with dropEmpty the empty ones go.
  void FinishTypeGroups(bool dropEmpty) {
    for (TSideNode* group : types_) {
      SortChildren(*group);
      group->Data.Caption = Counted(group->Data);
    }
    if (!dropEmpty) return;
    std::erase_if(target_, [this](const std::unique_ptr<TSideNode>& n) {
      return n->Data.ItemCount == 0 &&
             std::find(types_.begin(), types_.end(), n.get()) != types_.end();
    });
    // Some of these pointers now lead to freed groups, so objects have to be added before this.
    types_.clear();
  }

  /// "Relations" and its interaction-type groups captioned with their counts, the groups
  /// sorted.
  void FinishRelations() {
    relations_->Data.Caption = Counted(relations_->Data);
    // Sorted before the counts are added, so they play no part in the order. Relations inside a
    // group are not sorted: number 10 stays after number 2.
    SortChildren(*relations_);
    for (auto& group : relations_->Children)
      group->Data.Caption = Counted(group->Data);
  }

 private:
  void AddInteraction(TVertex v) {
    // Numbers run through all interactions of the list, whatever their type: for types A, B, A the
    // group of A holds relations 1 and 3, that of B relation 2.
    const std::int32_t number = ++relations_->Data.ItemCount;
    const int type =
        Dictionaries().InteractionTypeIds.IndexOf(std::to_string(v->Prop->InteractionType));
    TSideNode*& group = relationTypes_[type];
    if (!group) {
      const TStringList& names = Dictionaries().InteractionTypeNames;
      std::string caption =
          type >= 0 && type < names.Count() ? names.Strings(type) : ResourceText(rsnull);
      group = AddNode(relations_->Children, {.Caption = std::move(caption), .Kind = nkRelationType},
                      false);
    }
    ++group->Data.ItemCount;
    AddNode(group->Children,
            {.Caption = ResourceText(rsrelation) + " " + std::to_string(number),
             .Vertex = v,
             .Kind = nkRelation},
            true);
  }

  void AddObject(TVertex v) {
    const std::int32_t type = EntityPosition(v->Prop->ComponentType);
    if (type < 0) Log("Index < 0,  ComponentType = ", v->Prop->ComponentType);
    // Without any object type the objects still need a group to be listed in.
    if (types_.empty())
      types_.push_back(AddNode(target_, {.Caption = ResourceText(rsnull), .Kind = nkGroup}, false));
    // An unlisted type, position -1, goes into the first group, while its ImageIndex stays -1 for
    // no picture.
    TSideNode* group = types_[std::size_t(std::max(type, 0))];
    ++group->Data.ItemCount;
    AddNode(group->Children,
            {.Caption = v->Prop->Name.str(), .ImageIndex = type, .Vertex = v, .Kind = nkObject},
            true);
  }

  TSideForest& target_;
  std::vector<TSideNode*> types_;
  TSideNode* relations_;
  // By position in InteractionTypeIds; -1 is the shared "NULL" group.
  std::unordered_map<int, TSideNode*> relationTypes_;
};

// One root per found path or ring, its vertices grouped below.
TSideForest BuildFoundLists(const TMultiVertexList& lists, TNodeKind kind) {
  if (lists.empty()) return OneLine(rsnone);
  TSideForest forest;
  for (std::size_t k = 0; k < lists.size(); ++k) {
    // Captions count from 1 and ListIndex from 0, so ListIndex 2 is shown as 3.
    const std::string number = std::to_string(k + 1);
    std::string caption = kind == nkPath ? ResourceText(rspath) + " " + number
                                         : ResourceText(rsring) + ", " + ResourceText(rslength) +
                                               "=" + std::to_string(lists[k].size()) + ", " +
                                               ResourceText(rsid) + "=" + number;
    TSideNode* root = AddNode(
        forest, {.Caption = std::move(caption), .ListIndex = std::int32_t(k), .Kind = kind}, false);
    TGrouping grouping(root->Children);
    for (TVertex v : lists[k])
      grouping.Add(v);
    grouping.FinishRelations();
    grouping.FinishTypeGroups(true);
  }
  return forest;
}

}  // namespace

TSideForest BuildTreeAll(const TWorkSpace& ws) {
  if (!ws.Graph) return OneLine(rsgraphnotloaded);
  TSideForest forest;
  TGrouping grouping(forest);
  for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i)
    grouping.Add(ws.Graph->GetVertex(i));
  grouping.FinishRelations();
  grouping.FinishTypeGroups(false);
  return forest;
}

TSideForest BuildTreePaths(const TWorkSpace& ws) {
  return BuildFoundLists(ws.PathVertices, nkPath);
}

TSideForest BuildTreeRings(const TWorkSpace& ws) {
  return BuildFoundLists(ws.RingVertices, nkRing);
}

TSideForest BuildTreeSearch(const TWorkSpace& ws) {
  // Tested before the cast to size_t below, where -1 would become a huge number and the minimum
  // would take every stored hit.
  if (ws.FoundCount <= 0) return OneLine(rsnone);
  TSideForest forest;
  TGrouping grouping(forest);
  const std::size_t count = std::min(std::size_t(ws.FoundCount), ws.FoundVertices.size());
  for (std::size_t i = 0; i < count; ++i)
    grouping.Add(ws.FoundVertices[i]);
  grouping.FinishTypeGroups(true);
  return forest;
}

std::vector<TNodeData> LazyChildren(const TNodeData& parent) {
  std::vector<TNodeData> children;
  const TVertex v = parent.Vertex;
  if (!v) return children;
  const TVertexProperty& p = *v->Prop;
  switch (parent.Kind) {
    case nkObject:
      // Offered even when the vertex has no synonyms, and then opens into nothing; "Organisms"
      // needs at least one species.
      children.push_back({.Caption = ResourceText(rssynonyms), .Vertex = v, .Kind = nkSynonyms});
      if (!IsInteraction(v) && p.Species.size() > 0)
        children.push_back(
            {.Caption = ResourceText(rsorganisms), .Vertex = v, .Kind = nkOrganisms});
      break;
    case nkRelation:
      // A participant can itself be an interaction. Making one level per opening keeps
      // interactions that refer to each other from filling the tree endlessly.
      for (const TIncident& in : v->Incidents) {
        if (IsInteraction(in.Vertex))
          children.push_back(
              {.Caption = ResourceText(rsrelation), .Vertex = in.Vertex, .Kind = nkRelation});
        else
          children.push_back({.Caption = in.Vertex->Prop->Name.str(),
                              .ImageIndex = EntityPosition(in.Vertex->Prop->ComponentType),
                              .Vertex = in.Vertex,
                              .Kind = nkObject});
      }
      break;
    case nkSynonyms:
      // The lines keep the vertex, but their default Kind, nkText, makes them open into nothing.
      if (p.Synonyms)
        for (const auto& item : p.Synonyms->Items())
          children.push_back({.Caption = item.String, .Vertex = v});
      break;
    case nkOrganisms:
      for (const TSpeciesItem& s : p.Species)
        children.push_back({.Caption = s.Name.str(), .Vertex = v});
      break;
    default:
      break;
  }
  return children;
}

// Asks about the parent because its children all share the answer: those of an object or relation
// open further, those of "Synonyms" or "Organisms" are plain text.
bool LazyChildIsLazy(const TNodeData& parent) {
  return parent.Kind == nkObject || parent.Kind == nkRelation;
}

}  // namespace kavrino
