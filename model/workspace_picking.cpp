/*
 * Finds vertices by text mask, by point and by rectangle. The mask search fills FoundVertices up
 * to FoundCount; the other two turn their coordinates into scene units through the Unproject hook
 * and compare them with vertex positions converted by WorldToScene. Without a graph or a
 * successful Unproject they find nothing.
 */
#include <algorithm>

#include "model/string_list.h"
#include "model/wildcard.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

bool AnyLinkMatches(const TVertexProperty& p, std::string_view mask) {
  return std::any_of(p.Links.Items.begin(), p.Links.Items.end(),
                     [&](const TLinkItem& link) { return MatchesWildcard(link.LinkId, mask); });
}

bool AnySynonymMatches(const TVertexProperty& p, std::string_view mask) {
  const auto& items = p.Synonyms->Items();
  return std::any_of(items.begin(), items.end(),
                     [&](const auto& item) { return MatchesWildcard(item.String, mask); });
}

// Half the side of a vertex's square in scene units.
double HalfSize(TVertex v) {
  if (IsInteraction(v)) return 5;
  return v->Prop->Marked ? 24 : 16;
}

}  // namespace

// The offset is added before zooming: x = 5 with OffsetX 10, ScaleX 2 and Zoom 1.5 gives (10 + 10)
// * 1.5 = 30.
std::pair<float, float> TWorkSpace::WorldToScene(double x, double y) const {
  return {float((OffsetX + x * ScaleX) * Zoom), float((OffsetY + y * ScaleY) * Zoom)};
}

void TWorkSpace::FindByMask(std::string_view Mask) {
  FoundCount = 0;
  if (!Graph) return;
  // The array never shrinks here, so entries from FoundCount on may be left over from an earlier
  // search and are not hits.
  FoundVertices.resize(std::max(FoundVertices.size(), std::size_t(Graph->VertexCount())));
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    const TVertexProperty& p = *v->Prop;
    const bool hit = IsInteraction(v) ? AnyLinkMatches(p, Mask)
                                      : AnySynonymMatches(p, Mask) || AnyLinkMatches(p, Mask);
    if (hit) FoundVertices[std::size_t(FoundCount++)] = v;
  }
}

TVertex TWorkSpace::VertexAt(std::int32_t X, std::int32_t Y) {
  TRealPoint s;
  if (!Graph || !WorkSpaceHooks.Unproject || !WorkSpaceHooks.Unproject(X, Y, s)) return nullptr;
  // Runs from the last vertex down, so where squares overlap the highest index wins.
  for (std::int32_t i = Graph->VertexCount() - 1; i >= 0; --i) {
    const TVertex v = Graph->GetVertex(i);
    const auto [px, py] = WorldToScene(v->Prop->X, v->Prop->Y);
    const double h = HalfSize(v);
    if (px - h < s.X && s.X < px + h && py - h < s.Y && s.Y < py + h) return v;
  }
  return nullptr;
}

void TWorkSpace::SelectInRect(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  TRealPoint a, b;
  if (!Graph || !WorkSpaceHooks.Unproject || !WorkSpaceHooks.Unproject(X1, Y1, a) ||
      !WorkSpaceHooks.Unproject(X2, Y2, b)) {
    return;
  }
  // The corners may come in either order. Only a vertex's centre is tested, borders included, and
  // matches join the current selection without clearing it.
  const auto [loX, hiX] = std::minmax(a.X, b.X);
  const auto [loY, hiY] = std::minmax(a.Y, b.Y);
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    const auto [px, py] = WorldToScene(v->Prop->X, v->Prop->Y);
    if (loX <= px && px <= hiX && loY <= py && py <= hiY) SelectVertex(v);
  }
}

}  // namespace kavrino
