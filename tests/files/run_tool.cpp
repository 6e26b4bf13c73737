/*
 * Starts a program directly through posix_spawn, gathers what it writes to both output streams
 * from a single pipe, and then reaps it for its exit code. The pipe is read to its end before
 * waitpid, so a program that writes more than a pipe can hold never blocks while its parent waits.
 */
#include "run_tool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kavrino {

ToolResult RunTool(const std::vector<std::string>& arguments) {
  ToolResult result;
  int pipeEnds[2];
  if (arguments.empty() || ::pipe(pipeEnds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  char block[4096];
  // Reading ends only when no write end is left open, so the parent has to give up its own copy
  // first.
  for (ssize_t got; (got = ::read(pipeEnds[0], block, sizeof block)) > 0;)
    result.Output.append(block, std::size_t(got));
  ::close(pipeEnds[0]);
  int status = 0;
  if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.ExitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace kavrino
