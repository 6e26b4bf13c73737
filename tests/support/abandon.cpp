#include "tests/support/abandon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace kavrino::testing {

namespace {

std::vector<std::function<void()>>& Cleanups() {
  static std::vector<std::function<void()>> cleanups;
  return cleanups;
}

}  // namespace

void AbandonTest(const std::string& why) {
  ADD_FAILURE() << why << "; the test is abandoned";
  std::fprintf(stderr, "%s; the test is abandoned\n", why.c_str());
  std::fflush(stdout);
  std::fflush(stderr);
  // Not exit(): destructors of the widget sets' globals may wait on the dialog still up.
  for (auto it = Cleanups().rbegin(); it != Cleanups().rend(); ++it)
    (*it)();
  _exit(1);
}

void AtAbandon(std::function<void()> cleanup) {
  Cleanups().push_back(std::move(cleanup));
}

}  // namespace kavrino::testing
