/*
 * Translates between the program's types and the service's records. Queries go out with their ids
 * as decimal text; answers come back as lookup lists or as vertices and edges of a TGraph. Both
 * graph loaders check all edge ends before they change the graph, then share NewVertexProperty and
 * SetEdgeProperty. They differ in how they place vertices: ConvertWSGraph appends each one, while
 * MergeWSGraph hands each to a TKeyedMerger under its component id and type.
 */
#include "kb/ws_convert.h"

#include <chrono>
#include <string>

#include "kb/ws_errors.h"
#include "model/colors.h"
#include "model/log.h"
#include "model/string_list.h"

namespace kavrino {

namespace {

// The ids 3, 7 and 9 give "3,7,9", with no spaces; an empty list gives an empty text.
std::string CommaList(const std::vector<std::int32_t>& ids) {
  std::string text;
  for (const std::int32_t id : ids) {
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

// Rejects the answer before anything is built from it.
void CheckEdgeEnds(const TWSGraph& answer) {
  // Edge ends are zero-based positions in answer.Vertices: with 3 vertices, 0 to 2 pass. Negative
  // values are tested before the cast, which would turn them into huge ones. The loaders index
  // with these numbers unchecked, so this must run first.
  const std::size_t n = answer.Vertices.size();
  for (const TWSEdge& e : answer.Edges) {
    if (e.V1 < 0 || e.V2 < 0 || std::size_t(e.V1) >= n || std::size_t(e.V2) >= n)
      throw TWsFormatError("The service's network has an edge between vertices " +
                           std::to_string(e.V1) + " and " + std::to_string(e.V2) + " of " +
                           std::to_string(n));
  }
}

// Allocates the property with new and hands the raw pointer over; ConvertWSGraph stores it in the
// vertex's Prop.
pTVertexProperty NewVertexProperty(const TWSVertex& v) {
  auto* p = new TVertexProperty;
  p->ComponentId = v.ComponentId;
  p->ComponentType = v.ComponentType;
  p->Level = v.Level;
  p->InteractionType = v.Interaction_type;
  p->Name = Text(v.Name);
  p->Marked = v.Marked;
  // The flag is copied even when false, so "not loaded" stays distinct from "loaded, but empty".
  // Sentences are treated the same way below.
  p->Links.IsLoaded = v.DBLinks.IsLoaded;
  if (v.DBLinks.IsLoaded) {
    for (const TWSLink& link : v.DBLinks.Links)
      p->Links.Items.push_back({Text(link.Id), link.DB_Id});
  }
  for (const std::string& synonym : v.Synonyms)
    p->Synonyms->Add(synonym);
  for (const TWSIdName& species : v.Species)
    p->Species.push_back({species.Id, Text(species.Name)});
  for (const TWSConn& c : v.Connectivity)
    p->Connectivity.push_back({c.TypeID, c.count});
  p->Sentences.IsLoaded = v.Sentences.IsLoaded;
  if (v.Sentences.IsLoaded) AppendWsSentences(v.Sentences, p->Sentences);
  return p;
}

void SetEdgeProperty(TEdge edge, const TWSEdge& e) {
  auto* p = new TEdgeProperty;
  p->Direction = std::int8_t(e.Direction);
  p->Role = Text(e.Role);
  p->Width = e.LineWidth;
  p->Style = std::uint16_t(e.LineStyle);
  p->ArrowType = std::uint8_t(e.ArrowType);
  // A colour text that HexToGLColor rejects gives pure red instead of failing the load.
  if (!HexToGLColor(e.Color, p->Color)) p->Color = {1, 0, 0};
  // Any direction other than 0, negative ones included, makes the edge directed.
  edge->Directed = p->Direction != 0;
  edge->Prop = p;
}

// Vertices and edge ends must use this same key, or Join would look for other vertices than Take
// was given.
TElementKey KeyOf(const TWSVertex& v) {
  return {v.ComponentId, v.ComponentType};
}

}  // namespace

// Adds a text and an id together, so equal indexes in the two lists belong together if they did
// before. With 3 texts and 2 ids the third gets an empty id; surplus ids are dropped. Entries
// already in to are kept.
void AppendWsSentences(const TWSSentences& from, TSentences& to) {
  for (std::size_t i = 0; i < from.Sentences.size(); ++i) {
    to.Texts->Add(from.Sentences[i]);
    to.PubMedIds->Add(i < from.PubMedIDs.size() ? std::string_view(from.PubMedIDs[i]) : "");
  }
}

// Every number becomes decimal text, as the record's fields are strings; a filter without ids is
// sent as an empty string.
TWSQueryStructure ToWsQuery(const TNetworkQuery& query) {
  TWSQueryStructure s;
  for (const TQueryObject& c : query.Components) {
    s.Components.push_back(
        {std::to_string(c.ComponentId), std::to_string(c.ComponentType), std::to_string(c.Level)});
  }
  for (const TQueryDatabaseId& d : query.ComponentsByDatabaseId)
    s.ComponentsByDatabaseID.push_back({std::to_string(d.DbId), d.Id, std::to_string(d.Level)});
  s.SpeciesFilterSet = CommaList(query.SpeciesFilter);
  s.TypeFilterSet = CommaList(query.TypeFilter);
  s.DBFilterSet = CommaList(query.DatabaseFilter);
  s.TypeIntFilterSet = CommaList(query.InteractionTypeFilter);
  s.OnlyDirect = query.OnlyDirect;
  return s;
}

// Slots are copied one for one and in order, empty ones too, so positions in both lists match
// those of the query.
TWSPathQueryStructure ToWsPathQuery(const TPathQuery& query) {
  TWSPathQueryStructure s;
  for (const TPathObjectSlot& slot : query.Objects) {
    TWSPathObject object;
    for (const TPathComponent& c : slot.Components) {
      object.ComponentList.push_back(
          {std::to_string(c.ComponentId), std::to_string(c.ComponentType)});
    }
    for (const TPathDatabaseId& id : slot.ComponentsByDatabaseId) {
      object.ComponentByDatabaseID.push_back({std::to_string(id.DbId), id.Id});
    }
    object.TypeList = CommaList(slot.TypeFilter);
    object.SpeciesList = CommaList(slot.SpeciesFilter);
    s.ObjectList.push_back(std::move(object));
  }
  for (const TPathInteractionSlot& slot : query.Interactions) {
    s.InteractionList.push_back({CommaList(slot.InteractionTypeFilter),
                                 CommaList(slot.DatabaseFilter), std::int32_t(slot.Direction)});
  }
  return s;
}

TInitData FromWsInitData(const TWSInitData& data) {
  TInitData d;
  for (const TWSIdName& e : data.C_Entity)
    d.C_Entity.push_back({e.Id, e.Name});
  for (const TWSIdName& t : data.C_InteractionType)
    d.C_InteractionType.push_back({t.Id, t.Name});
  for (const TWSIdNameWWW& db : data.C_Databases)
    d.C_Databases.push_back({db.Id, db.Name, db.www});
  for (const TWSIdName& db : data.C_InteractionDatabases)
    d.C_InteractionDatabases.push_back({db.Id, db.Name});
  d.C_InteractionId = data.C_InteractionId;
  d.C_PubMed_www = data.C_PubMed_www;
  return d;
}

bool ConvertWSGraph(const TWSGraph& answer, TGraph& graph) {
  // Returns before graph is touched, so false means that nothing was added.
  if (answer.Vertices.empty()) return false;
  CheckEdgeEnds(answer);
  // Must be read before AddVertices changes it. The answer counts its vertices from 0, so first
  // shifts them: with 10 vertices already in the graph, an edge from 0 to 2 joins 10 and 12.
  const auto first = graph.TotalVertexCount();
  graph.AddVertices(std::int32_t(answer.Vertices.size()));
  for (std::size_t i = 0; i < answer.Vertices.size(); ++i)
    graph.GetVertex(first + std::int32_t(i))->Prop = NewVertexProperty(answer.Vertices[i]);
  graph.ReserveEdges(std::int32_t(answer.Edges.size()));
  for (const TWSEdge& e : answer.Edges)
    SetEdgeProperty(graph.AddEdgeByIndex(first + e.V1, first + e.V2), e);
  return true;
}

// Cancelling ends the work between two elements, never inside one. An answer without vertices
// returns before the merger is created.
TLoadStatus MergeWSGraph(const TWSGraph& answer, TGraph& graph, TExpandMerge& merge,
                         const std::atomic<bool>& cancelled) {
  const auto start = std::chrono::steady_clock::now();
  if (answer.Vertices.empty()) return TLoadStatus::NothingFound;
  CheckEdgeEnds(answer);
  Log("Loading objects - ", answer.Vertices.size());
  TKeyedMerger merger(graph, merge);
  for (const TWSVertex& v : answer.Vertices) {
    // The property is passed as a function, so it is allocated only if the merger calls for it.
    merger.Take(KeyOf(v), [&v] { return NewVertexProperty(v); });
    if (cancelled) return TLoadStatus::Cancelled;
  }
  Log("Prepare Loading edges");
  Log("Start loading edges - ", answer.Edges.size());
  for (const TWSEdge& e : answer.Edges) {
    if (cancelled) return TLoadStatus::Cancelled;
    // Ends are given as keys because a position in the answer does not tell where the merger put
    // that vertex in the graph.
    const TEdge edge = merger.Join(KeyOf(answer.Vertices[std::size_t(e.V1)]),
                                   KeyOf(answer.Vertices[std::size_t(e.V2)]));
    // Join may return no edge; then no property is allocated, as nothing would hold it.
    if (edge) SetEdgeProperty(edge, e);
  }
  // The elapsed time is logged for a completed merge only; the early returns skip it.
  LogElapsedTime(std::chrono::steady_clock::now() - start);
  return TLoadStatus::Loaded;
}

}  // namespace kavrino
