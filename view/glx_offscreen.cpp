#include "view/glx_offscreen.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace kavrino {

struct TGlxOffscreen::Impl {
  Display* display = nullptr;
  GLXContext context = nullptr;
  GLXPbuffer buffer = 0;

  ~Impl() {
    if (context && glXGetCurrentContext() == context) {
      glFinish();
      glXMakeContextCurrent(display, 0, 0, nullptr);
    }
    if (buffer) glXDestroyPbuffer(display, buffer);
    if (context) glXDestroyContext(display, context);
    if (display) XCloseDisplay(display);
  }
};

std::unique_ptr<TGlxOffscreen> TGlxOffscreen::Create(std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->display = XOpenDisplay(nullptr);
  if (!impl->display) {
    error = "no X display";
    return nullptr;
  }
  const int attributes[] = {GLX_DRAWABLE_TYPE,
                            GLX_PBUFFER_BIT,
                            GLX_RENDER_TYPE,
                            GLX_RGBA_BIT,
                            GLX_DOUBLEBUFFER,
                            True,
                            GLX_RED_SIZE,
                            1,
                            GLX_GREEN_SIZE,
                            1,
                            GLX_BLUE_SIZE,
                            1,
                            None};
  int count = 0;
  GLXFBConfig* configs =
      glXChooseFBConfig(impl->display, DefaultScreen(impl->display), attributes, &count);
  if (!configs || count == 0) {
    if (configs) XFree(configs);
    error = "no pixel-buffer configuration";
    return nullptr;
  }
  const GLXFBConfig config = configs[0];
  XFree(configs);
  impl->context = glXCreateNewContext(impl->display, config, GLX_RGBA_TYPE, nullptr, True);
  // The framebuffer objects take the drawing; the pixel buffer only carries the context.
  const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
  if (impl->context) impl->buffer = glXCreatePbuffer(impl->display, config, size);
  if (!impl->context || !impl->buffer ||
      !glXMakeContextCurrent(impl->display, impl->buffer, impl->buffer, impl->context)) {
    error = "GLX refused the off-screen context";
    return nullptr;
  }
  return std::unique_ptr<TGlxOffscreen>(new TGlxOffscreen(std::move(impl)));
}

TGlxOffscreen::TGlxOffscreen(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TGlxOffscreen::~TGlxOffscreen() = default;

bool GLContextCurrent() {
  return glXGetCurrentContext() != nullptr;
}

}  // namespace kavrino
