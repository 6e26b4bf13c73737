#pragma once

#include <string>

namespace kavrino {

/// The folder of the running executable with a trailing '/': where the log, the settings,
/// the plug-ins and the data files live.
std::string ProgramFolder();

}  // namespace kavrino
