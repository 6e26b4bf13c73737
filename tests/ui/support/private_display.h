#pragma once

namespace kavrino::ui::testing {

/// Starts an X server of this test process's own and points DISPLAY at it, so the test's
/// windows and input meet no other test's; the server ends with the process. Fails the
/// process when the server cannot start. KAVRINO_TEST_SHARED_DISPLAY keeps DISPLAY as it is
/// (to watch a test on one's own screen).
void UsePrivateDisplay();

}  // namespace kavrino::ui::testing
