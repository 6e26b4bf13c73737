#include "session/start_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace kavrino {

std::string StartProgram(const std::string& program, const std::vector<std::string>& args) {
  if (program.empty()) return std::strerror(ENOENT);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // glibc reports a program that cannot be run here, not only in the child.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) return std::system_category().message(error);
  try {
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  } catch (const std::system_error&) {
    // Without a thread the child stays a zombie until the program ends; it still runs.
  }
  return {};
}

}  // namespace kavrino
