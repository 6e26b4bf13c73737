#pragma once

// A web service for the tests: answers the eleven operations on loopback from the fixture
// knowledge base and the canned queries, and misbehaves on request.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "fixture_queries.h"
#include "kb/ws_messages.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kavrino::ws_test {

enum class TMisbehaviour {
  Fault,             ///< a fault message "Server" : "Injected fault", HTTP 200
  FaultHttp500,      ///< the same fault with HTTP 500
  Http500,           ///< HTTP 500 with a plain-text body
  Truncated,         ///< the right answer cut in half
  Oversized,         ///< 1 MiB of zeros with a Content-Length
  OversizedChunked,  ///< 1 MiB of zeros sent chunked, without a length
  Garbage,           ///< bytes that are no message
  WrongOperation,    ///< a well-formed answer to another operation
  Refused,           ///< the string "ERROR" as the result
  BadEdge,           ///< GetQuery: one more edge, to a vertex the answer lacks
  Slow,              ///< the right answer after 1.2 s
  Stall,             ///< the right answer once ReleaseStalls is called or the service stops
};

/// Runs on 127.0.0.1 on a free port from construction to destruction. Every setter and
/// getter is safe while requests are served.
class TTestService {
 public:
  static constexpr const char* kUser = "tester";
  static constexpr const char* kPassword = "s3cret;pw";

  /// With tls, serves HTTPS with a fresh self-signed certificate nobody trusts.
  explicit TTestService(bool tls = false);
  ~TTestService();
  TTestService(const TTestService&) = delete;
  TTestService& operator=(const TTestService&) = delete;

  /// "http://127.0.0.1:<port>/services/ZELService" (https with tls).
  std::string Address() const;
  int Port() const { return port_; }

  void RefuseLogins(bool refuse);
  /// Whether a request that came through a proxy (with an absolute target) and without
  /// Proxy-Authorization is answered 407 with a Basic challenge, as a proxy would.
  void RequireProxyAuthorization(bool require);
  /// Forgets every session: later calls with them get a fault.
  void ExpireSessions();
  /// How many times CheckQueryStatus answers -1 before a query is done (2 at start).
  void SetPendingPolls(int polls);
  /// The next `times` calls of operation misbehave so.
  void Misbehave(const std::string& operation, TMisbehaviour how, int times = 1);
  /// Lets every stalled answer go.
  void ReleaseStalls();

  int Calls(const std::string& operation) const;
  /// Operations in the order they were called.
  std::vector<std::string> CallLog() const;
  /// Answers held back by Stall right now.
  int Stalled() const;
  TWSQueryStructure LastQuery() const;
  TWSPathQueryStructure LastPathQuery() const;
  TWSLoadProperty LastLoadProperty() const;
  /// Request target, Content-Type and Proxy-Authorization of the last request.
  std::string LastTarget() const;
  std::string LastContentType() const;
  std::string LastProxyAuthorization() const;

 private:
  struct TQuery {
    TResultRows Rows;
    int PendingPolls = 0;
  };
  void Handle(const httplib::Request& request, httplib::Response& response);
  std::vector<std::uint8_t> Answer(const std::string& operation,
                                   const std::vector<std::uint8_t>& request);
  /// True when it answered; Slow and Stall only hold the right answer back.
  bool Misbehaved(TMisbehaviour how, const std::string& operation,
                  const std::vector<std::uint8_t>& request, httplib::Response& response,
                  std::unique_lock<std::mutex>& lock);
  std::string StartQuery(TResultRows rows);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool tls_ = false;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  int releases_ = 0;
  int stalled_ = 0;
  bool refuseLogins_ = false;
  bool requireProxyAuthorization_ = false;
  int pendingPolls_ = 2;
  std::set<std::string> sessions_;
  int nextId_ = 0;
  std::map<std::string, TQuery> queries_;
  std::map<std::string, std::deque<TMisbehaviour>> misbehaviour_;
  std::vector<std::string> calls_;
  TWSQueryStructure lastQuery_;
  TWSPathQueryStructure lastPathQuery_;
  TWSLoadProperty lastLoadProperty_;
  std::string lastTarget_, lastContentType_, lastProxyAuthorization_;
};

/// The GetQuery answer for result rows, built from the fixture knowledge base.
TWSGraph FixtureGraph(const TResultRows& rows, const TWSLoadProperty& load);

}  // namespace kavrino::ws_test
