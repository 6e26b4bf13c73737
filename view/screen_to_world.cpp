/*
 * Turns a window pixel into a scene point by undoing the GL transform at the depth stored for that
 * pixel. ScreenToWorld relies on its caller for a usable context; the hook makes those checks
 * first and leaves the scene point untouched when it answers false.
 */
#include "view/screen_to_world.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "model/workspace.h"
#include "view/glx_offscreen.h"

namespace kavrino {

std::pair<double, double> ScreenToWorld(std::int32_t x, std::int32_t y) {
  GLint viewport[4];
  GLdouble modelview[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  // GL counts rows from the bottom: in a viewport 510 high, y = 0 becomes row 509.
  const GLint row = viewport[3] - y - 1;
  GLfloat depth = 0;
  glReadPixels(x, row, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  GLdouble sx = 0, sy = 0, sz = 0;
  gluUnProject(x, row, depth, modelview, projection, viewport, &sx, &sy, &sz);
  return {sx, sy};
}

void InstallPickingHooks(TWorkSpaceHooks& hooks) {
  hooks.Unproject = [](std::int32_t x, std::int32_t y, TRealPoint& scene) {
    // Comes before the viewport query, which itself needs a current context.
    if (!GLContextCurrent()) return false;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0) return false;
    const auto [sx, sy] = ScreenToWorld(x, y);
    scene = {sx, sy};
    return true;
  };
}

}  // namespace kavrino
