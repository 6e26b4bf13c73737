#include "view/glx_context.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace kavrino {

struct TGlxContext::Impl {
  Display* display;
  Window window;
  GLXContext context;
};

namespace {
bool Capable(Display* display, XVisualInfo* visual, std::string& error) {
  int gl = 0, doubleBuffer = 0, rgba = 0;
  glXGetConfig(display, visual, GLX_USE_GL, &gl);
  glXGetConfig(display, visual, GLX_DOUBLEBUFFER, &doubleBuffer);
  glXGetConfig(display, visual, GLX_RGBA, &rgba);
  if (gl && doubleBuffer && rgba) return true;
  error = "the window's visual has no double-buffered RGBA OpenGL configuration";
  return false;
}
}  // namespace

std::unique_ptr<TGlxContext> TGlxContext::Create(void* displayHandle, unsigned long window,
                                                 std::string& error) {
  auto* display = static_cast<Display*>(displayHandle);
  int errorBase = 0, eventBase = 0;
  if (!display || !glXQueryExtension(display, &errorBase, &eventBase)) {
    error = "the display has no GLX extension";
    return nullptr;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) {
    error = "the window does not exist";
    return nullptr;
  }
  XVisualInfo wanted{};
  wanted.visualid = XVisualIDFromVisual(attributes.visual);
  int count = 0;
  XVisualInfo* visual = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
  if (!visual) {
    error = "the window's visual is unknown";
    return nullptr;
  }
  GLXContext context = nullptr;
  if (Capable(display, visual, error)) {
    context = glXCreateContext(display, visual, nullptr, True);
    if (!context) error = "glXCreateContext failed";
  }
  XFree(visual);
  if (!context) return nullptr;
  return std::unique_ptr<TGlxContext>(
      new TGlxContext(std::make_unique<Impl>(Impl{display, window, context})));
}

TGlxContext::TGlxContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TGlxContext::~TGlxContext() {
  if (glXGetCurrentContext() == impl_->context) glXMakeCurrent(impl_->display, 0, nullptr);
  glXDestroyContext(impl_->display, impl_->context);
}

bool TGlxContext::MakeCurrent() {
  return glXMakeCurrent(impl_->display, impl_->window, impl_->context);
}

void TGlxContext::SwapBuffers() {
  glXSwapBuffers(impl_->display, impl_->window);
}

}  // namespace kavrino
