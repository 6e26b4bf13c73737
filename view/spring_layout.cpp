#include "view/spring_layout.h"

#include <atomic>
#include <numeric>
#include <span>
#include <vector>

#include "model/graph.h"
#include "model/interaction_walk.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/force/bodies.h"
#include "view/force/force_run.h"
#include "view/layout_cancel.h"
#include "view/layout_indices.h"
#include "view/placement.h"

namespace kavrino {

namespace {

// The objects of a graph as bodies, and which objects are linked: two objects are linked when
// an edge or a chain of interaction vertices joins them.
class TObjectBodies {
 public:
  // Every visible object is a body, or with onlyListed the listed ones. Clears every
  // visible vertex's work mark.
  TObjectBodies(TGraph& graph, const std::vector<char>& listed, bool onlyListed)
      : bodyOf_(std::size_t(graph.VertexCount()), -1) {
    for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
      const TVertex v = graph.GetVertex(i);
      v->Prop->WorkMark = 0;
      if (IsInteraction(v) || (onlyListed && !listed[std::size_t(i)])) continue;
      bodyOf_[std::size_t(i)] = std::int32_t(objects_.size());
      objects_.push_back(v);
    }
    links_.resize(objects_.size());
    Link(graph);
  }

  std::int32_t Count() const { return std::int32_t(objects_.size()); }
  std::int32_t BodyOf(TVertex v) const { return bodyOf_[std::size_t(v->Index)]; }

  // The run's bodies: `moving` first, in their order, then every other object in index order.
  TForceBodies Bodies(const std::vector<std::int32_t>& moving) const {
    std::vector<std::int32_t> order = moving, place(objects_.size(), -1);
    for (std::size_t k = 0; k < order.size(); ++k)
      place[std::size_t(order[k])] = std::int32_t(k);
    for (std::int32_t b = 0; b < Count(); ++b) {
      if (place[std::size_t(b)] < 0) {
        place[std::size_t(b)] = std::int32_t(order.size());
        order.push_back(b);
      }
    }
    TForceBodies bodies;
    bodies.Law = TForceLaw::Spring;
    for (std::int32_t b : order)
      bodies.Add(objects_[std::size_t(b)]->Prop, false);
    bodies.Moving = std::int32_t(moving.size());
    for (std::int32_t b : moving) {
      for (std::int32_t t : links_[std::size_t(b)])
        bodies.Links.push_back(place[std::size_t(t)]);
      bodies.EndLinks();
    }
    return bodies;
  }

 private:
  // Each object walks through the interaction vertices it reaches and links itself to every
  // object it meets. The relation is symmetric, so an object links only to later ones; the
  // earlier ones linked to it in their own walks.
  void Link(TGraph& graph) {
    std::vector<std::int32_t> enteredBy(std::size_t(graph.VertexCount()), -1);
    std::vector<std::int32_t> linkedBy(objects_.size(), -1);
    for (std::int32_t o = 0; o < Count(); ++o) {
      WalkThroughInteractions(objects_[std::size_t(o)], enteredBy, o, [&](TVertex n) {
        const std::int32_t t = BodyOf(n);
        if (t <= o || linkedBy[std::size_t(t)] == o) return;
        linkedBy[std::size_t(t)] = o;
        links_[std::size_t(o)].push_back(t);
        links_[std::size_t(t)].push_back(o);
      });
    }
  }

  std::vector<TVertex> objects_;
  std::vector<std::int32_t> bodyOf_;  ///< per visible vertex; -1 when it is no body
  std::vector<std::vector<std::int32_t>> links_;
};

std::vector<char> ListedMask(const TGraph& graph, std::span<const std::int32_t> indices) {
  std::vector<char> listed(std::size_t(graph.VertexCount()), 0);
  for (std::int32_t i : indices) {
    if (i >= 0 && i < graph.VertexCount()) listed[std::size_t(i)] = 1;
  }
  return listed;
}

std::vector<std::int32_t> AllBodies(std::int32_t count) {
  std::vector<std::int32_t> all(static_cast<std::size_t>(count));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

void SpringLayoutAll(TGraph& graph, std::uint8_t cpuCount, const std::atomic<bool>& cancelled) {
  TForceBodies bodies;
  {
    const TObjectBodies objects(graph, {}, false);
    bodies = objects.Bodies(AllBodies(objects.Count()));
  }
  IterateForces(bodies, cpuCount, cancelled);
  StraightenInteractions(&graph, {});
}

void SpringLayoutInduced(TGraph& graph, std::span<const std::int32_t> indices,
                         std::uint8_t cpuCount, const std::atomic<bool>& cancelled) {
  TForceBodies bodies;
  {
    const TObjectBodies objects(graph, ListedMask(graph, indices), true);
    bodies = objects.Bodies(AllBodies(objects.Count()));
  }
  IterateForces(bodies, cpuCount, cancelled);
  StraightenInteractions(&graph, {});
}

// The listed objects move, in list order; afterwards the listed interaction vertices and the
// interaction vertices of the listed objects are placed, each once, in the order met.
void SpringLayoutSubset(TGraph& graph, std::span<const std::int32_t> indices, std::uint8_t cpuCount,
                        const std::atomic<bool>& cancelled) {
  const TObjectBodies objects(graph, {}, false);
  std::vector<std::int32_t> moving, straighten;
  std::vector<char> movingMark(std::size_t(objects.Count()), 0);
  std::vector<char> straightenMark(std::size_t(graph.VertexCount()), 0);
  const auto straightenOnce = [&](TVertex v) {
    if (!straightenMark[std::size_t(v->Index)]) {
      straightenMark[std::size_t(v->Index)] = 1;
      straighten.push_back(v->Index);
    }
  };
  for (std::int32_t i : indices) {
    if (i < 0 || i >= graph.VertexCount()) continue;
    const TVertex v = graph.GetVertex(i);
    if (IsInteraction(v)) {
      straightenOnce(v);
      continue;
    }
    const std::int32_t b = objects.BodyOf(v);
    if (!movingMark[std::size_t(b)]) {
      movingMark[std::size_t(b)] = 1;
      moving.push_back(b);
    }
    for (const TIncident& entry : v->Incidents) {
      if (IsInteraction(entry.Vertex)) straightenOnce(entry.Vertex);
    }
  }
  TForceBodies bodies = objects.Bodies(moving);
  IterateForces(bodies, cpuCount, cancelled);
  // An empty list would place every interaction vertex of the graph.
  if (!straighten.empty()) StraightenInteractions(&graph, straighten);
}

}  // namespace

void RunSpringLayout(TGraph* graph, const std::int32_t* indices, std::uint8_t mode,
                     std::uint8_t /*gpu*/, std::uint8_t cpuCount) {
  if (!graph) return;
  const std::atomic<bool>& cancelled = LayoutCancelFlag();
  switch (mode) {
    case 0:
      SpringLayoutAll(*graph, cpuCount, cancelled);
      CenterPositions(graph, cancelled);
      break;
    case 1:
      SpringLayoutInduced(*graph, IndexList(indices), cpuCount, cancelled);
      break;
    case 2:
      SpringLayoutSubset(*graph, IndexList(indices), cpuCount, cancelled);
      break;
    default:
      break;
  }
}

void RegisterSpringLayout() {
  RegisterGrLayout({"Spring", "Spring", &RunSpringLayout, nullptr, nullptr});
}

}  // namespace kavrino
