#pragma once

#include <memory>

#include "tests/ui/support/user.h"

namespace kavrino::ui::testing {

/// The user on a display: real pointer and keys through xdotool.
std::unique_ptr<TUser> MakeXUser();

}  // namespace kavrino::ui::testing
