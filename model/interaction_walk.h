#pragma once

#include <cstdint>
#include <vector>

#include "model/graph.h"
#include "model/workspace.h"

namespace kavrino {

/// Walks from `start` through chains of interaction vertices and calls meet(object) for every
/// object met on the way: the object neighbours of start and of every interaction vertex
/// reached, once per meeting (start itself included when met). Each interaction vertex is
/// entered once per walk: enteredBy (one entry per visible vertex slot) records the walk
/// number, so a new walk needs only a new number. Linear in the edges walked.
template <class F>
void WalkThroughInteractions(TVertex start, std::vector<std::int32_t>& enteredBy, std::int32_t walk,
                             F&& meet) {
  std::vector<TVertex> stack{start};
  while (!stack.empty()) {
    const TVertex c = stack.back();
    stack.pop_back();
    for (const TIncident& entry : c->Incidents) {
      const TVertex n = entry.Vertex;
      if (!IsInteraction(n)) {
        meet(n);
      } else if (enteredBy[std::size_t(n->Index)] != walk) {
        enteredBy[std::size_t(n->Index)] = walk;
        stack.push_back(n);
      }
    }
  }
}

}  // namespace kavrino
