/*
 * Finds an X visual whose GLX configuration has the sizes in TGlFrameFormat. ChooseGlxVisual lets
 * GLX filter the configurations, then walks them in GLX's order and takes the first that Exact
 * accepts. One error trap spans the search, and an X error voids even a visual already found.
 */
#include "view/glx_visual.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "view/glx_error_trap.h"

namespace kavrino {

namespace {

// A failed query leaves 0, which matches none of the wanted sizes and, as a visual id, reads as
// not found.
int Attribute(Display* display, GLXFBConfig config, int attribute) {
  int value = 0;
  glXGetFBConfigAttrib(display, config, attribute, &value);
  return value;
}

// GLX sorts deeper buffers first; the frame wants its sizes exactly, on a plain visual.
bool Exact(Display* display, GLXFBConfig config) {
  constexpr int bits = TGlFrameFormat::ColourBits;
  if (Attribute(display, config, GLX_RED_SIZE) != bits ||
      Attribute(display, config, GLX_GREEN_SIZE) != bits ||
      Attribute(display, config, GLX_BLUE_SIZE) != bits ||
      Attribute(display, config, GLX_DEPTH_SIZE) != TGlFrameFormat::DepthBits)
    return false;
  XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
  if (!visual) return false;
  // A visual of depth 32 can pass the size checks above with 8 bits a colour; its extra bits are
  // what this test keeps out.
  const bool plain = visual->depth == 24;
  XFree(visual);
  return plain;
}

}  // namespace

unsigned long ChooseGlxVisual(void* displayHandle, std::string& error) {
  auto* display = static_cast<Display*>(displayHandle);
  constexpr int bits = TGlFrameFormat::ColourBits;
  // GLX takes the sizes as minimums, so a configuration with 10 bits a colour can be in the list,
  // even ahead of one with 8; that is why Exact checks again. Exact does not look at the stencil
  // size, so more than 8 bits there are accepted.
  const int attributes[] = {GLX_X_RENDERABLE,
                            True,
                            GLX_DRAWABLE_TYPE,
                            GLX_WINDOW_BIT,
                            GLX_RENDER_TYPE,
                            GLX_RGBA_BIT,
                            GLX_X_VISUAL_TYPE,
                            GLX_TRUE_COLOR,
                            GLX_DOUBLEBUFFER,
                            True,
                            GLX_RED_SIZE,
                            bits,
                            GLX_GREEN_SIZE,
                            bits,
                            GLX_BLUE_SIZE,
                            bits,
                            GLX_DEPTH_SIZE,
                            TGlFrameFormat::DepthBits,
                            GLX_STENCIL_SIZE,
                            TGlFrameFormat::StencilBits,
                            None};
  TXErrorTrap trap(display);
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
  unsigned long visual = 0;
  for (int k = 0; k < count && !visual; ++k)
    if (Exact(display, configs[k])) visual = Attribute(display, configs[k], GLX_VISUAL_ID);
  if (configs) XFree(configs);
  const std::string xError = trap.Check();
  if (!xError.empty()) {
    error = xError;
    return 0;
  }
  if (!visual) error = "the display has no double-buffered RGB visual with a depth buffer";
  return visual;
}

}  // namespace kavrino
