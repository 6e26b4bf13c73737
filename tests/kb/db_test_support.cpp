#include "db_test_support.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace kavrino {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

TDbParams TestDbParams(std::string_view database) {
  return {Env("KAVRINO_DB_HOST"), Env("KAVRINO_DB_PORT"), Env("KAVRINO_DB_USER"),
          Env("KAVRINO_DB_PASSWORD"), std::string(database)};
}

::testing::AssertionResult TestServerConfigured() {
  if (!TestDbParams().Host.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "no test server: run scripts/test.sh, or start one with scripts/kb-server.sh and "
            "source its env file";
}

void KillSession(std::uint64_t id) {
  TDbConnection admin;
  admin.Connect(TestDbParams());
  admin.Execute("KILL CONNECTION :Id", {{"Id", std::int64_t(id)}});
}

bool WaitUntilSessionWaits(TDbConnection& observer, std::uint64_t id) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    TDbResult rows = observer.Query("SELECT STATE FROM information_schema.PROCESSLIST WHERE ID=:Id",
                                    {{"Id", std::int64_t(id)}});
    if (rows.Next() && rows.Text(0).find("lock") != std::string_view::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace kavrino
