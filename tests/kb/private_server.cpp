/*
 * Runs a MariaDB server for a test through the start and stop commands of kb-server.sh. The
 * constructor starts it on the fixture data in a new temporary folder and reads the login from the
 * env file there; Params returns copies of that login with the database filled in. Kill finds the
 * process through the pid file in the same folder, so the destructor stops the server first and
 * removes the folder after that.
 */
#include "tests/kb/private_server.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/abandon.h"

namespace kavrino {

namespace {

const std::string kScript = std::string(KAVRINO_SOURCE_DIR) + "/scripts/kb-server.sh";

// The folder comes from mkdtemp and the script from the build: no quote in either.
int RunScript(const std::string& arguments) {
  return std::system(("'" + kScript + "' " + arguments + " >/dev/null").c_str());
}

std::filesystem::path NewFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kavrino-private-kb.XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for a private server");
  return pattern;
}

// Whether the process has ended: gone, or a zombie that no one has reaped yet.
bool Ended(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The command name stands in parentheses and may contain ')' itself, so the last one ends it. In
  // "123 (mysqld) Z 1" the state letter is two characters after it.
  const std::size_t end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'Z';
}

}  // namespace

TPrivateServer::TPrivateServer() : folder_(NewFolder()) {
  const std::string fixture = std::string(KAVRINO_SOURCE_DIR) + "/tests/data/kb-fixture.sql";
  if (RunScript("start '" + folder_.string() +
                "' --sql-mode=NO_BACKSLASH_ESCAPES,ONLY_FULL_GROUP_BY "
                "--character-set-server=latin1 '" +
                fixture + "'") != 0) {
    // No destructor runs for an object whose constructor throws, so the folder has to be removed
    // here.
    std::filesystem::remove_all(folder_);
    throw std::runtime_error("the private server did not start");
  }
  // The lambda holds its own copy of the path and so does not depend on this object's lifetime.
  testing::AtAbandon([folder = folder_] {
    RunScript("stop '" + folder.string() + "'");
    std::filesystem::remove_all(folder);
  });
  // Lines "export KAVRINO_DB_<NAME>=<value>".
  std::ifstream env(folder_ / "env");
  for (std::string line; std::getline(env, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name.ends_with("_HOST")) params_.Host = value;
    if (name.ends_with("_PORT")) params_.Port = value;
    if (name.ends_with("_USER")) params_.Username = value;
    if (name.ends_with("_PASSWORD")) params_.Password = value;
  }
}

TPrivateServer::~TPrivateServer() {
  RunScript("stop '" + folder_.string() + "'");
  std::filesystem::remove_all(folder_);
}

TDbParams TPrivateServer::Params(std::string_view database) const {
  TDbParams params = params_;
  params.Database = database;
  return params;
}

void TPrivateServer::Kill() {
  const std::filesystem::path pidFile = folder_ / "mysqld.pid";
  int pid = 0;
  std::ifstream(pidFile) >> pid;
  // Without a readable pid the value is 0, and kill would then signal the test's own process
  // group.
  if (pid <= 0 || ::kill(pid, SIGKILL) != 0)
    throw std::runtime_error("the private server's process cannot be killed");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Ended(pid) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // A dead server leaves its pid file; the stop at the end must not wait for it.
  std::filesystem::remove(pidFile);
}

}  // namespace kavrino
