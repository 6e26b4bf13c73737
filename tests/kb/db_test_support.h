#pragma once

#include <gtest/gtest.h>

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

/// Waits until session `id` waits on a lock (GET_LOCK, a table lock), polling the process
/// list from a session of its own; false after 30 s.
bool WaitUntilSessionWaits(TDbConnection& observer, std::uint64_t id);

}  // namespace kavrino
