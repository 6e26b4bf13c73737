#pragma once

namespace kavrino {

/// Sets up the process-wide state in its fixed order, before any window exists: the layouts
/// "Spring" and "Slow", the knowledge-base data module (no login is tried), "Path layout",
/// the raster picture formats, the built-in network formats, the SVG formats, the hooks the
/// drawing and the layouts serve. The session made before holds the dictionaries and the label
/// font; plug-ins come later, when the main window is created.
void InitializeUnits();

/// Releases it in the reverse order once every window is gone: the plug-in libraries, the
/// data module, the registries; the log is closed last.
void FinalizeUnits();

}  // namespace kavrino
