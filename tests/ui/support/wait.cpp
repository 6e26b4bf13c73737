#include <chrono>
#include <thread>

#include "tests/ui/support/user.h"
#include "ui/application.h"

namespace kavrino::ui::testing {

bool WaitUntil(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (true) {
    Application().ProcessMessages();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Settle() {
  auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(User().Real() ? 300 : 0);
  do {
    Application().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < until);
}

}  // namespace kavrino::ui::testing
