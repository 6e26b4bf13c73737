#include "model/graph_algorithms.h"
#include "model/workspace.h"

namespace kavrino {

// After the graphs are merged, no vertex may look selected without being in the (empty)
// selection list: copied properties bring their flags along.
void TWorkSpace::InstallMerged() {
  ResetSelection();
  for (std::int32_t i = 0; i < Graph->TotalVertexCount(); ++i) {
    if (TVertexProperty* p = Graph->GetVertex(i)->Prop) p->Selected = 0;
  }
}

// The spiral placement and the fit always happen; the layout itself only on networks small
// enough to lay out while the user waits.
void TWorkSpace::LayOutAfresh(const TLayoutChoice& layout) {
  if (WorkSpaceHooks.PlaceOnSpiral) WorkSpaceHooks.PlaceOnSpiral(*Graph, layout);
  if (Graph->VertexCount() <= 1000 && WorkSpaceHooks.RunLayout)
    WorkSpaceHooks.RunLayout(*Graph, layout);
  if (WorkSpaceHooks.UpdateViewBounds) WorkSpaceHooks.UpdateViewBounds(*this, layout);
  ResetBookkeeping();
  ResetSelection();
}

void TWorkSpace::Union(const TGraph* G1, const TGraph* G2, const TLayoutChoice* Relayout) {
  FreeGraph();
  NewGraph();
  if (G1 && G2) {
    const bool firstLarger = G1->VertexCount() > G2->VertexCount();
    CopyGraph(firstLarger ? *G1 : *G2, *Graph);
    UnionGraphs(*Graph, firstLarger ? *G2 : *G1);
  }
  InstallMerged();
  if (Relayout) LayOutAfresh(*Relayout);
}

void TWorkSpace::UnionWith(const TGraph* G, const TLayoutChoice* Relayout) {
  if (!Graph || !G) return;
  UnionGraphs(*Graph, *G);
  InstallMerged();
  if (Relayout) LayOutAfresh(*Relayout);
}

void TWorkSpace::Intersect(const TGraph* G1, const TGraph* G2, const TLayoutChoice* Relayout) {
  FreeGraph();
  NewGraph();
  if (G1 && G2) {
    const bool secondSmaller = G2->VertexCount() < G1->VertexCount();
    CopyGraph(secondSmaller ? *G2 : *G1, *Graph);
    IntersectGraphs(*Graph, secondSmaller ? *G1 : *G2);
  }
  InstallMerged();
  if (Relayout) LayOutAfresh(*Relayout);
}

void TWorkSpace::IntersectWith(const TGraph* G, const TLayoutChoice* Relayout) {
  if (!Graph || !G) return;
  IntersectGraphs(*Graph, *G);
  InstallMerged();
  if (Relayout) LayOutAfresh(*Relayout);
}

}  // namespace kavrino
