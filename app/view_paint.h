#pragma once

namespace kavrino {

class TWorkSpace;

/// Paints the network view into the OpenGL context current on the user-interface thread, a
/// surface of width by height pixels: the workspace's graph, or, with ws null or without a
/// graph, only the background colour. Builds the scene in that context first when sceneBuilt
/// is false (and sets it). The caller swaps the buffers.
void PaintGraph(const TWorkSpace* ws, int width, int height, bool& sceneBuilt);

/// The object types' pictures from the picture folder; a failure is logged ("Can not load
/// images" with the reason) and the types go without.
void LoadTypeIconsLogged();

}  // namespace kavrino
