#pragma once

namespace kavrino {

/// Keeps an off-screen OpenGL context, and with it the driver, for the rest of the process,
/// as a program's window keeps it: otherwise the driver is unloaded with a test's last
/// context, and at exit the leak checker can no longer tell the driver's own memory (which
/// its suppressions name) from ours. Nothing without a display.
void KeepOpenGLDriverLoaded();

}  // namespace kavrino
