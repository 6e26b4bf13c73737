#pragma once

#include <cstdint>

namespace kavrino {

class TGraph;

/// The "Spring" layout (a TRunLayoutProc). Objects are bodies joined by springs of rest length
/// F_l, a second spring of rest length F_m joins objects that share an interaction (or an
/// edge), and an outer field keeps them within Fr_R0; interaction vertices are then placed
/// between their participants. Mode 0 lays out every visible vertex and centres the graph;
/// mode 1 lays out the listed objects among themselves; mode 2 moves only the listed objects
/// while all others act, then places their interaction vertices. Other modes do nothing. The
/// GPU flag is ignored; the iteration runs on up to cpuCount threads, as many as the objects
/// keep busy and the process may run at once, with the same result. Quadratic in the number of
/// objects per iteration, at most 1000 iterations.
void RunSpringLayout(TGraph* graph, const std::int32_t* indices, std::uint8_t mode,
                     std::uint8_t gpu, std::uint8_t cpuCount);

/// Appends "Spring" (short name "Spring") to GraphLayouts. Start-up calls it first.
void RegisterSpringLayout();

}  // namespace kavrino
