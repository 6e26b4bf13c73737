#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "kb/db_connection.h"

namespace kavrino {

/// Login of the private test server that scripts/kb-server.sh started (scripts/test.sh does),
/// read from its KAVRINO_DB_* variables, for the fixture database `database`. An empty Host
/// when the variables are missing.
TDbParams TestDbParams(std::string_view database = "kb");

/// Fails the current test, with a hint, when TestDbParams has no server to offer.
::testing::AssertionResult TestServerConfigured();

/// Kills the server session `id` from a session of its own, as an administrator would.
void KillSession(std::uint64_t id);

/// Shuts the gate of the fixture database kb_gated: holds the user lock 'kavrino-gate' from a
/// session of its own, so that a statement reading kb_gated's gated views waits inside the
/// server until the gate opens (or its session ends).
class TGate {
 public:
  /// Holds the lock on the server that params log in to (the test server by default).
  explicit TGate(const TDbParams& params = TestDbParams());
  /// Whether session `worker` waits at the gate (within 30 s).
  ::testing::AssertionResult Waiting(std::uint64_t worker);
  void Open();
  /// Sets cancel and opens the gate once the worker's statement waits at it.
  ::testing::AssertionResult OpenWhenWaiting(std::uint64_t worker, std::atomic<bool>& cancel);

 private:
  TDbConnection session_;
};

/// Stops the test server's process (SIGSTOP) for its lifetime, as a frozen or hung server would
/// be: connections stay open and nothing answers. Lets it go on (SIGCONT) when destroyed.
class TFrozenServer {
 public:
  TFrozenServer();
  ~TFrozenServer();
  TFrozenServer(const TFrozenServer&) = delete;
  TFrozenServer& operator=(const TFrozenServer&) = delete;

 private:
  int pid_ = 0;
};

/// Whether session `id` waits on a lock (GET_LOCK, a table lock) now, asked from observer.
bool SessionWaitsOnLock(TDbConnection& observer, std::uint64_t id);

/// Waits until session `id` waits on a lock (GET_LOCK, a table lock), polling the process
/// list from a session of its own; false after 30 s.
bool WaitUntilSessionWaits(TDbConnection& observer, std::uint64_t id);

}  // namespace kavrino
