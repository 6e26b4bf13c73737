#include "kb/db_detail_readers.h"

#include "model/string_list.h"

namespace kavrino {

namespace {

constexpr std::string_view kLinksSql =
    "SELECT  l.Id, l.DatabaseId \nFROM link l \nWHERE l.ComponentId=:CID \n"
    "      AND l.ComponentType=:CTP;";
constexpr std::string_view kConnectivitySql =
    "SELECT i.ComponentType2, count(*) as cc FROM index_interaction_concern i, entity e WHERE "
    "i.ComponentId1=:CID AND i.ComponentType1=:CTP AND i.ComponentType2=e.Id AND e.active=1 "
    "GROUP BY i.ComponentType2;";
constexpr std::string_view kSentencesSql =
    "SELECT i.PubMedID, i.Sentence \nFROM interaction_sentence i \nWHERE i.InteractionId=:PIntID;";
constexpr std::string_view kSynonymsSql =
    "SELECT Synonym \nFROM component_synonym \nWHERE ComponentId=:CID \n"
    "      AND ComponentType=:CTP;";
constexpr std::string_view kSpeciesSql =
    "SELECT s.Id, s.ScientificName as Name \nFROM component_species c, species s \n"
    "WHERE s.Id=c.SpeciesId \n      AND c.ComponentId=:CID \n      AND c.ComponentType=:CTP;";
constexpr std::string_view kInteractionTypeSql =
    "SELECT i.TypeId \nFROM interaction i \nWHERE i.Id=:PIntID;";

TDbResult QueryObject(TDbConnection& db, std::string_view sql, const TVertexProperty& p) {
  return db.Query(sql,
                  {{"CID", std::int64_t{p.ComponentId}}, {"CTP", std::int64_t{p.ComponentType}}});
}

TDbResult QueryInteraction(TDbConnection& db, std::string_view sql, const TVertexProperty& p) {
  return db.Query(sql, {{"PIntID", std::int64_t{p.ComponentId}}});
}

}  // namespace

void ReadLinks(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = QueryObject(db, kLinksSql, p);
  DynArray<TLinkItem> items(std::size_t(rows.RowCount()));
  for (TLinkItem& item : items) {
    rows.Next();
    item = {Text(rows.Text(0)), rows.Integer(1)};
  }
  p.Links.Items = std::move(items);
  p.Links.IsLoaded = true;
}

void ReadConnectivity(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = QueryObject(db, kConnectivitySql, p);
  DynArray<TConnectivityItem> items(std::size_t(rows.RowCount()));
  for (TConnectivityItem& item : items) {
    rows.Next();
    item = {rows.Integer(0), rows.Integer(1)};
  }
  p.Connectivity = std::move(items);
}

void ReadSentences(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = QueryInteraction(db, kSentencesSql, p);
  while (rows.Next()) {
    p.Sentences.Texts->Add(rows.Text(1));
    p.Sentences.PubMedIds->Add(rows.Text(0));
  }
  p.Sentences.IsLoaded = true;
}

void ReadSynonyms(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = QueryObject(db, kSynonymsSql, p);
  while (rows.Next())
    p.Synonyms->Add(rows.Text(0));
}

void ReadSpecies(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = QueryObject(db, kSpeciesSql, p);
  DynArray<TSpeciesItem> items(std::size_t(rows.RowCount()));
  for (TSpeciesItem& item : items) {
    rows.Next();
    item = {rows.IsNull(0) ? -1 : rows.Integer(0), Text(rows.Text(1))};
  }
  p.Species = std::move(items);
}

void ReadInteractionType(TDbConnection& db, TVertexProperty& p) {
  TDbResult rows = QueryInteraction(db, kInteractionTypeSql, p);
  p.InteractionType = rows.Next() && !rows.IsNull(0) ? rows.Integer(0) : -1;
}

void ReadVertexDetails(TDbConnection& db, TVertexProperty& p, const TDetailChoice& choice) {
  if (p.ComponentType == choice.InteractionEntityId) {
    ReadInteractionType(db, p);
    if (choice.Sentences) {
      ReadSentences(db, p);
    } else {
      p.Sentences.IsLoaded = false;
    }
  } else {
    ReadSynonyms(db, p);
    ReadSpecies(db, p);
    ReadConnectivity(db, p);
    p.InteractionType = -1;
    p.Sentences.IsLoaded = true;
  }
  if (choice.Links) {
    ReadLinks(db, p);
  } else {
    p.Links.IsLoaded = false;
  }
}

}  // namespace kavrino
