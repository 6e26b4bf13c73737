/*
 * Keeps the program's MySQL session usable and answers the synonym and detail lookups sent over
 * it. OpenConnection connects and then builds the temporary result tables, which live only as long
 * as that session, so a new connection needs them again. The lookups bind their values as named
 * parameters and copy the rows out before returning. Synonym searches let TDbError pass to the
 * caller, while the link and sentence loads turn it into false.
 */
#include "kb/mysql_data_module.h"

#include <atomic>
#include <iostream>

#include "kb/db_detail_readers.h"
#include "kb/sql_script_runner.h"
#include "model/cancel_flags.h"
#include "model/log.h"

namespace kavrino {

namespace {

// The left join keeps components that have no species name. A component with two species rows
// comes back twice, and both rows count towards the limit because it is applied after the join.
constexpr std::string_view kComponentsBySynonymSql =
    "SELECT * \nFROM\n  (\n"
    "    SELECT DISTINCT c.ComponentId, c.ComponentType, c.Name, syn.EntityName\n"
    "      FROM component c NATURAL JOIN\n       (\n"
    "         SELECT cs.ComponentId, cs.ComponentType, e.Name as EntityName\n"
    "         FROM component_synonym cs, entity e\n"
    "         WHERE cs.Synonym like :SynMask  AND (1=:PisType or cs.ComponentType=:CType)\n"
    "           AND cs.componentType=e.Id\n           AND e.Active=1\n       ) syn\n  ) com\n"
    "LEFT JOIN\n  component_species_name\nUSING (ComponentId, ComponentType)\nLIMIT :PLimit\n;";
constexpr std::string_view kOrganismsBySynonymSql =
    "SELECT syn.ComponentId, c.Name\n  FROM component c NATURAL JOIN\n   (\n"
    "     SELECT DISTINCT cs.ComponentId, e.Id as ComponentType\n"
    "     FROM component_synonym cs JOIN entity e ON (cs.componentType=e.Id)\n"
    "     WHERE cs.Synonym LIKE :OrgSyn\n       AND e.Name='Species'\n   ) syn\n;";
constexpr std::string_view kSynonymsSql =
    "SELECT c.Synonym FROM component_synonym c WHERE c.ComponentId=:CID AND "
    "c.ComponentType=:CType;";

}  // namespace

bool TMySQL::OpenConnection() {
  try {
    db_.Connect(Params);
  } catch (const TDbError& e) {
    Log("ReConnect Exception:TDbError");
    Log(e.what());
    return false;
  }
  return CreateTempTables();
}

bool TMySQL::CheckConnection() {
  if (db_.Connected()) {
    try {
      const TShortWait quick(TShortWait::Check);
      db_.Query("select 1 as t from dual;");
      return true;
    } catch (const TDbBusy& e) {
      // Busy returns at once and leaves OnDisconnected uncalled: the session is in use by another
      // thread, not lost. A TDbError falls through to the call below, as does a connection that
      // was not open.
      Log("isConnected Exception: ", e.what());
      return false;
    } catch (const TDbError& e) {
      Log("isConnected Exception: ", e.what());
    }
  }
  if (OnDisconnected) OnDisconnected();
  return false;
}

std::string TMySQL::NewQueryId() {
  TDbResult rows = db_.Query("SELECT UUID() as uuid;");
  rows.Next();
  return std::string(rows.Text(rows.FieldIndex("uuid")));
}

std::string TMySQL::GetUUID() {
  try {
    return NewQueryId();
  } catch (const TDbError& e) {
    Log("Exception: ", e.what());
    return "DB ERROR";
  }
}

bool TMySQL::CreateTempTables() {
  TScriptLines script = NetworkComponentsScript();
  // Both accessors return shared static scripts, so the second is appended to a local copy of the
  // first. Each begins by dropping its table, which makes the call repeatable on a live session.
  script.insert(script.end(), NetworkComponents1Script().begin(), NetworkComponents1Script().end());
  try {
    RunSQLScript(db_, script, NeverCancelled);
    return true;
  } catch (const TDbError& e) {
    Log("Exception:TDbError");
    Log(e.what());
    std::cout << "Procedure: Recreate_tmp_tables" << std::endl;
    return false;
  }
}

std::unique_ptr<TStringList> TMySQL::GetSynonyms(std::int32_t componentId,
                                                 std::int32_t componentType) {
  auto synonyms = std::make_unique<TStringList>();
  TDbResult rows = db_.Query(
      kSynonymsSql, {{"CID", std::int64_t{componentId}}, {"CType", std::int64_t{componentType}}});
  while (rows.Next())
    synonyms->Add(rows.Text(0));
  return synonyms;
}

// Cancel ends the one statement through CancelRunningStatement; there is nothing to poll.
std::vector<TComponentMatch> TMySQL::FindComponentsBySynonym(
    std::string_view mask, bool anyType, std::int32_t componentType, std::int32_t limit,
    const std::atomic<bool>& /*cancelled*/) {
  // anyType binds 1 to PisType, so 1=1 holds and CType has no effect; with 0 the test 1=0 fails
  // and the row must match CType.
  TDbResult rows = db_.Query(kComponentsBySynonymSql, {{"SynMask", mask},
                                                       {"PisType", std::int64_t{anyType ? 1 : 0}},
                                                       {"CType", std::int64_t{componentType}},
                                                       {"PLimit", std::int64_t{limit}}});
  // Looked up by name because the select-star join fixes the column order, not this code. One
  // lookup serves all rows.
  const int id = rows.FieldIndex("ComponentId"), type = rows.FieldIndex("ComponentType"),
            name = rows.FieldIndex("Name"), entity = rows.FieldIndex("EntityName"),
            species = rows.FieldIndex("SpeciesId"), scientific = rows.FieldIndex("ScientificName");
  std::vector<TComponentMatch> matches;
  while (rows.Next()) {
    matches.push_back({rows.Integer(id),
                       rows.Integer(type),
                       std::string(rows.Text(name)),
                       std::string(rows.Text(entity)),
                       rows.IsNull(species) ? -1 : rows.Integer(species),
                       std::string(rows.Text(scientific)),
                       {}});
  }
  return matches;
}

std::vector<TOrganismMatch> TMySQL::FindOrganismsBySynonym(std::string_view mask) {
  TDbResult rows = db_.Query(kOrganismsBySynonymSql, {{"OrgSyn", mask}});
  std::vector<TOrganismMatch> matches;
  // Columns are read by position, so this depends on the select list of kOrganismsBySynonymSql:
  // ComponentId, then Name.
  while (rows.Next())
    matches.push_back({rows.Integer(0), std::string(rows.Text(1))});
  return matches;
}

namespace {

// The property windows and file writers only need to know whether it worked.
template <class Read>
bool Guarded(Read read) {
  try {
    read();
    return true;
  } catch (const TDbError&) {
    return false;
  }
}

}  // namespace

bool TMySQL::LoadLinks(TVertexProperty& p, bool Load) {
  // When LinksNeedNoRead answers true, no statement is sent and the result is true without
  // touching the connection.
  return LinksNeedNoRead(p, Load) || Guarded([&] { ReadLinks(db_, p); });
}

bool TMySQL::LoadSentences(TVertexProperty& p, bool Load) {
  return SentencesNeedNoRead(p, Load) || Guarded([&] { ReadSentences(db_, p); });
}

}  // namespace kavrino
