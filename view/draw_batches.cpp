#include "view/draw_batches.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/draw_context.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/scene_shapes.h"

namespace kavrino {

namespace {

constexpr float kEdgeZ = -20.0f;
constexpr float kSelectedEdgeZ = -19.5f;
// Where two edges overlap at one depth the one drawn first wins. Drawn in groups, they keep
// that outcome by lying nearer the earlier they come: 4 steps of a 24-bit depth buffer over
// the 35 units of the projection apart, so that OrderedEdges of them stay within half a unit,
// behind the selected edges and the icons. Larger graphs draw runs of consecutive edges
// instead, in order, at their plain depth.
constexpr float kEdgeStep = 35.0f / 4194304.0f;
static_assert(TFrameBatches::OrderedEdges * kEdgeStep < 0.5f);
constexpr std::uint8_t kLine = 4;

// Position of each object type in EntityIds by type id: a type is found when its decimal text
// is an entry, and a later entry wins as in the dictionaries' look-up.
class TTypeSlots {
 public:
  TTypeSlots() {
    const auto& items = Dictionaries().EntityIds.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string& text = items[i].String;
      std::int32_t id = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
      char canonical[16];
      const auto written = std::to_chars(canonical, canonical + sizeof canonical, id).ptr;
      if (error == std::errc() && end == text.data() + text.size() &&
          text == std::string_view(canonical, std::size_t(written - canonical))) {
        slots_[id] = std::int32_t(i);
      }
    }
  }
  std::int32_t Of(std::int32_t type) const {
    const auto found = slots_.find(type);
    return found == slots_.end() ? -1 : found->second;
  }

 private:
  std::unordered_map<std::int32_t, std::int32_t> slots_;
};

// A head's outline as the primitives of its group: the triangles of its fan or quad, split as
// the renderer splits them, or the line pairs of its strip.
const std::vector<std::pair<float, float>>& HeadShape(std::uint8_t type) {
  static const auto shapes = [] {
    std::array<std::vector<std::pair<float, float>>, 4> all;
    for (std::uint8_t k = 0; k < all.size(); ++k) {
      const THeadOutline& head = HeadOutline(k);
      const auto& c = head.Corners;
      auto& shape = all[k];
      if (head.Join == THeadJoin::Quad) {
        shape = {c[0], c[1], c[3], c[1], c[2], c[3]};
      } else {
        const bool fan = head.Join == THeadJoin::Fan;
        for (std::size_t i = fan ? 1 : 0; i + 1 < c.size(); ++i) {
          if (fan) shape.push_back(c[0]);
          shape.insert(shape.end(), {c[i], c[i + 1]});
        }
      }
    }
    return all;
  }();
  return shapes[type];
}

void Push(std::vector<float>& v, float x, float y, float z) {
  v.insert(v.end(), {x, y, z});
}

// A quad of the lists' corner order: top right, top left, bottom left, bottom right.
void PushSquare(std::vector<float>& v, float x, float y, float z, float half) {
  Push(v, x + half, y + half, z);
  Push(v, x - half, y + half, z);
  Push(v, x - half, y - half, z);
  Push(v, x + half, y - half, z);
}

// Where an element lies against the view: the projection's clipper drops it when it is wholly
// beyond an edge, cuts it when it reaches across one, and leaves it alone inside.
enum class TReach : std::uint8_t { Beyond, Across, Inside };

// A box in scene units: left, bottom, right, top.
struct TBox {
  float L, B, R, T;
};

// margin keeps what rounding in the projection could put on either side of an edge with the
// elements reaching across.
TReach ReachOf(const TSceneRect& view, const TBox& box) {
  constexpr double margin = 1;
  const double l = view.Left, b = view.Bottom, r = l + view.Width, t = b + view.Height;
  if (box.R < l - margin || box.L > r + margin || box.T < b - margin || box.B > t + margin) {
    return TReach::Beyond;
  }
  const bool inside =
      box.L > l + margin && box.R < r - margin && box.B > b + margin && box.T < t - margin;
  return inside ? TReach::Inside : TReach::Across;
}

TBox BoxOf(const float* points, std::size_t count) {
  TBox box{points[0], points[1], points[0], points[1]};
  for (std::size_t k = 1; k < count; ++k) {
    const float x = points[k * 3], y = points[k * 3 + 1];
    box = {std::min(box.L, x), std::min(box.B, y), std::max(box.R, x), std::max(box.T, y)};
  }
  return box;
}

// Where the element held by the last count points of points lies; one beyond the view is
// taken off again.
TReach Settle(const TSceneRect& view, std::vector<float>& points, std::int32_t count) {
  const std::size_t first = points.size() / 3 - std::size_t(count);
  const TReach reach = ReachOf(view, BoxOf(&points[first * 3], std::size_t(count)));
  if (reach == TReach::Beyond) points.resize(first * 3);
  return reach;
}

// Each time the renderer's small vertex buffer fills, it walks every vertex of the draw; draws
// of this many vertices at most keep that short. Whole lines, triangles and quads fit.
constexpr std::int32_t kRunVertices = 1200;

// Adds the count vertices from first, which follow those of runs, to its draws: to the last
// draw when they reach as far and fit.
void AddRun(std::vector<TDrawRun>& runs, std::int32_t first, std::int32_t count, TReach reach) {
  const bool across = reach == TReach::Across;
  if (!runs.empty() && runs.back().Across == across && runs.back().Count + count <= kRunVertices) {
    runs.back().Count += count;
  } else {
    runs.push_back({first, count, across});
  }
}

}  // namespace

void TFrameBatches::Draw(const TWorkSpace& ws, const TDrawContext& dc, const TSceneRect& view) {
  if (inputs_.Changed(ws, dc)) Build(ws, dc);
  Place(ws, view);
  DrawEdges();
  const TBlending blending;
  glEnable(GL_TEXTURE_2D);
  DrawVertices(dc);
  glDisable(GL_TEXTURE_2D);
  DrawSelectionMarks();
}

void TFrameBatches::Build(const TWorkSpace& ws, const TDrawContext& dc) {
  ++builds_;
  BuildEdges(ws);
  BuildVertices(ws, dc);
}

TFrameBatches::TEdgeGroup& TFrameBatches::GroupOf(bool triangles, float width,
                                                  std::uint16_t style) {
  const auto same = [&](const TEdgeGroup& g) {
    return g.Triangles == triangles && g.Width == width && g.Style == style;
  };
  if (ordered_) {
    const auto found = std::find_if(groups_.begin(), groups_.end(), same);
    if (found != groups_.end()) return *found;
  } else if (!groups_.empty() && same(groups_.back())) {
    return groups_.back();
  }
  TEdgeGroup& group = groups_.emplace_back();
  group.Triangles = triangles, group.Width = width, group.Style = style;
  return group;
}

void TFrameBatches::BuildEdges(const TWorkSpace& ws) {
  const TGraph& g = *ws.Graph;
  edges_.clear(), groups_.clear();
  const std::int32_t count = g.EdgeCount();
  ordered_ = count <= OrderedEdges;
  edges_.reserve(std::size_t(count) * 2);
  for (std::int32_t i = 0; i < count; ++i) {
    const TEdge e = g.GetEdge(i);
    if (!e->Prop || !e->V1->Prop || !e->V2->Prop) continue;
    const TEdgeProperty& p = *e->Prop;
    const float lift = ordered_ ? float(count - 1 - i) * kEdgeStep : 0.0f;
    const float z = (p.Selected ? kSelectedEdgeZ : kEdgeZ) + lift;
    const double width =
        p.Selected ? p.SelectWidth : p.Width * (ShowScore() ? 3.0 * p.Weight + 1.0 : 1.0);
    const TGLColor3& c = p.Selected ? p.SelectColor : p.Color;
    const auto add = [&](TEdgeGroup& group, std::uint8_t shape, std::size_t points) {
      group.Items.push_back(std::int32_t(edges_.size()));
      edges_.push_back({e->V1->Index, e->V2->Index, z, shape});
      for (std::size_t k = 0; k < points; ++k)
        group.AllColors.insert(group.AllColors.end(), {c.R, c.G, c.B});
    };
    // OpenGL refuses a width that is not positive; such an edge shows no line.
    if (width > 0)
      add(GroupOf(false, float(width), p.Selected ? p.SelectStyle : p.Style), kLine, 2);
    if (p.Direction == 0 || p.ArrowType > 3) continue;
    // The open head draws with the line state of its list: 2 pixels wide, solid.
    TEdgeGroup& head =
        p.ArrowType == 1 ? GroupOf(false, kOpenHeadWidth, 0xFFFF) : GroupOf(true, 0, 0);
    add(head, p.ArrowType, HeadShape(p.ArrowType).size());
  }
  for (TEdgeGroup& group : groups_) {
    const std::vector<float>& c = group.AllColors;
    group.OneColor = true;
    for (std::size_t k = 3; k < c.size() && group.OneColor; k += 3)
      group.OneColor = c[k] == c[0] && c[k + 1] == c[1] && c[k + 2] == c[2];
  }
}

void TFrameBatches::BuildVertices(const TWorkSpace& ws, const TDrawContext& dc) {
  const TGraph& g = *ws.Graph;
  const TTypeSlots slots;
  const std::int32_t n = g.VertexCount();
  const auto types = std::int32_t(dc.IconTextures.size());
  const std::int32_t cells = std::max(dc.IconAtlasCells, 1);
  const float side = float(128 * cells);
  vertices_.clear(), glyphWidths_.clear();
  labels_.AllTexCoords.clear(), icons_.AllTexCoords.clear();
  for (std::int32_t i = 0; i < n; ++i) {
    const TVertex v = g.GetVertex(i);
    if (!v->Prop) continue;
    const TVertexProperty& p = *v->Prop;
    // -2 marks an interaction; -1 a type without an icon, which draws nothing, as does a type
    // the scene was built without (the dictionaries changed since).
    std::int32_t type = IsInteraction(v) ? -2 : slots.Of(p.ComponentType);
    if (type >= types) type = -1;
    if (type == -1) continue;
    const float depth = float(double(i) / n);
    TVertexItem item{
        i, kEdgeZ, 0, p.Marked ? -25.0f : -17.0f, std::int32_t(glyphWidths_.size() / 2), 0};
    // The same sums as the matrix of the lists: labels 1 unit from the viewer, icons below.
    if (ShowNames()) {
      item.Z += 19;
      for (const char ch : type >= 0 ? p.Name.view() : std::string_view()) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 32 || code > 126) continue;
        const TGlyphQuad q = GlyphQuad(FontAtlas.Rects[code - 32u]);
        labels_.AllTexCoords.insert(labels_.AllTexCoords.end(),
                                    {q.S0, q.T0, q.S0, q.T1, q.S1, q.T1, q.S1, q.T0});
        glyphWidths_.insert(glyphWidths_.end(), {q.Width, q.Height});
        ++item.GlyphCount;
      }
      item.Z += depth - 18;
    } else {
      item.Z += depth;
    }
    item.Z += 1;
    const std::int32_t cell = type == -2 ? types : type;
    const TIconBox& icon = type == -2 ? kInteractionIcon : p.Marked ? kBigIcon : kNormalIcon;
    const float(&box)[4] = icon.Box;
    item.Half = icon.Half;
    const float s = float(128 * (cell % cells)), t = float(128 * (cell / cells));
    const float s0 = (s + box[0]) / side, t0 = (t + box[1]) / side;
    const float s1 = (s + box[2]) / side, t1 = (t + box[3]) / side;
    icons_.AllTexCoords.insert(icons_.AllTexCoords.end(), {s1, t1, s0, t1, s0, t0, s1, t0});
    vertices_.push_back(item);
  }
}

void TFrameBatches::Place(const TWorkSpace& ws, const TSceneRect& view) {
  const TGraph& g = *ws.Graph;
  scene_.resize(std::size_t(g.VertexCount()) * 2);
  for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
    const TVertexProperty* p = g.GetVertex(i)->Prop;
    if (!p) continue;
    const auto [x, y] = ws.WorldToScene(p->X, p->Y);
    scene_[std::size_t(i) * 2] = x;
    scene_[std::size_t(i) * 2 + 1] = y;
  }
  PlaceEdges(view);
  PlaceVertices(view);
  // The squares come straight from the selection, which a click changes without a build.
  marks_.clear();
  for (std::int32_t i = 0; i < ws.SelectedCount(); ++i) {
    const TVertex v = ws.SelectedVertices()[std::size_t(i)];
    // Only visible vertices have a place in the frame; hiding one takes it out of the list.
    if (v->Prop->Selected != 1 || v->Index >= g.VertexCount() || g.GetVertex(v->Index) != v) {
      continue;
    }
    const float* at = &scene_[std::size_t(v->Index) * 2];
    PushSquare(marks_, at[0], at[1], kEdgeZ + kMarkLift,
               v->Prop->Marked ? kMarkedMarkHalf : kMarkHalf);
  }
}

void TFrameBatches::PlaceEdges(const TSceneRect& view) {
  for (TEdgeGroup& group : groups_) {
    group.Points.clear(), group.Colors.clear(), group.Runs.clear();
    std::size_t colorAt = 0;  // in points
    for (const std::int32_t k : group.Items) {
      const TEdgeItem& e = edges_[std::size_t(k)];
      const float x1 = scene_[std::size_t(e.V1) * 2], y1 = scene_[std::size_t(e.V1) * 2 + 1];
      const float x2 = scene_[std::size_t(e.V2) * 2], y2 = scene_[std::size_t(e.V2) * 2 + 1];
      const auto first = std::int32_t(group.Points.size() / 3);
      const float dx = x2 - x1, dy = y2 - y1;
      if (e.Shape == kLine) {
        Push(group.Points, x1, y1, e.Z);
        Push(group.Points, x2, y2, e.Z);
      } else {
        const auto [c, s] = HeadDirection(dx, dy);
        const float mx = 0.5f * x1 + 0.5f * x2, my = 0.5f * y1 + 0.5f * y2;
        for (const auto& [hx, hy] : HeadShape(e.Shape))
          Push(group.Points, mx + c * hx - s * hy, my + s * hx + c * hy, e.Z);
      }
      const auto count = std::int32_t(group.Points.size() / 3) - first;
      const std::size_t colors = colorAt;
      colorAt += std::size_t(count);
      // A zero-length edge has no head.
      const bool none = e.Shape != kLine && dx * dx + dy * dy == 0;
      if (none) group.Points.resize(std::size_t(first) * 3);
      TReach reach = none ? TReach::Beyond : Settle(view, group.Points, count);
      if (reach == TReach::Beyond) continue;
      // Smooth stippled lines take the slow way whatever they reach.
      if (reach == TReach::Across && !group.Triangles) reach = TReach::Inside;
      if (!group.OneColor) {
        const float* from = &group.AllColors[colors * 3];
        group.Colors.insert(group.Colors.end(), from, from + count * 3);
      }
      AddRun(group.Runs, first, count, reach);
    }
  }
}

void TFrameBatches::PlaceVertices(const TSceneRect& view) {
  labels_.Points.clear(), labels_.TexCoords.clear(), labels_.Runs.clear();
  icons_.Points.clear(), icons_.TexCoords.clear(), icons_.Runs.clear();
  for (std::size_t j = 0; j < vertices_.size(); ++j) {
    const TVertexItem& item = vertices_[j];
    const float x = scene_[std::size_t(item.Vertex) * 2],
                y = scene_[std::size_t(item.Vertex) * 2 + 1];
    const float top = y + item.LabelTop, z = kEdgeZ + 19;
    float pen = x;
    for (std::int32_t k = 0; k < item.GlyphCount; ++k) {
      const float w = glyphWidths_[std::size_t(item.FirstGlyph + k) * 2];
      const float h = glyphWidths_[std::size_t(item.FirstGlyph + k) * 2 + 1];
      Push(labels_.Points, pen, top, z);
      Push(labels_.Points, pen, top + h, z);
      Push(labels_.Points, pen + w, top + h, z);
      Push(labels_.Points, pen + w, top, z);
      pen += w;
    }
    if (item.GlyphCount > 0) {
      labels_.Keep(view, item.GlyphCount * 4, std::size_t(item.FirstGlyph) * 4);
    }
    PushSquare(icons_.Points, x, y, item.Z, item.Half);
    icons_.Keep(view, 4, j * 4);
  }
}

void TFrameBatches::TQuads::Keep(const TSceneRect& view, std::int32_t count, std::size_t corner) {
  const auto first = std::int32_t(Points.size() / 3) - count;
  const TReach reach = Settle(view, Points, count);
  if (reach == TReach::Beyond) return;
  const float* from = &AllTexCoords[corner * 2];
  TexCoords.insert(TexCoords.end(), from, from + count * 2);
  AddRun(Runs, first, count, reach);
}

namespace {

void UseTexture(GLuint texture, GLint mode) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

void DrawRuns(GLenum mode, const std::vector<TDrawRun>& runs) {
  for (const TDrawRun& run : runs)
    glDrawArrays(mode, run.First, run.Count);
}

}  // namespace

void TFrameBatches::TQuads::Draw() const {
  if (Points.empty()) return;
  glVertexPointer(3, GL_FLOAT, 0, Points.data());
  glTexCoordPointer(2, GL_FLOAT, 0, TexCoords.data());
  DrawRuns(GL_QUADS, Runs);
}

void TFrameBatches::DrawEdges() const {
  glEnableClientState(GL_VERTEX_ARRAY);
  for (const TEdgeGroup& group : groups_) {
    if (group.Triangles) {
      glDisable(GL_LINE_STIPPLE);
    } else {
      glEnable(GL_LINE_STIPPLE);
      glLineWidth(group.Width);
      glLineStipple(1, group.Style);
    }
    glVertexPointer(3, GL_FLOAT, 0, group.Points.data());
    // One colour for the whole group spares the rasteriser interpolating it.
    if (group.OneColor) {
      glDisableClientState(GL_COLOR_ARRAY);
      glColor3fv(group.AllColors.data());
    } else {
      glEnableClientState(GL_COLOR_ARRAY);
      glColorPointer(3, GL_FLOAT, 0, group.Colors.data());
    }
    DrawRuns(group.Triangles ? GL_TRIANGLES : GL_LINES, group.Runs);
  }
  glDisable(GL_LINE_STIPPLE);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void TFrameBatches::DrawVertices(const TDrawContext& dc) const {
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // White, so that the icons show their own colours. Labels lie in front of every icon and
  // are opaque, so drawing them first leaves the same pixels as drawing each with its icon,
  // and blending them would only copy them.
  glColor4f(1, 1, 1, 1);
  UseTexture(dc.FontTextureId, GL_REPLACE);
  glDisable(GL_BLEND);
  labels_.Draw();
  glEnable(GL_BLEND);
  UseTexture(dc.IconAtlas, GL_REPLACE);
  icons_.Draw();
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

void TFrameBatches::DrawSelectionMarks() const {
  if (marks_.empty()) return;
  const TGLColor4& c = Settings().SelectionColor;
  glColor4f(c.R, c.G, c.B, c.A);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, marks_.data());
  glDrawArrays(GL_QUADS, 0, GLsizei(marks_.size() / 3));
  glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace kavrino
