#include "view/draw_graph.h"

#include <GL/gl.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/draw_context.h"
#include "view/screen_to_world.h"

namespace kavrino {

bool ShowNames = true;
bool ShowScore = true;

namespace {

constexpr float kEdgeZ = -20.0f;
constexpr float kSelectedEdgeZ = -19.5f;

// Position of each object type in EntityIds by type id, read once per frame: a type is found
// when its decimal text is an entry, and a later entry wins as in the dictionaries' look-up.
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

// Draws the edges in index order with as few changes of line state as the edges allow:
// consecutive lines of one width and pattern share one batch, which a line of another look or
// an arrow head ends.
class TEdgePass {
 public:
  TEdgePass(const TWorkSpace& ws, const TDrawContext& dc) : ws_(ws), dc_(dc) {}
  ~TEdgePass() {
    End();
    glDisable(GL_LINE_STIPPLE);
  }
  TEdgePass(const TEdgePass&) = delete;
  TEdgePass& operator=(const TEdgePass&) = delete;

  void Draw(const TEdgeRec& e) {
    const TEdgeProperty& p = *e.Prop;
    const auto [x1, y1] = ws_.WorldToScene(e.V1->Prop->X, e.V1->Prop->Y);
    const auto [x2, y2] = ws_.WorldToScene(e.V2->Prop->X, e.V2->Prop->Y);
    const float z = p.Selected ? kSelectedEdgeZ : kEdgeZ;
    const double width =
        p.Selected ? p.SelectWidth : p.Width * (ShowScore ? 3.0 * p.Weight + 1.0 : 1.0);
    const TGLColor3& color = p.Selected ? p.SelectColor : p.Color;
    // OpenGL refuses a width that is not positive; such an edge shows no line.
    if (width > 0) {
      UseLines(float(width), p.Selected ? p.SelectStyle : p.Style);
      glColor3f(color.R, color.G, color.B);
      glVertex3f(x1, y1, z);
      glVertex3f(x2, y2, z);
    }
    if (p.Direction == 0) return;
    const float dx = x2 - x1, dy = y2 - y1;
    if (dx * dx + dy * dy == 0 || p.ArrowType > 3) return;
    End();
    glColor3f(color.R, color.G, color.B);
    glPushMatrix();
    glTranslatef(0.5f * x1 + 0.5f * x2, 0.5f * y1 + 0.5f * y2, z);
    glRotatef(float(ArrowAngle(dx, dy)), 0, 0, 1);
    glCallList(dc_.ArrowLists + p.ArrowType);
    glPopMatrix();
    // The open head sets a line state of its own.
    if (p.ArrowType == 1) known_ = false;
  }

 private:
  void UseLines(float width, std::uint16_t style) {
    if (!known_ || width != width_ || style != style_) {
      End();
      glEnable(GL_LINE_STIPPLE);
      glLineWidth(width);
      glLineStipple(1, style);
      width_ = width;
      style_ = style;
      known_ = true;
    }
    if (!open_) glBegin(GL_LINES);
    open_ = true;
  }
  void End() {
    if (open_) glEnd();
    open_ = false;
  }

  const TWorkSpace& ws_;
  const TDrawContext& dc_;
  bool known_ = false, open_ = false;
  float width_ = 0;
  std::uint16_t style_ = 0;
};

// The label hangs below the vertex, starting at its x; the glyph lists advance the pen.
void DrawLabel(const TVertexProperty& p, const TDrawContext& dc) {
  glPushMatrix();
  glTranslatef(0, p.Marked ? -25.0f : -17.0f, 0);
  glBindTexture(GL_TEXTURE_2D, dc.FontTextureId);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glColor4f(1, 1, 1, 1);
  for (const char c : p.Name.view()) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code <= 126) glCallList(dc.GlyphLists + code - 32);
  }
  glPopMatrix();
}

// Icons lie in front of every edge, a later vertex in front of an earlier one, and with
// labels on, every label in front of every icon.
void DrawVertex(const TWorkSpace& ws, const TVertexRec& v, float depth, std::int32_t type,
                const TDrawContext& dc) {
  const TVertexProperty& p = *v.Prop;
  const auto [x, y] = ws.WorldToScene(p.X, p.Y);
  glPushMatrix();
  glTranslatef(x, y, kEdgeZ);
  if (ShowNames) {
    glTranslatef(0, 0, 19);
    if (type >= 0 && !p.Name.empty()) DrawLabel(p, dc);
    glTranslatef(0, 0, depth - 18);
  } else {
    glTranslatef(0, 0, depth);
  }
  // White, so that the icon shows its own colours whatever was drawn before.
  glColor4f(1, 1, 1, 1);
  if (type == -2) {
    glCallList(dc.InteractionIconList);
  } else if (type >= 0) {
    glCallList((p.Marked ? dc.BigIconLists : dc.IconLists) + std::uint32_t(type));
  }
  glPopMatrix();
}

void DrawVertices(const TWorkSpace& ws, const TDrawContext& dc) {
  const TGraph& g = *ws.Graph;
  const TTypeSlots slots;
  const std::int32_t n = g.VertexCount();
  for (std::int32_t i = 0; i < n; ++i) {
    const TVertex v = g.GetVertex(i);
    if (!v->Prop) continue;
    // -2 marks an interaction; -1 a type without an icon, which draws nothing, as does a type
    // the scene was built without (the dictionaries changed since).
    std::int32_t type = IsInteraction(v) ? -2 : slots.Of(v->Prop->ComponentType);
    if (type >= std::int32_t(dc.IconTextures.size())) type = -1;
    if (type == -1) continue;
    DrawVertex(ws, *v, float(double(i) / n), type, dc);
  }
}

void DrawSelectionMarks(const TWorkSpace& ws, const TDrawContext& dc) {
  const TVertexlist& selected = ws.SelectedVertices();
  for (std::int32_t k = 0; k < ws.SelectedCount(); ++k) {
    const TVertexProperty& p = *selected[std::size_t(k)]->Prop;
    if (p.Selected != 1) continue;
    const auto [x, y] = ws.WorldToScene(p.X, p.Y);
    glPushMatrix();
    glTranslatef(x, y, kEdgeZ);
    glCallList(p.Marked ? dc.SelectMarkMarked : dc.SelectMark);
    glPopMatrix();
  }
}

void EnableBlending() {
  glEnable(GL_ALPHA_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

TSceneRect CentredScene(std::int32_t width, std::int32_t height) {
  return {-width / 2.0, -height / 2.0, double(width), double(height)};
}

void DrawGraph(const TWorkSpace& ws, const TDrawContext& dc, const TSceneRect& scene) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(scene.Left, scene.Left + scene.Width, scene.Bottom, scene.Bottom + scene.Height, 0, 35);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (dc.SelectMark == 0) return;
  const TGraph& g = *ws.Graph;
  {
    TEdgePass edges(ws, dc);
    for (std::int32_t i = 0; i < g.EdgeCount(); ++i) {
      const TEdge e = g.GetEdge(i);
      if (e->Prop && e->V1->Prop && e->V2->Prop) edges.Draw(*e);
    }
  }
  glEnable(GL_TEXTURE_2D);
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  EnableBlending();
  DrawVertices(ws, dc);
  glDisable(GL_TEXTURE_2D);
  DrawSelectionMarks(ws, dc);
  glPopAttrib();
}

void DrawSelectionRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
  if (dx == 0 || dy == 0) return;
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  EnableBlending();
  const TGLColor4& c = Settings.SelectionColor;
  glColor4f(c.R, c.G, c.B, c.A);
  const auto [ax, ay] = ScreenToWorld(x1, y1);
  const auto [bx, by] = ScreenToWorld(x2, y2);
  // Counter-clockwise on screen whichever way the band was dragged, so culling keeps it.
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glVertex3d(ax, ay, 0);
  if ((dx > 0) == (dy > 0)) {
    glVertex3d(ax, by, 0);
    glVertex3d(bx, by, 0);
    glVertex3d(bx, ay, 0);
  } else {
    glVertex3d(bx, ay, 0);
    glVertex3d(bx, by, 0);
    glVertex3d(ax, by, 0);
  }
  glEnd();
  glPopAttrib();
}

void RedrawGraph(const TWorkSpace* ws, std::int32_t width, std::int32_t height) {
  glViewport(0, 0, width, height);
  if (ws && ws->Graph) {
    DrawGraph(*ws, DrawContext, CentredScene(width, height));
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

double ArrowAngle(float dx, float dy) {
  constexpr double kDegrees = 180 / std::numbers::pi;
  if (dx == 0) return dy > 0 ? 90 : dy < 0 ? -90 : 0;
  const double a = std::atan(double(dy) / double(dx)) * kDegrees;
  return dx < 0 ? 180 + a : a;
}

}  // namespace kavrino
