#pragma once

#include <cstdint>

namespace kavrino {

class TGraph;

/// The "Path layout" (a TRunLayoutProc): objects of query level 0 to 9 in columns by level,
/// alternating above and below the axis; objects of level 10 or more at the mean position of
/// the objects they share interactions with; then the listed vertices (every interaction
/// vertex when the list is empty) between their neighbours, and the graph centred. Mode, GPU
/// flag and CPU count are ignored. Linear in the graph's size.
void RunPathLayout(TGraph* graph, const std::int32_t* indices, std::uint8_t mode, std::uint8_t gpu,
                   std::uint8_t cpuCount);

/// Appends "Path layout" (short name "Path") to GraphLayouts. Start-up calls it after "Slow".
void RegisterPathLayout();

}  // namespace kavrino
