/*
 * Replaces the workspace's graph with a seeded random network in which each interaction is a
 * vertex of its own, with one edge to each of its two drawn ends.
 */
#include "bench/interaction_network.h"

#include "bench/random_network.h"
#include "model/common_variables.h"

namespace kavrino {

void BuildInteractionNetwork(TWorkSpace& ws, std::int32_t firstId, std::int32_t objects,
                             std::int32_t interactions, std::uint64_t seed) {
  ws.FreeGraph();
  ws.NewGraph();
  TGraph& g = *ws.Graph;
  const std::int32_t interactionType = Dictionaries().InteractionEntityId;
  // Objects take the first indices and interactions follow: with 3 objects, interaction 0 is
  // vertex 3.
  g.AddVertices(objects + interactions);
  g.ReserveEdges(2 * interactions);
  for (std::int32_t i = 0; i < objects; ++i) {
    auto* p = new TVertexProperty;
    p->ComponentId = firstId + i;
    p->ComponentType = 1;
    g.GetVertex(i)->Prop = p;
  }
  SplitMix64 rng(seed);
  for (std::int32_t k = 0; k < interactions; ++k) {
    // The modulo needs at least one object once interactions are asked for. Drawing a before b
    // fixes which network a seed gives.
    const auto a = std::int32_t(rng.Next() % std::uint64_t(objects));
    const auto b = std::int32_t(rng.Next() % std::uint64_t(objects));
    const TVertex v = g.GetVertex(objects + k);
    v->Prop = new TVertexProperty;
    // The same pair gets the same interaction id in every network.
    v->Prop->ComponentId = (firstId + a) * 100000 + (firstId + b);
    v->Prop->ComponentType = interactionType;
    for (std::int32_t end : {a, b})
      g.AddEdge(v, g.GetVertex(end))->Prop = new TEdgeProperty;
  }
  ws.ResetBookkeeping();
  ws.ResetSelection();
}

}  // namespace kavrino
