// The fresh session of the test programs without windows: the shared state.
#include "model/common_variables.h"
#include "session/session.h"
#include "tests/support/fresh_session.h"

namespace kavrino::testing {

std::shared_ptr<void> FreshSession() {
  return std::make_shared<TSessionStateScope>();
}

}  // namespace kavrino::testing
