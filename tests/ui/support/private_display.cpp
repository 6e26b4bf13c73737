/*
 * Runs an Xvfb server as a child process and points DISPLAY at it. The child reports its display
 * number through a pipe, and the parent waits for it before setting the variable.
 * UsePrivateDisplay must therefore run before anything connects to a display.
 */
#include "tests/ui/support/private_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/abandon.h"

namespace kavrino::ui::testing {

namespace {

pid_t server = 0;

void StopServer() {
  if (server <= 0) return;
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  // StopServer is registered for two ways out, and the zero makes a second call do nothing.
  server = 0;
}

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

}  // namespace

void UsePrivateDisplay() {
  if (std::getenv("KAVRINO_TEST_SHARED_DISPLAY")) return;
  int ready[2];
  if (pipe(ready) != 0) Fail("pipe");
  server = fork();
  if (server < 0) Fail("fork");
  if (server == 0) {
    // The server must not outlive a test process that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, read returns 0 when the server dies early instead of
  // waiting forever.
  close(ready[1]);
  char number[32] = {};
  std::size_t length = 0;
  while (length + 1 < sizeof number) {
    const ssize_t n = read(ready[0], number + length, sizeof number - 1 - length);
    if (n <= 0) break;
    length += std::size_t(n);
    if (number[length - 1] == '\n') break;
  }
  close(ready[0]);
  if (length == 0) Fail("Xvfb did not start");
  std::atexit(StopServer);
  kavrino::testing::AtAbandon(StopServer);
  // "99\n" becomes ":99".
  std::string display = ":" + std::string(number, length);
  while (display.back() == '\n')
    display.pop_back();
  setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace kavrino::ui::testing
