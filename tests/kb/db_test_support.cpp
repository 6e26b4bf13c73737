/*
 * Gives the database tests control over the server they run against. Login data comes from the
 * environment, and every helper that must act while a worker is stuck uses a session other than
 * the worker's. TGate makes a statement wait on a user lock, and the process list tells when it
 * has got there. TFrozenServer goes further and stops the whole server process, which works only
 * when that process runs on the same machine.
 */
#include "db_test_support.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/abandon.h"

namespace kavrino {

namespace {

std::string Env(const char* name) {
  // getenv answers null for an unset variable, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

int ServerPid() {
  TDbConnection session;
  session.Connect(TestDbParams());
  TDbResult rows = session.Query("SELECT @@pid_file");
  rows.Next();
  // Stays 0 when the pid file cannot be read, which TFrozenServer refuses.
  int pid = 0;
  std::ifstream(std::string(rows.Text(0))) >> pid;
  return pid;
}

// Whether every thread of the process has stopped: kill returns before a thread that runs on
// another core has taken the stop.
bool AllThreadsStopped(int pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The thread name stands in parentheses and may itself hold spaces or a parenthesis, so only
    // the last one ends it. In "12 (a) b) T 1" the state is two characters after that last one.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos || end + 2 >= line.size()) continue;  // the thread has ended
    const char state = line[end + 2];
    if (state != 'T' && state != 't') return false;
  }
  return true;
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

TGate::TGate(const TDbParams& params) {
  session_.Connect(params);
  // A user lock belongs to the session that took it, so session_ must live as long as the gate is
  // to stay shut. Waits up to 60 s if another gate still holds the lock.
  session_.Execute("SELECT GET_LOCK('kavrino-gate', 60)");
}

::testing::AssertionResult TGate::Waiting(std::uint64_t worker) {
  if (WaitUntilSessionWaits(session_, worker)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the worker never reached the gate";
}

void TGate::Open() {
  session_.Execute("SELECT RELEASE_LOCK('kavrino-gate')");
}

::testing::AssertionResult TGate::OpenWhenWaiting(std::uint64_t worker, std::atomic<bool>& cancel) {
  ::testing::AssertionResult waited = Waiting(worker);
  // The flag is set before the gate opens, so the worker finds it when its statement returns. Both
  // steps run even if the wait failed, or the worker would stay blocked.
  cancel = true;
  Open();
  return waited;
}

// The pid is asked for by a query, so it has to be known before the stop, after which nothing
// answers.
TFrozenServer::TFrozenServer() : pid_(ServerPid()) {
  // The check for 0 or less comes first because kill treats such values as process groups: 0 would
  // stop the test program itself.
  if (pid_ <= 0 || ::kill(pid_, SIGSTOP) != 0)
    throw std::runtime_error("the test server's process cannot be stopped");
  // A test given up while the server is stopped must not leave it stopped for the others.
  testing::AtAbandon([pid = pid_] { ::kill(pid, SIGCONT); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!AllThreadsStopped(pid_)) {
    // The destructor does not run when the constructor throws, so the server has to be resumed
    // here.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid_, SIGCONT);
      throw std::runtime_error("the test server's threads did not stop");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TFrozenServer::~TFrozenServer() {
  ::kill(pid_, SIGCONT);
}

bool SessionWaitsOnLock(TDbConnection& observer, std::uint64_t id) {
  TDbResult rows = observer.Query("SELECT STATE FROM information_schema.PROCESSLIST WHERE ID=:Id",
                                  {{"Id", std::int64_t(id)}});
  // The match is case-sensitive and fits states such as "User lock" and "Waiting for table
  // metadata lock". A session that has ended has no row and counts as not waiting.
  return rows.Next() && rows.Text(0).find("lock") != std::string_view::npos;
}

bool WaitUntilSessionWaits(TDbConnection& observer, std::uint64_t id) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (SessionWaitsOnLock(observer, id)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace kavrino
