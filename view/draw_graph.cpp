#include "view/draw_graph.h"

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/draw_batches.h"
#include "view/draw_context.h"
#include "view/screen_to_world.h"

namespace kavrino {

// No alpha test: with its default function it passes every fragment, and switched on it keeps
// the renderer from rejecting the icons behind the labels by depth before shading them.
TBlending::TBlending() {
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

TBlending::~TBlending() {
  glPopAttrib();
}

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
  if (!dc.Batches) dc.Batches = std::make_shared<TFrameBatches>();
  dc.Batches->Draw(ws, dc, scene);
}

void DrawSelectionRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
  if (dx == 0 || dy == 0) return;
  const TBlending blending;
  const TGLColor4& c = Settings().SelectionColor;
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
}

void RedrawGraph(const TWorkSpace* ws, std::int32_t width, std::int32_t height) {
  glViewport(0, 0, width, height);
  if (ws && ws->Graph) {
    DrawGraph(*ws, DrawContext, CentredScene(width, height));
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

std::pair<float, float> HeadDirection(float dx, float dy) {
  if (dx == 0 && dy == 0) return {1.0f, 0.0f};
  const double length = std::hypot(double(dx), double(dy));
  return {float(dx / length), float(dy / length)};
}

}  // namespace kavrino
