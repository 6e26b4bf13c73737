/*
 * Picks vertices of the workspace graph to hide and hides them as one undoable step; it also
 * rebuilds the species check list and builds the object-only graph used by the cycle filter. The
 * filters share one course: collect candidates from the visible graph, note the edge count, hide
 * through HideAll and push a single undo entry if anything went. Collecting comes first because
 * hiding reorders the visible vertices. WorkMark in the vertex property is shared scratch space,
 * which each user leaves at 0 on the visible vertices for the next one.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "model/common_variables.h"
#include "model/cycle_membership.h"
#include "model/graph_algorithms.h"
#include "model/interaction_walk.h"
#include "model/knowledge_base.h"
#include "model/log.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

enum class Check { Checked, Unchecked, Unknown };

// Answers the type filter's check-list questions. An id the dictionaries or check lists lack
// counts as checked, so its element stays, and is logged once per filter run.
class CheckLookup {
 public:
  CheckLookup(const TWorkSpace& ws, const TDictionaries& d) : ws_(ws), d_(d) {}

  bool EntityTypeChecked(std::int32_t id) {
    return Kept(ByObject(d_.EntityNames, ws_.TypeChecks, id), "object type", id);
  }
  bool InteractionTypeChecked(std::int32_t id) {
    return Kept(ByObject(d_.InteractionTypeNames, ws_.InteractionTypeChecks, id),
                "interaction type", id);
  }
  bool DatabaseChecked(std::int32_t id) {
    return Kept(ByObject(d_.InteractionDatabases, ws_.DatabaseChecks, id), "database", id);
  }
  bool SpeciesChecked(const Text& name) {
    return Kept(At(ws_.SpeciesChecks, ws_.SpeciesNames.IndexOf(name)), "species", name.view());
  }

 private:
  // A negative position and a check list shorter than its name list both give Unknown. An empty
  // string means unchecked, other text checked.
  static Check At(const TStringList& checks, int position) {
    if (position < 0 || position >= checks.Count()) return Check::Unknown;
    return checks.Strings(position).empty() ? Check::Unchecked : Check::Checked;
  }
  static Check ByObject(const TStringList& names, const TStringList& checks, std::int32_t id) {
    return At(checks, names.IndexOfObject(id));
  }
  template <class Id>
  bool Kept(Check check, const char* kind, const Id& id) {
    if (check != Check::Unknown) return check == Check::Checked;
    // The kind is part of the key, so object type 5 and database 5 are logged separately.
    std::string key = std::string(kind) + ' ';
    if constexpr (std::is_integral_v<Id>) {
      key += std::to_string(id);
    } else {
      key += id;
    }
    if (logged_.insert(key).second) Log("Type filter: no check for ", key, ", kept visible");
    return true;
  }

  const TWorkSpace& ws_;
  const TDictionaries& d_;
  std::set<std::string> logged_;
};

// An interaction goes when its type is unchecked, or when it has links and none is from a checked
// database. Links to databases 3 and 7 with only 7 checked pass the database test.
bool InteractionFilteredOut(TVertex v, CheckLookup& checks, TKnowledgeBase& kb) {
  TVertexProperty& p = *v->Prop;
  if (!p.Links.IsLoaded) kb.LoadLinks(p, true);
  const auto& links = p.Links.Items;
  // none_of is true for an empty range, so without the emptiness test an interaction with no links
  // would be hidden.
  const bool noLinkChecked =
      !links.empty() && std::none_of(links.begin(), links.end(), [&](const TLinkItem& link) {
        return checks.DatabaseChecked(link.DbId);
      });
  return noLinkChecked || !checks.InteractionTypeChecked(p.InteractionType);
}

// One checked species is enough to pass; an object without species is judged by its type alone.
bool ObjectFilteredOut(TVertex v, CheckLookup& checks) {
  const TVertexProperty& p = *v->Prop;
  const auto& species = p.Species;
  const bool noSpeciesChecked =
      !species.empty() && std::none_of(species.begin(), species.end(), [&](const TSpeciesItem& s) {
        return checks.SpeciesChecked(s.Name);
      });
  return !checks.EntityTypeChecked(p.ComponentType) || noSpeciesChecked;
}

bool HasVisibleVertex(const std::unique_ptr<TGraph>& g) {
  return g && g->VertexCount() > 0;
}

// The visible vertices whose WorkMark is 0; every WorkMark is reset on the way.
std::vector<TVertex> CollectUnmarkedWork(TGraph& g, bool interactionsOnly) {
  std::vector<TVertex> collected;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
    const TVertex v = g.GetVertex(i);
    if (v->Prop->WorkMark == 0 && (!interactionsOnly || IsInteraction(v))) collected.push_back(v);
    v->Prop->WorkMark = 0;
  }
  return collected;
}

}  // namespace

// Returns true only if something was hidden. The counter includes interactions hidden along with
// an object, so it can exceed the number collected; HideVertex skips a collected vertex that has
// already gone that way.
bool TWorkSpace::TypeFilter(const TDictionaries& d, TKnowledgeBase& kb) {
  if (!Graph) return false;
  CheckLookup checks(*this, d);
  std::vector<TVertex> collected;
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    const bool out =
        IsInteraction(v) ? InteractionFilteredOut(v, checks, kb) : ObjectFilteredOut(v, checks);
    if (out) collected.push_back(v);
  }
  // Must be read before hiding, as the undo entry records the drop: 40 edges before and 33 after
  // give 7.
  const std::int32_t edgesBefore = Graph->EdgeCount();
  std::int32_t counter = 0;
  HideAll(collected, counter);
  PushHideUndoIfAny(edgesBefore, counter);
  return counter > 0;
}

void TWorkSpace::UpdateSpeciesList() {
  std::map<std::string, std::pair<std::string, std::int32_t>> sorted;  // by upper-cased name
  if (Graph) {
    for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
      for (const TSpeciesItem& s : Graph->GetVertex(i)->Prop->Species) {
        // try_emplace keeps the spelling and id met first, so "Mouse" followed by "MOUSE" yields
        // the single entry "Mouse".
        sorted.try_emplace(UpperCase(s.Name), s.Name.str(), s.Id);
      }
    }
  }
  SpeciesNames.Clear();
  SpeciesChecks.Clear();
  // Name and check are added in pairs because CheckLookup finds the check by the name's position.
  // Every species starts checked again, whatever was chosen before.
  for (const auto& [key, entry] : sorted) {
    SpeciesNames.Add(entry.first, entry.second);
    SpeciesChecks.Add("1");
  }
}

// Returns null when nothing is visible. The new vertices point to the same properties as the
// originals, so a WorkMark set through the object graph shows in Graph; CircleFilter depends on
// this.
std::unique_ptr<TGraph> TWorkSpace::BuildObjectGraph() {
  if (!HasVisibleVertex(Graph)) return nullptr;
  auto og = std::make_unique<TGraph>();
  // Indexed by position in Graph; null stands for an interaction, which gets no counterpart.
  std::vector<TVertex> objectOf(std::size_t(Graph->VertexCount()), nullptr);
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    v->Prop->WorkMark = 0;
    if (IsInteraction(v)) continue;
    objectOf[std::size_t(i)] = og->AddVertex();
    objectOf[std::size_t(i)]->Prop = v->Prop;
  }
  // Each start object is joined to every object it reaches through chains of interactions.
  std::vector<std::int32_t> enteredBy(std::size_t(Graph->VertexCount()), 0);
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex start = Graph->GetVertex(i);
    const TVertex from = objectOf[std::size_t(i)];
    if (!from) continue;
    // The stamp i + 1 is different for each start and never the initial 0, so enteredBy needs no
    // clearing between walks.
    WalkThroughInteractions(start, enteredBy, i + 1, [&](TVertex n) {
      if (n == start) return;
      const TVertex to = objectOf[std::size_t(n->Index)];
      // The same pair can be met from both ends or over several chains; the test avoids parallel
      // edges.
      if (!og->EdgeBetween(from, to)) og->AddEdge(to, from);
    });
  }
  return og;
}

// Keeps the objects on cycles of the object graph. With A, B and C joined pairwise and D hanging
// from C, the first three reach WorkMark 1, while D stays at 0 and is hidden. Returns -1 when
// nothing is visible, otherwise 1 even if nothing was hidden.
double TWorkSpace::CircleFilter() {
  std::unique_ptr<TGraph> og = BuildObjectGraph();
  if (!og) return -1;
  // Interactions start at 1 so that they are not collected; they go only when HideVertex takes
  // them along with an object.
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    v->Prop->WorkMark = IsInteraction(v) ? 1 : 0;
  }
  const std::vector<bool> onCycle = VerticesOnCycles(*og);
  for (std::int32_t i = 0; i < og->VertexCount(); ++i) {
    if (onCycle[std::size_t(i)]) ++og->GetVertex(i)->Prop->WorkMark;
  }
  og.reset();
  const std::vector<TVertex> collected = CollectUnmarkedWork(*Graph, false);
  const std::int32_t edgesBefore = Graph->EdgeCount();
  std::int32_t counter = 0;
  HideAll(collected, counter);
  PushHideUndoIfAny(edgesBefore, counter);
  return 1;
}

// Keeps the interactions on shortest paths between marked objects. With fewer than two marked
// objects there is no pair, so every visible interaction is hidden.
double TWorkSpace::PathwayFilter() {
  if (!HasVisibleVertex(Graph)) return -1;
  std::vector<TVertex> marked;
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    v->Prop->WorkMark = 0;
    if (v->Prop->Marked && !IsInteraction(v)) marked.push_back(v);
  }
  for (std::size_t i = 0; i < marked.size(); ++i) {
    // Starting after i takes each pair once: four marked objects mean six searches.
    for (std::size_t j = i + 1; j < marked.size(); ++j) {
      const TMultiEdgeList paths = AllShortestPaths(*Graph, marked[i], marked[j], Oriented);
      for (const TVertexlist& path : EdgePathsToVertexPaths(paths)) {
        for (TVertex v : path)
          ++v->Prop->WorkMark;
      }
    }
  }
  const std::vector<TVertex> collected = CollectUnmarkedWork(*Graph, true);
  const std::int32_t edgesBefore = Graph->EdgeCount();
  std::int32_t counter = 0;
  HideAll(collected, counter);
  // Objects off the paths were not collected; they go here, and only if unmarked and left without
  // edges.
  HideUnmarkedWithoutEdges(counter);
  PushHideUndoIfAny(edgesBefore, counter);
  return 1;
}

// Adds to n the distinct marked vertices next to v or one interaction away, without following
// longer chains. The caller sets n to 0 beforehand, and a WorkMark that is not 0 on entry would
// hide its vertex from the count.
void TWorkSpace::CountMarked(TVertex v, std::int32_t& n) {
  // Only the vertices counted here carry a WorkMark, and they get it back to 0 at the end,
  // which answers the same as clearing every WorkMark first.
  std::vector<TVertex> counted;
  const auto count = [&](TVertex u) {
    if (u->Prop->Marked && u->Prop->WorkMark == 0) {
      ++n;
      u->Prop->WorkMark = 1;
      counted.push_back(u);
    }
  };
  for (const TIncident& entry : v->Incidents) {
    if (IsInteraction(entry.Vertex)) {
      for (const TIncident& inner : entry.Vertex->Incidents)
        count(inner.Vertex);
    } else {
      count(entry.Vertex);
    }
  }
  for (TVertex u : counted)
    u->Prop->WorkMark = 0;
}

double TWorkSpace::IntelligentFilter(double Centrality, double Specificity, bool AndMode) {
  if (!Graph) return -1;
  std::int32_t markedCount = 0;
  std::vector<std::int32_t> markedTypes;
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    v->Prop->WorkMark = 0;
    if (!v->Prop->Marked || IsInteraction(v)) continue;
    ++markedCount;
    const std::int32_t type = v->Prop->ComponentType;
    // Types are kept distinct, or the total below would add the same Connectivity count more than
    // once.
    if (std::find(markedTypes.begin(), markedTypes.end(), type) == markedTypes.end()) {
      markedTypes.push_back(type);
    }
  }
  // A ratio without a denominator counts as 0.
  const auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
  std::vector<TVertex> collected;
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    if (v->Prop->Marked || IsInteraction(v)) continue;
    double total = 0;
    for (std::int32_t type : markedTypes) {
      const auto& items = v->Prop->Connectivity;
      const auto item = std::find_if(items.begin(), items.end(),
                                     [&](const TConnectivityItem& c) { return c.TypeId == type; });
      if (item != items.end()) total += item->Count;
    }
    std::int32_t n = 0;
    CountMarked(v, n);
    const double centrality = ratio(n, markedCount);
    const double specificity = ratio(n, total);
    // With 4 marked objects, n = 2 and total = 10, centrality is 0.5 and specificity 0.2. Against
    // limits of 0.4 and 0.3, AndMode hides the object because one value falls short; without
    // AndMode it stays, since both would have to.
    const bool out = AndMode ? !(centrality >= Centrality && specificity >= Specificity)
                             : centrality < Centrality && specificity < Specificity;
    if (out) collected.push_back(v);
  }
  const std::int32_t edgesBefore = Graph->EdgeCount();
  std::int32_t counter = 0;
  HideAll(collected, counter);
  // Hiding an object takes its interactions along, which can strip an unmarked object that passed
  // the test of its last edge; it then goes in the same undo step.
  HideUnmarkedWithoutEdges(counter);
  PushHideUndoIfAny(edgesBefore, counter);
  return 1;
}

}  // namespace kavrino
