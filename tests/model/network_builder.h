#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

/// Builds networks in the interaction-vertex form inside a workspace: objects, and
/// interaction vertices joined to their participants.
class NetworkBuilder {
 public:
  static constexpr std::int32_t kProtein = 1;
  static constexpr std::int32_t kGene = 2;
  static constexpr std::int32_t kInteraction = 6;

  explicit NetworkBuilder(TWorkSpace& ws) : ws_(ws) {
    if (!ws_.Graph) ws_.NewGraph();
  }

  TVertex Object(const char* name, std::int32_t type = kProtein, double x = 0, double y = 0) {
    const TVertex v = Vertex(type, x, y);
    v->Prop->Name = name;
    v->Prop->InteractionType = -1;
    v->Prop->Synonyms->Add(name);
    return v;
  }

  TVertex Interaction(std::initializer_list<TVertex> participants,
                      std::int32_t interactionType = 1) {
    const TVertex v = Vertex(kInteraction, 0, 0);
    v->Prop->InteractionType = interactionType;
    for (TVertex p : participants)
      Link(v, p);
    return v;
  }

  TEdge Link(TVertex a, TVertex b) {
    const TEdge e = ws_.Graph->AddEdge(a, b);
    e->Prop = new TEdgeProperty;
    return e;
  }

  /// Sizes the bookkeeping as a loader does when the network is complete.
  void Install() {
    ws_.ResetBookkeeping();
    ws_.ResetSelection();
  }

 private:
  TVertex Vertex(std::int32_t type, double x, double y) {
    const TVertex v = ws_.Graph->AddVertex();
    v->Prop = new TVertexProperty;
    v->Prop->ComponentId = ++nextId_;
    v->Prop->ComponentType = type;
    v->Prop->X = x;
    v->Prop->Y = y;
    return v;
  }

  TWorkSpace& ws_;
  std::int32_t nextId_ = 0;
};

/// A test with the shared dictionaries in place (interactions are of type 6).
class WorkSpaceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ws.FreeGraph();
    WorkSpaceHooks = {};
  }

  TWorkSpace ws;
  NetworkBuilder net{ws};
};

}  // namespace kavrino
