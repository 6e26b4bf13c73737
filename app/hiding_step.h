#pragma once

#include <functional>
#include <string>

#include "app/command_host.h"

namespace kavrino {

/// Runs hide on the workspace as one step captioned caption, then AfterGraphChanged. A
/// hiding that fails shows again what it hid, and the user reads why once the run has ended.
void RunHidingStep(TCommandHost& host, TWorkSpace& ws, std::string caption,
                   std::function<void(TWorkSpace&)> hide);

}  // namespace kavrino
