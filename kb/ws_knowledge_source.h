#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kb/knowledge_source.h"
#include "kb/ws_proxy.h"

namespace kavrino {

/// The knowledge base reached through the web service. The settings give the address, the
/// account and the proxy when the road is opened; the session id lives in the session's
/// SessionId ("ERROR" without a session). Used by one thread at a time, like the data module.
class TWebServiceSource final : public TKnowledgeSource {
 public:
  /// sessionId: the session's SessionId, which every login writes, on whatever thread.
  explicit TWebServiceSource(std::string& sessionId) : sessionId_(sessionId) {}

  /// Bounds of each HTTP exchange; taken when the session is opened.
  TWsLimits Limits;

  /// Takes the address, the proxy and the account from the settings (UI thread) and logs in
  /// with them (LogIn). A login renewed during a step reuses them.
  bool OpenConnection() override;
  /// Whether the last login and dictionary read worked.
  bool CheckConnection() override { return connected_; }
  /// Reads the dictionaries with GetInitialData and stores them; false, storing nothing,
  /// when the call fails or the knowledge base has no entity type.
  bool ReadInitInfo() override;
  /// Sends the query and waits for it (SendAndWait).
  TQueryOutcome RunNetworkQuery(const TNetworkQuery& query, const TKbContext& context) override;
  /// Sends the pathway query with SendPathQuery and waits for it (SendAndWait).
  TQueryOutcome RunPathQuery(const TPathQuery& query, const TKbContext& context) override;
  /// Fetches the result with GetQuery (cancelled by the graph-load flag) and builds it into
  /// the graph. Throws TWsError, logged, when the call fails.
  TLoadStatus LoadResult(const TQueryOutcome& query, TGraph& graph,
                         const TKbContext& context) override;
  TLoadStatus MergeResult(const TQueryOutcome& query, TGraph& graph, TExpandMerge& merge,
                          const TKbContext& context) override;
  /// GetLinks when Load is set, else marks the links not loaded; false, logged, when the
  /// call fails.
  bool LoadLinks(TVertexProperty& p, bool Load) override;
  /// GetSentences for an interaction when Load is set, appending; an object has none.
  bool LoadSentences(TVertexProperty& p, bool Load) override;
  /// GetComSpecs, cancelled by cancelled. Throws TWsNoSession when the service could not be
  /// reached even after a new login, other TWsError for a failure after it.
  std::vector<TComponentMatch> FindComponentsBySynonym(std::string_view mask, bool anyType,
                                                       std::int32_t componentType,
                                                       std::int32_t limit,
                                                       const std::atomic<bool>& cancelled) override;
  /// GetSpecs, with the same new-login rule.
  std::vector<TOrganismMatch> FindOrganismsBySynonym(std::string_view mask) override;

  /// Sends a query with send(session id) (SendQuery or SendPathQuery); when that fails, logs
  /// in again once and repeats it. Then asks for its status every 500 ms until the status is
  /// not negative (Done). Cancelled when cancelled is set while it waits or calls; Failed,
  /// with the service's message, when a call fails or the service refuses the query;
  /// NotConnected before the first OpenConnection.
  TQueryOutcome SendAndWait(const std::function<std::string(const std::string&)>& send,
                            const std::atomic<bool>& cancelled);

  /// The proxy of the last OpenConnection; null before it.
  TZELServiceProxy* Proxy() { return proxy_.get(); }

 private:
  // What a login needs, taken from the settings by OpenConnection.
  struct TLogin {
    TWsTransportParams Transport;
    std::string User, Password;
  };

  /// Builds a new proxy (releasing the previous one) and logs in. False, with
  /// "SessionId = ERROR" logged, when the proxy cannot be built, the call fails or the
  /// service refuses the login. The session id and the passwords are never logged.
  bool LogIn();
  template <class Call>
  auto WithNewLogin(const Call& call);
  TWSGraph FetchResult(const TQueryOutcome& query, const TKbContext& context);

  std::string& sessionId_;
  TLogin login_;
  std::unique_ptr<TZELServiceProxy> proxy_;
  std::atomic<bool> connected_{false};
};

}  // namespace kavrino
