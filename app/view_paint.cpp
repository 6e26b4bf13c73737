/*
 * Paints the network view, building its OpenGL scene on first use, and loads the type pictures.
 */
#include "app/view_paint.h"

#include <exception>

#include "files/type_icons.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "view/draw_context.h"
#include "view/draw_graph.h"

namespace kavrino {

void PaintGraph(const TWorkSpace* ws, int width, int height, bool& sceneBuilt) {
  if (!sceneBuilt) InitGLScene(DrawContext);
  // Set after InitGLScene, so that if it throws, the next paint tries again.
  sceneBuilt = true;
  RedrawGraph(ws, width, height);
}

void LoadTypeIconsLogged() {
  try {
    LoadTypeIcons();
  } catch (const std::exception& e) {
    Log("Can not load images");
    Log("EXCEPTION: ", ExceptionClassName(e));
    Log("ERROR: ", e.what());
  }
}

}  // namespace kavrino
