#pragma once

#include <functional>
#include <string>

namespace kavrino {

class TMainForm;
class TWorkSpace;

/// Runs hide on the workspace as one step captioned caption, then AfterGraphChanged. A
/// hiding that fails shows again what it hid, and the user reads why once the run has ended.
void RunHidingStep(TMainForm& form, TWorkSpace& ws, std::string caption,
                   std::function<void(TWorkSpace&)> hide);

}  // namespace kavrino
