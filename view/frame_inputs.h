#pragma once

#include <cstdint>
#include <vector>

namespace kavrino {

class TWorkSpace;
struct TDrawContext;

/// What the vertex arrays of a frame are built from, short of the positions and the selection
/// squares, which every frame places anew: the graph's revision, the switches, the font and
/// icon atlases and the object types. Checking it costs the same however big the graph is.
class TFrameInputs {
 public:
  /// Whether any of it differs from the last call's (always on the first call); remembers
  /// this call's. ws must have a graph.
  bool Changed(const TWorkSpace& ws, const TDrawContext& dc);

 private:
  std::vector<std::uint8_t> key_;
};

}  // namespace kavrino
