#pragma once

#include <memory>

#include "session/session.h"

namespace kavrino::testing {

/// A fresh session for one test, made before the test's fixture and gone after it: the shared
/// state alone, or with the session's guard, runner and windows in the programs that have
/// windows (whichever support library the program links).
std::shared_ptr<void> FreshSession();

}  // namespace kavrino::testing
