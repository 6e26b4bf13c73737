#pragma once

#include <cstdint>

namespace kavrino {

class TGraph;

/// The "Slow" layout (a TRunLayoutProc). Every visible vertex is a body: objects repel with
/// Fq_K / d^2, a pair with an interaction vertex with Fi_L / d, every edge pulls with
/// Fp_P * (d + 1/d - 1), and the outer field keeps the bodies within Fr_R0. Mode 0 moves every
/// visible vertex and centres the graph; mode 1 moves the listed vertices under each other's
/// forces only (edges to unlisted vertices are ignored); mode 2 moves the listed vertices
/// while all others act. Other modes do nothing. The GPU flag is ignored; it runs on up to
/// cpuCount threads, as many as the vertices keep busy and the process may run at once, with
/// the same result. Quadratic in the number of visible vertices per iteration, at most 1000
/// iterations.
void RunSlowLayout(TGraph* graph, const std::int32_t* indices, std::uint8_t mode, std::uint8_t gpu,
                   std::uint8_t cpuCount);

/// Appends "Slow" (short name "Slow") to GraphLayouts. Start-up calls it after "Spring".
void RegisterSlowLayout();

}  // namespace kavrino
