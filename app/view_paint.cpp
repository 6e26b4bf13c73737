#include "app/view_paint.h"

#include <GL/gl.h>

#include "model/common_variables.h"

namespace kavrino {

void PaintGraph(const TGraph*, int width, int height) {
  const TGLColor4& c = Settings.BackgroundColor;
  glViewport(0, 0, width, height);
  glClearColor(c.R, c.G, c.B, c.A);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace kavrino
