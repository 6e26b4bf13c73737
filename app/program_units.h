#pragma once

namespace kavrino {

/// Sets up the process-wide registries in their fixed order, before any window exists: the
/// layouts "Spring" and "Slow", "Path layout", the raster picture formats, the built-in network
/// formats, the SVG formats, the hooks the drawing and the layouts serve. The session made
/// before holds the dictionaries, the label font and the knowledge-base data module (no login
/// is tried); plug-ins come later, when the main window is created.
void InitializeUnits();

/// Releases them in the reverse order once every window and the session are gone: the plug-in
/// libraries, the registries; the log is closed last.
void FinalizeUnits();

}  // namespace kavrino
