#pragma once

namespace kavrino {

class TGraph;

/// Paints the network view into the OpenGL context current on the user-interface thread, a
/// surface of width by height pixels: the graph, or, with graph null, only the background
/// colour. The caller swaps the buffers.
void PaintGraph(const TGraph* graph, int width, int height);

}  // namespace kavrino
