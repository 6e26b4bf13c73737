#pragma once

#include <functional>
#include <string>

namespace kavrino::testing {

/// Fails the running test with why and ends the test process at once, after the cleanups
/// registered with AtAbandon (newest first). For a test that can not go on: a dialog or
/// nested loop it waited for may still be up, and would hold the process until the test
/// runner's limit.
[[noreturn]] void AbandonTest(const std::string& why);

/// Runs cleanup when a test is abandoned: what the process started outside itself (an X
/// server, a child program, a folder) and would otherwise leave behind.
void AtAbandon(std::function<void()> cleanup);

}  // namespace kavrino::testing
