#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kb/db_connection.h"
#include "kb/init_data.h"
#include "kb/knowledge_source.h"
#include "kb/network_query_script.h"
#include "model/string_list.h"

namespace kavrino {

/// The database data module: the one MySQL connection of the program, which owns the
/// temporary tables of the network queries, and the statements the program sends over it.
/// Used by one thread at a time (the user-interface thread, or a worker while it waits): a
/// call while another thread's call runs fails with "The knowledge base is busy" (TDbBusy).
class TMySQL final : public TKnowledgeSource {
 public:
  /// Where OpenConnection connects; the settings fill it.
  TDbParams Params;
  /// Called, on the calling thread, when CheckConnection finds the connection unusable; the
  /// main window queues its disconnected display.
  std::function<void()> OnDisconnected;

  /// Connects afresh (dropping the previous connection and its temporary tables) and creates
  /// the two empty result tables. False when either fails; logs "ReConnect Exception:" and
  /// the message.
  bool OpenConnection() override;
  /// Whether the open connection answers a trivial statement within 3 s (a session that does
  /// not is cut); reconnects only a session that a cancel, a timeout or a cut ended. False, with
  /// "isConnected Exception: " and the message logged and OnDisconnected called, otherwise; false
  /// without OnDisconnected while another thread uses the connection.
  bool CheckConnection() override;
  /// Ends the statement a step runs on the connection now, if any (see
  /// TDbConnection::CancelRunningStatement). Safe from the user-interface thread while a
  /// worker waits for the server.
  void CancelRunningStatement() { db_.CancelRunningStatement(); }
  /// Reads the dictionaries (ReadInitInfoFromDB) and stores whatever was read, also after a
  /// failure part way. True when the whole read worked.
  bool ReadInitInfo() override;
  TQueryOutcome RunNetworkQuery(const TNetworkQuery& query, const TKbContext& context) override;
  /// Writes the pathway script (PathQueryScript) and runs it; Failed, with PathQueryProblem's
  /// text and nothing run, for a template that cannot be searched.
  TQueryOutcome RunPathQuery(const TPathQuery& query, const TKbContext& context) override;
  TLoadStatus LoadResult(const TQueryOutcome& query, TGraph& graph,
                         const TKbContext& context) override;
  TLoadStatus MergeResult(const TQueryOutcome& query, TGraph& graph, TExpandMerge& merge,
                          const TKbContext& context) override;
  /// ReadLinks when Load is set, else marks the links not loaded. False when the statement
  /// failed.
  bool LoadLinks(TVertexProperty& p, bool Load) override;
  /// For an interaction: ReadSentences when Load is set, else marks them not loaded. An object
  /// has none: its sentences are marked loaded. False when the statement failed.
  bool LoadSentences(TVertexProperty& p, bool Load) override;

  /// Fills data by SQL in the order entity types, interaction types, databases; throws
  /// TDbError, leaving in data what was read before.
  void ReadInitInfoFromDB(TInitData& data);
  /// A new query id from the server; "DB ERROR" (logged) when the server gave none.
  std::string GetUUID();
  /// Recreates the two empty result tables; false, logged, when that fails.
  bool CreateTempTables();
  /// The synonyms of one object in the server's order (an empty list for none). Throws
  /// TDbError.
  std::unique_ptr<TStringList> GetSynonyms(std::int32_t componentId, std::int32_t componentType);
  /// The objects with a synonym LIKE mask (the user's text, % and _ as wildcards) of an active
  /// type, of the given type unless anyType, at most limit of them. Throws TDbError.
  std::vector<TComponentMatch> FindComponentsBySynonym(std::string_view mask, bool anyType,
                                                       std::int32_t componentType,
                                                       std::int32_t limit,
                                                       const std::atomic<bool>& cancelled) override;
  /// The organisms with a synonym LIKE mask. Throws TDbError.
  std::vector<TOrganismMatch> FindOrganismsBySynonym(std::string_view mask) override;

  /// The connection itself, for the readers and tests.
  TDbConnection& Connection() { return db_; }

 private:
  std::string NewQueryId();
  /// Takes a new query id and runs script; Cancelled (without an id) when cancelled is set at
  /// the end, Failed with the server's message when a statement fails.
  TQueryOutcome RunQueryScript(const TScriptLines& script, const std::atomic<bool>& cancelled);

  TDbConnection db_;
};

}  // namespace kavrino
