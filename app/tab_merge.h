#pragma once

#include <vector>

#include "model/layout_choice.h"

namespace kavrino {

class TGraph;
class TWorkSpace;

enum class TMergeKind { Union, Intersection };

/// Makes the target's network the union or the intersection of the graphs (at least two), in
/// their order: the first two, then each later one, laid out afresh once with layout, after
/// the last.
/// After a union the vertices present in every graph are marked and the others unmarked;
/// after an intersection no vertex is marked. The graphs are only read.
void MergeGraphs(TWorkSpace& target, const std::vector<const TGraph*>& graphs, TMergeKind kind,
                 const TLayoutChoice& layout);

}  // namespace kavrino
