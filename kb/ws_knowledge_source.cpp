/*
 * Runs the knowledge-base operations as calls on one service proxy and turns the answers into
 * graphs, links and matches. OpenConnection has to come first because it builds the proxy; without
 * one the operations end early with false, an empty outcome or TWsNoSession. A query is converted,
 * sent and polled by SendAndWait, and the query id in its outcome then lets LoadResult or
 * MergeResult fetch the graph. Sending and the synonym searches go through WithNewLogin, which
 * renews a failed session once, while status checks, result fetches and detail reads use the
 * current session and report a failure directly.
 */
#include "kb/ws_knowledge_source.h"

#include <chrono>
#include <thread>

#include "kb/ws_convert.h"
#include "kb/ws_errors.h"
#include "model/common_variables.h"
#include "model/log.h"

namespace kavrino {

namespace {

using namespace std::chrono_literals;

// The pause comes before each status request, the first included, so even a query that finishes at
// once takes about half a second.
constexpr auto kPollInterval = 500ms;

TWsTransportParams TransportFromSettings(const TWsLimits& limits) {
  TWsTransportParams params{Settings().WebServiceAddress, std::nullopt, limits};
  if (Settings().UseProxy) {
    params.Proxy = TWsProxySettings{Settings().ProxyServer, Settings().ProxyPort,
                                    Settings().ProxyUsername, Settings().ProxyPassword};
  }
  return params;
}

// TWsTimeout derives from TWsTransportError and is logged under that name; TWsCancelled and a
// plain TWsError fall through to "TWsError".
std::string_view ClassName(const TWsError& e) {
  if (dynamic_cast<const TWsFault*>(&e)) return "TWsFault";
  if (dynamic_cast<const TWsTransportError*>(&e)) return "TWsTransportError";
  if (dynamic_cast<const TWsFormatError*>(&e)) return "TWsFormatError";
  if (dynamic_cast<const TWsNoSession*>(&e)) return "TWsNoSession";
  return "TWsError";
}

// What the user reads: the message, and for a transport failure what went wrong.
std::string Described(const TWsError& e) {
  const auto* transport = dynamic_cast<const TWsTransportError*>(&e);
  return transport ? std::string(e.what()) + "\n" + transport->Detail : e.what();
}

// The class line and the message lines of a failure.
void LogFailure(std::string_view classPrefix, const TWsError& e) {
  Log(classPrefix, ClassName(e));
  Log(e.what());
  if (const auto* transport = dynamic_cast<const TWsTransportError*>(&e)) Log(transport->Detail);
}

// Sleeps one poll interval in short slices; false as soon as cancel is set.
bool WaitPollInterval(const std::atomic<bool>& cancel) {
  // The steady clock keeps the wait at its length when the system time is changed.
  const auto until = std::chrono::steady_clock::now() + kPollInterval;
  while (std::chrono::steady_clock::now() < until) {
    if (cancel) return false;
    // Short slices let a cancel be noticed after about 10 ms instead of the full 500 ms.
    std::this_thread::sleep_for(10ms);
  }
  // Catches a flag set during the last slice, after the check inside the loop.
  return !cancel;
}

TQueryOutcome Failed(std::string message, std::string queryId = {}) {
  return {TQueryStatus::Failed, std::move(queryId), std::move(message)};
}

}  // namespace

bool TWebServiceSource::OpenConnection() {
  // The settings are copied here so that LogIn, which may run again in the middle of a query,
  // works from login_ and does not read them.
  login_ = {TransportFromSettings(Limits), Settings().WebServiceUsername,
            Settings().WebServicePassword};
  return LogIn();
}

bool TWebServiceSource::LogIn() {
  // The old session is dropped before the attempt, so a throw from the proxy's constructor leaves
  // no proxy, the id "ERROR" and connected_ false.
  connected_ = false;
  sessionId_ = "ERROR";
  proxy_.reset();
  try {
    proxy_ = std::make_unique<TZELServiceProxy>(login_.Transport);
    sessionId_ = proxy_->Authorization(login_.User, login_.Password);
  } catch (const TWsError& e) {
    Log("Exception: ", e.what());
    if (const auto* transport = dynamic_cast<const TWsTransportError*>(&e)) Log(transport->Detail);
    sessionId_ = "ERROR";
  }
  if (sessionId_ == "ERROR") Log("SessionId = ERROR");
  // One marker covers both cases: a call that threw, and a service that answered "ERROR" to refuse
  // the account.
  connected_ = sessionId_ != "ERROR";
  return connected_;
}

bool TWebServiceSource::ReadInitInfo() {
  // Cleared first, so a failed dictionary read makes CheckConnection false even though the login
  // before it worked.
  connected_ = false;
  if (!proxy_) return false;
  try {
    const TWSInitData data = proxy_->GetInitialData(sessionId_);
    if (data.C_Entity.empty()) return false;
    StoreInitInfo(FromWsInitData(data));
  } catch (const TWsError& e) {
    Log("Procedure: ReadInitInfo");
    LogFailure("Exception:", e);
    return false;
  }
  connected_ = true;
  return true;
}

// Calls with the current session id and, after a failure, once more with a new one. The second
// call stands outside the try, so its exception reaches the caller unchanged. LogIn replaces the
// proxy, so call must look up proxy_ each time it runs and keep no pointer to it.
template <class Call>
auto TWebServiceSource::WithNewLogin(const Call& call) {
  try {
    // The TWsCancelled and TWsTimeout handlers must stay ahead of the TWsError one, their base, or
    // a cancelled call would log in and be sent again.
    return call(sessionId_);
  } catch (const TWsCancelled&) {
    throw;
  } catch (const TWsTimeout&) {
    throw;  // a service that did not answer in time would keep a new login waiting too
  } catch (const TWsError& e) {
    LogFailure("ERROR: ", e);
    if (!LogIn()) throw TWsNoSession(Described(e));
  }
  return call(sessionId_);
}

TQueryOutcome TWebServiceSource::SendAndWait(
    const std::function<std::string(const std::string&)>& send,
    const std::atomic<bool>& cancelled) {
  if (!proxy_) return {};
  std::string queryId;
  try {
    queryId = WithNewLogin(send);
  } catch (const TWsCancelled&) {
    return {TQueryStatus::Cancelled, {}, {}};
  } catch (const TWsError& e) {
    LogFailure("ERROR: ", e);
    return Failed(Described(e));
  }
  // A refusal arrives as a normal answer, not as an exception, so it leads to no new login.
  if (queryId == "ERROR") {
    Log("Webservice refused the query");
    return Failed("The web service refused the query", queryId);
  }
  for (;;) {
    if (!WaitPollInterval(cancelled)) return {TQueryStatus::Cancelled, queryId, {}};
    try {
      // A status of -1 leads to another round; 0 or 7 ends the wait as Done.
      if (proxy_->CheckQueryStatus(sessionId_, queryId, &cancelled) >= 0)
        return {TQueryStatus::Done, queryId, {}};
    } catch (const TWsCancelled&) {
      return {TQueryStatus::Cancelled, queryId, {}};
    } catch (const TWsError& e) {
      Log("Webservice connection fail");
      LogFailure("ERROR: ", e);
      return Failed(Described(e), queryId);
    }
  }
}

TQueryOutcome TWebServiceSource::RunNetworkQuery(const TNetworkQuery& query,
                                                 const TKbContext& context) {
  const TWSQueryStructure structure = ToWsQuery(query);
  // RunPathQuery watches this same NetworkQuery flag, so one flag cancels either kind of query.
  const std::atomic<bool>& cancelled = *context.Cancel.NetworkQuery;
  return SendAndWait(
      [this, &structure, &cancelled](const std::string& session) {
        return proxy_->SendQuery(structure, session, &cancelled);
      },
      cancelled);
}

TQueryOutcome TWebServiceSource::RunPathQuery(const TPathQuery& query, const TKbContext& context) {
  const TWSPathQueryStructure structure = ToWsPathQuery(query);
  const std::atomic<bool>& cancelled = *context.Cancel.NetworkQuery;
  return SendAndWait(
      [this, &structure, &cancelled](const std::string& session) {
        return proxy_->SendPathQuery(structure, session, &cancelled);
      },
      cancelled);
}

// Cancellation passes through unchanged for the callers to turn into a status. Other failures
// become a plain TWsError whose text includes the transport detail, so callers can no longer tell
// them apart by type.
TWSGraph TWebServiceSource::FetchResult(const TQueryOutcome& query, const TKbContext& context) {
  if (!proxy_) throw TWsNoSession("No web service session");
  try {
    const TWSLoadProperty what{context.Details.Links, context.Details.Sentences};
    return proxy_->GetQuery(sessionId_, query.QueryId, what, context.Cancel.GraphLoad);
  } catch (const TWsCancelled&) {
    throw;
  } catch (const TWsError& e) {
    Log("Webservice connection fail");
    LogFailure("ERROR: ", e);
    throw TWsError(Described(e));
  }
}

TLoadStatus TWebServiceSource::LoadResult(const TQueryOutcome& query, TGraph& graph,
                                          const TKbContext& context) {
  try {
    const TWSGraph answer = FetchResult(query, context);
    // A cancel that arrives with the answer is honoured here, before ConvertWSGraph touches the
    // graph; that function takes no flag, whereas MergeWSGraph does.
    if (*context.Cancel.GraphLoad) return TLoadStatus::Cancelled;
    return ConvertWSGraph(answer, graph) ? TLoadStatus::Loaded : TLoadStatus::NothingFound;
  } catch (const TWsCancelled&) {
    return TLoadStatus::Cancelled;
  }
}

TLoadStatus TWebServiceSource::MergeResult(const TQueryOutcome& query, TGraph& graph,
                                           TExpandMerge& merge, const TKbContext& context) {
  try {
    const TWSGraph answer = FetchResult(query, context);
    Log("Webservice: END load");
    return MergeWSGraph(answer, graph, merge, *context.Cancel.GraphLoad);
  } catch (const TWsCancelled&) {
    return TLoadStatus::Cancelled;
  }
}

bool TWebServiceSource::LoadLinks(TVertexProperty& p, bool Load) {
  if (LinksNeedNoRead(p, Load)) return true;
  if (!proxy_) return false;
  try {
    const TWSLinks links = proxy_->GetLinks(sessionId_, p.ComponentId, p.ComponentType);
    // Filled apart from p, so a failed call leaves the vertex's links as they were. The new list
    // replaces the old one, while LoadSentences appends.
    DynArray<TLinkItem> items;
    for (const TWSLink& link : links)
      items.push_back({Text(link.Id), link.DB_Id});
    p.Links.Items = std::move(items);
    p.Links.IsLoaded = true;
    return true;
  } catch (const TWsError& e) {
    LogFailure("ERROR: ", e);
    return false;
  }
}

bool TWebServiceSource::LoadSentences(TVertexProperty& p, bool Load) {
  if (SentencesNeedNoRead(p, Load)) return true;
  if (!proxy_) return false;
  try {
    const TWSSentences sentences = proxy_->GetSentences(sessionId_, p.ComponentId, p.ComponentType);
    AppendWsSentences(sentences, p.Sentences);
    // Taken from the answer, because AppendWsSentences does not set it.
    p.Sentences.IsLoaded = sentences.IsLoaded;
    return true;
  } catch (const TWsError& e) {
    LogFailure("ERROR: ", e);
    return false;
  }
}

std::vector<TComponentMatch> TWebServiceSource::FindComponentsBySynonym(
    std::string_view mask, bool anyType, std::int32_t componentType, std::int32_t limit,
    const std::atomic<bool>& cancelled) {
  if (!proxy_) throw TWsNoSession("No web service session");
  const std::string synMask(mask);
  const TWSComSpecS hits = WithNewLogin([&](const std::string& session) {
    // With anyType the type goes out as 0 and the flag as 1; a search for type 5 sends 5 and 0.
    return proxy_->GetComSpecs(session, limit, synMask, anyType ? 0 : componentType,
                               anyType ? 1 : 0, &cancelled);
  });
  std::vector<TComponentMatch> matches;
  for (const TWSComSpec& hit : hits) {
    matches.push_back({hit.ComponentId, hit.ComponentType, hit.Name, hit.EntityName, hit.SpeciesId,
                       hit.ScientificName,
                       std::vector<std::string>(hit.Synonyms.begin(), hit.Synonyms.end())});
  }
  return matches;
}

std::vector<TOrganismMatch> TWebServiceSource::FindOrganismsBySynonym(std::string_view mask) {
  if (!proxy_) throw TWsNoSession("No web service session");
  const std::string organism(mask);
  const TWSSpecs hits =
      WithNewLogin([&](const std::string& session) { return proxy_->GetSpecs(session, organism); });
  std::vector<TOrganismMatch> matches;
  for (const TWSSpec& hit : hits)
    matches.push_back({hit.componentid, hit.name});
  return matches;
}

}  // namespace kavrino
