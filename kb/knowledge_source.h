#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kb/expand_merge.h"
#include "kb/network_query.h"
#include "kb/path_query.h"
#include "kb/query_outcome.h"
#include "kb/step_context.h"
#include "model/graph.h"
#include "model/knowledge_base.h"

namespace kavrino {

class TMySQL;

/// One object that a synonym search found.
struct TComponentMatch {
  std::int32_t ComponentId = 0;
  std::int32_t ComponentType = 0;
  std::string Name;
  std::string EntityName;
  std::int32_t SpeciesId = -1;  ///< -1 when the object has no species
  std::string ScientificName;
  /// The web service's hits carry their synonyms; over MySQL, TMySQL::GetSynonyms reads them.
  std::vector<std::string> Synonyms;
};

/// One organism that an organism search found.
struct TOrganismMatch {
  std::int32_t ComponentId = 0;
  std::string Name;
};

/// One road to the knowledge base: the MySQL data module, or the web service. The settings'
/// UseWebservice chooses the road at every call; the loading steps and the dictionary store
/// are shared by both.
class TKnowledgeSource : public TKnowledgeBase {
 public:
  /// Opens the road afresh (a new connection with empty temporary tables, or a new session);
  /// false, logged, when it cannot be opened.
  /// CheckConnection (of TKnowledgeBase): whether the road can be used now; the
  /// knowledge-base access answers false in stand-alone mode before asking it.
  virtual bool OpenConnection() = 0;
  /// Reads the dictionaries and stores them (StoreInitInfo); false when the read failed.
  virtual bool ReadInitInfo() = 0;
  // The query and load calls run on a step's worker and read the session only through the
  // context the step captured: the network-query flag cancels a query, the graph-load flag
  // a load or merge.

  /// Runs a network query; its result waits with the source under the outcome's QueryId.
  virtual TQueryOutcome RunNetworkQuery(const TNetworkQuery& query, const TKbContext& context) = 0;
  /// Runs a pathway query on a template that PathQueryProblem accepts; its result waits with
  /// the source under the outcome's QueryId, for LoadResult.
  virtual TQueryOutcome RunPathQuery(const TPathQuery& query, const TKbContext& context) = 0;
  /// Builds the result of a succeeded query, with the details the context chose, into the
  /// empty graph. Loaded, NothingFound or Cancelled; throws (TDbError and the like) on failure.
  virtual TLoadStatus LoadResult(const TQueryOutcome& query, TGraph& graph,
                                 const TKbContext& context) = 0;
  /// Merges the result of a succeeded query into graph through merger, recording every change
  /// in merge (the caller rolls a cancelled or failed merge back). Loaded, NothingFound or
  /// Cancelled; throws on failure.
  virtual TLoadStatus MergeResult(const TQueryOutcome& query, TGraph& graph, TExpandMerge& merge,
                                  const TKbContext& context) = 0;
  /// The objects with a synonym like mask (the user's text, % and _ as wildcards) of an
  /// active type, of componentType unless anyType, at most limit of them; cancelled is the
  /// search's cancel flag. Throws on failure.
  virtual std::vector<TComponentMatch> FindComponentsBySynonym(
      std::string_view mask, bool anyType, std::int32_t componentType, std::int32_t limit,
      const std::atomic<bool>& cancelled) = 0;
  /// The organisms with a synonym like mask. Throws on failure.
  virtual std::vector<TOrganismMatch> FindOrganismsBySynonym(std::string_view mask) = 0;
};

/// The roads to the knowledge base of one session: the MySQL data module (no login tried)
/// and, once installed, the web-service road. Making one makes it the current access, with
/// the model's knowledge-base access dispatching to its active road, until it goes: then the
/// connection closes and the access before is current again. UI thread only.
class TKnowledgeAccess {
 public:
  TKnowledgeAccess();
  ~TKnowledgeAccess();
  TKnowledgeAccess(const TKnowledgeAccess&) = delete;
  TKnowledgeAccess& operator=(const TKnowledgeAccess&) = delete;

 private:
  friend TMySQL& MySQL();
  friend void SetWebServiceSource(std::unique_ptr<TKnowledgeSource> source);
  friend TKnowledgeSource* ActiveSource();
  friend void CancelRunningStatement();

  std::unique_ptr<TMySQL> mysql_;
  std::unique_ptr<TKnowledgeSource> webService_;
  TKnowledgeAccess* previous_;
};

/// The current access's MySQL data module; an access must be current.
TMySQL& MySQL();
/// Installs the web-service road, a TWebServiceSource (null removes it).
void SetWebServiceSource(std::unique_ptr<TKnowledgeSource> source);
/// The road the settings choose now; null with UseWebservice while no web-service road is
/// installed. The knowledge base counts as usable only outside stand-alone mode.
TKnowledgeSource* ActiveSource();

/// Settles a request for p's links that needs no read: with Load false they are marked not
/// loaded. True when settled; otherwise the road reads them.
bool LinksNeedNoRead(TVertexProperty& p, bool Load);
/// Settles a request for p's sentences that needs no read: an object has none (they are
/// marked loaded), and with Load false they are marked not loaded. True when settled.
bool SentencesNeedNoRead(TVertexProperty& p, bool Load);

/// What a knowledge-base step's work needs from the current session: the active road, the
/// cancel flags, the details to load and the layout to run. UI thread, when the step is
/// prepared.
TKbContext KbContext();

/// Ends the SQL statement that a step or a search runs now, if any: the Cancel button calls it
/// after setting the cancel flags. Does nothing without the MySQL data module. Safe from the
/// user-interface thread while a worker waits for the server.
void CancelRunningStatement();

/// Opens the active road and reads the dictionaries; true only when both worked. Runs on the
/// user-interface thread while nothing else uses the knowledge base, so MySQL is given
/// TShortWait::WindowRead for the login and for each statement.
bool Connect();

}  // namespace kavrino
