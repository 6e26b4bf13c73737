#include "view/edge_selection.h"

#include <vector>

#include "model/colors.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

void Select(TEdgeProperty& p, const TGLColor3& color, double width, std::uint16_t style) {
  p.SelectColor = color;
  p.SelectWidth = width;
  p.SelectStyle = style;
  p.Selected = true;
}

// The edges selected are those of the current workspace's graph, which frames draw.
void TouchCurrentGraph() {
  if (CurrentWorkSpace() && CurrentWorkSpace()->Graph) CurrentWorkSpace()->Graph->Touch();
}

}  // namespace

void ClearEdgeSelection() {
  if (!CurrentWorkSpace() || !CurrentWorkSpace()->Graph) return;
  const TGraph& g = *CurrentWorkSpace()->Graph;
  for (std::int32_t i = 0; i < g.EdgeCount(); ++i)
    if (TEdgeProperty* p = g.GetEdge(i)->Prop) p->Selected = false;
  TouchCurrentGraph();
}

void SelectVertexEdges(TVertex v) {
  if (!v) return;
  // Each interaction is entered once per walk: the same edges as entering it once per path,
  // without the paths' exponential number in meshes of interactions.
  std::vector<TVertex> entered, pending{v};
  while (!pending.empty()) {
    const TVertex w = pending.back();
    pending.pop_back();
    for (const TIncident& entry : w->Incidents) {
      if (entry.Edge->Prop) {
        Select(*entry.Edge->Prop, Settings().EdgeSelectionColor, Settings().EdgeSelectionWidth,
               Settings().EdgeSelectionStyle);
      }
      const TVertex u = entry.Vertex;
      if (u != v && u->Prop && IsInteraction(u) && u->Prop->WorkMark == 0) {
        u->Prop->WorkMark = 1;
        entered.push_back(u);
        pending.push_back(u);
      }
    }
  }
  for (const TVertex u : entered)
    u->Prop->WorkMark = 0;
  TouchCurrentGraph();
}

void SelectEdges(const TEdgeList& edges, TColor color, double width, std::uint16_t style) {
  const TGLColor3 gl = ColorToGL(color);
  for (const TEdge e : edges)
    if (e && e->Prop) Select(*e->Prop, gl, width, style);
  TouchCurrentGraph();
}

}  // namespace kavrino
