/*
 * Fills vertex properties with details read by SQL, along two paths. ReadLinks and ReadSentences
 * query a single element by its own id. ReadResultDetails serves a whole result: it resets every
 * target's property, then runs one statement per kind of detail, joined to network_components, and
 * hands each row to the property found under the row's id and type. That table has to hold the
 * result's elements before the call, since an element absent from it yields no rows.
 */
#include "kb/db_detail_readers.h"

#include <functional>
#include <vector>

#include "model/string_list.h"

namespace kavrino {

namespace {

constexpr std::string_view kLinksSql =
    "SELECT  l.Id, l.DatabaseId \nFROM link l \nWHERE l.ComponentId=:CID \n"
    "      AND l.ComponentType=:CTP;";
constexpr std::string_view kSentencesSql =
    "SELECT i.PubMedID, i.Sentence \nFROM interaction_sentence i \nWHERE i.InteractionId=:PIntID;";

// The result's rows of each detail, led by the element's id and type.
constexpr std::string_view kResultInteractionTypesSql =
    "SELECT i.Id, n.type, i.TypeId FROM network_components n JOIN interaction i ON i.Id=n.obj_id "
    "WHERE n.type=:IntId;";
constexpr std::string_view kResultSentencesSql =
    "SELECT s.InteractionId, n.type, s.PubMedID, s.Sentence FROM network_components n "
    "JOIN interaction_sentence s ON s.InteractionId=n.obj_id WHERE n.type=:IntId;";
constexpr std::string_view kResultSynonymsSql =
    "SELECT s.ComponentId, s.ComponentType, s.Synonym FROM network_components n "
    "JOIN component_synonym s ON s.ComponentId=n.obj_id AND s.ComponentType=n.type "
    "WHERE n.type<>:IntId;";
constexpr std::string_view kResultSpeciesSql =
    "SELECT c.ComponentId, c.ComponentType, s.Id, s.ScientificName FROM network_components n "
    "JOIN component_species c ON c.ComponentId=n.obj_id AND c.ComponentType=n.type "
    "JOIN species s ON s.Id=c.SpeciesId WHERE n.type<>:IntId;";
// One row per object and partner type, counted over index_interaction_concern. Three rows towards
// type 2 and one towards type 5 give the records {2, 3} and {5, 1}. A type whose entity is not
// active drops out through the join, so it gets no record rather than a zero count.
constexpr std::string_view kResultConnectivitySql =
    "SELECT i.ComponentId1, i.ComponentType1, i.ComponentType2, count(*) AS cc "
    "FROM network_components n JOIN index_interaction_concern i "
    "ON i.ComponentId1=n.obj_id AND i.ComponentType1=n.type JOIN entity e "
    "ON e.Id=i.ComponentType2 AND e.active=1 WHERE n.type<>:IntId "
    "GROUP BY i.ComponentId1, i.ComponentType1, i.ComponentType2;";
// No condition on n.type, unlike the statements above: interactions and objects both have links.
constexpr std::string_view kResultLinksSql =
    "SELECT l.ComponentId, l.ComponentType, l.Id, l.DatabaseId FROM network_components n "
    "JOIN link l ON l.ComponentId=n.obj_id AND l.ComponentType=n.type;";

// Runs one detail statement and hands each row whose element is a target to fill.
bool ForEachTargetRow(TDbConnection& db, std::string_view sql, const TVertexKeys& targets,
                      const TDetailChoice& choice, const std::atomic<bool>& cancelled,
                      const std::function<void(TVertexProperty&, const TDbResult&)>& fill) {
  // Looked at only here, so once a statement has returned, its rows are all handed out.
  if (cancelled) return false;
  TDbResult rows = db.Query(sql, {{"IntId", std::int64_t{choice.InteractionEntityId}}});
  while (rows.Next()) {
    // Every statement passed in must select the element's id and type as columns 0 and 1; the fill
    // functions read their own data from column 2 on.
    const auto target = targets.find({rows.Integer(0), rows.Integer(1)});
    if (target != targets.end()) fill(*target->second->Prop, rows);
  }
  return true;
}

// Sets what must hold for a vertex that gets no row, and empties the lists that the statements
// append to. Synonyms and sentence texts are not emptied, so a target must come without them or
// they would appear twice.
void Prepare(TVertexProperty& p, const TDetailChoice& choice) {
  p.InteractionType = -1;
  if (p.ComponentType == choice.InteractionEntityId) {
    p.Sentences.IsLoaded = choice.Sentences;
  } else {
    p.Sentences.IsLoaded = true;
    p.Species.clear();
    p.Connectivity.clear();
  }
  p.Links.IsLoaded = choice.Links;
  if (choice.Links) p.Links.Items.clear();
}

}  // namespace

void ReadLinks(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = db.Query(
      kLinksSql, {{"CID", std::int64_t{p.ComponentId}}, {"CTP", std::int64_t{p.ComponentType}}});
  // The row count is known up front because the result is fetched whole, so each item takes
  // exactly one Next. The property is changed only after the query has succeeded; a throw leaves
  // the old links and flag in place.
  DynArray<TLinkItem> items(std::size_t(rows.RowCount()));
  for (TLinkItem& item : items) {
    rows.Next();
    item = {Text(rows.Text(0)), rows.Integer(1)};
  }
  p.Links.Items = std::move(items);
  p.Links.IsLoaded = true;
}

void ReadSentences(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = db.Query(kSentencesSql, {{"PIntID", std::int64_t{p.ComponentId}}});
  while (rows.Next()) {
    p.Sentences.Texts->Add(rows.Text(1));
    p.Sentences.PubMedIds->Add(rows.Text(0));
  }
  p.Sentences.IsLoaded = true;
}

bool ReadResultDetails(TDbConnection& db, const TVertexKeys& targets, const TDetailChoice& choice,
                       const std::atomic<bool>& cancelled) {
  for (const auto& [key, v] : targets)
    Prepare(*v->Prop, choice);
  const auto read = [&](std::string_view sql,
                        const std::function<void(TVertexProperty&, const TDbResult&)>& fill) {
    return ForEachTargetRow(db, sql, targets, choice, cancelled, fill);
  };
  // The null test is needed because Integer reads a null as 0, which could not be told from a type
  // id of 0.
  if (!read(kResultInteractionTypesSql, [](TVertexProperty& p, const TDbResult& r) {
        p.InteractionType = r.IsNull(2) ? -1 : r.Integer(2);
      }))
    return false;
  if (choice.Sentences && !read(kResultSentencesSql, [](TVertexProperty& p, const TDbResult& r) {
        p.Sentences.Texts->Add(r.Text(3));
        p.Sentences.PubMedIds->Add(r.Text(2));
      }))
    return false;
  if (!read(kResultSynonymsSql,
            [](TVertexProperty& p, const TDbResult& r) { p.Synonyms->Add(r.Text(2)); }))
    return false;
  if (!read(kResultSpeciesSql, [](TVertexProperty& p, const TDbResult& r) {
        p.Species.push_back({r.IsNull(2) ? -1 : r.Integer(2), Text(r.Text(3))});
      }))
    return false;
  if (!read(kResultConnectivitySql, [](TVertexProperty& p, const TDbResult& r) {
        p.Connectivity.push_back({r.Integer(2), r.Integer(3)});
      }))
    return false;
  // Without links the answer is true with no further look at cancelled. An earlier false leaves
  // the targets partly filled.
  return !choice.Links || read(kResultLinksSql, [](TVertexProperty& p, const TDbResult& r) {
    p.Links.Items.push_back({Text(r.Text(2)), r.Integer(3)});
  });
}

}  // namespace kavrino
