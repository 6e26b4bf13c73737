// The fresh session of the test programs with windows.
#include "session/session.h"
#include "tests/support/fresh_session.h"

namespace kavrino::testing {

std::shared_ptr<void> FreshSession() {
  return std::make_shared<TSession>();
}

}  // namespace kavrino::testing
