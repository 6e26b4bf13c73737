#pragma once

#include <memory>

#include "ui/backend.h"

namespace kavrino {

class TMainForm;
class TSession;
class TStartForm;
struct TMainFormOptions;

/// Makes the widget set's backend from the command line (which it may shorten by the options
/// it takes itself); throws std::runtime_error when there is no display.
using TBackendFactory = std::unique_ptr<ui::TBackend> (*)(int& argc, char**& argv);

/// Makes the main window and then the further windows of the session in their fixed order, owned by
/// the application, stepping the splash (when there is one) before each as start-up does: 17 steps
/// in all, the last two around the place where the texts are translated.
TMainForm* CreateWindows(TSession& session, TStartForm* splash, TMainFormOptions options);

/// The program from start to end: the session and the process-wide registries, the splash, the main
/// window and the further windows in their fixed order, the file named by a single argument, the
/// event loop; then the windows go (the main window cancels running work and waits for it first)
/// and the process-wide state is released, the log last. SIGTERM, SIGINT and SIGHUP, from
/// the first moment on, close the boxes and dialogs that are up and end the program: during
/// start-up the work under way is cancelled and the event loop never runs; later the main
/// window closes as its close box does. Answers the exit code: 1 without a display.
int RunProgram(int argc, char** argv, TBackendFactory makeBackend);

}  // namespace kavrino
