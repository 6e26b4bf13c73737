/*
 * Ties an OpenGL context to an existing X window. Create finds the window's visual, checks it and
 * makes the context under one error trap, and hands out an object only if GLX gave a context and
 * no X error came with it. The Impl then keeps the display, window and context for MakeCurrent,
 * SwapBuffers and the destructor. The display is borrowed, never closed here, so it has to outlive
 * the object.
 */
#include "view/glx_context.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include "view/glx_error_trap.h"

namespace kavrino {

struct TGlxContext::Impl {
  Display* display;
  Window window;
  GLXContext context;
};

namespace {

// The queries' return codes are not looked at: a value that GLX does not write stays 0 and counts
// as a missing capability.
bool Capable(Display* display, XVisualInfo* visual, std::string& error) {
  int gl = 0, doubleBuffer = 0, rgba = 0;
  glXGetConfig(display, visual, GLX_USE_GL, &gl);
  glXGetConfig(display, visual, GLX_DOUBLEBUFFER, &doubleBuffer);
  glXGetConfig(display, visual, GLX_RGBA, &rgba);
  if (gl && doubleBuffer && rgba) return true;
  error = "the window's visual has no double-buffered RGBA OpenGL configuration";
  return false;
}

// The context for the window's visual; null with the reason in error.
GLXContext NewContext(Display* display, Window window, std::string& error) {
  int errorBase = 0, eventBase = 0;
  if (!glXQueryExtension(display, &errorBase, &eventBase)) {
    error = "the display has no GLX extension";
    return nullptr;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) {
    error = "the window does not exist";
    return nullptr;
  }
  XVisualInfo wanted{};
  // The mask selects on the id alone, so the zeroed fields of wanted play no part in the match.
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
  return context;
}

// The reason, followed by the X error that came with it.
std::string WithXError(const std::string& reason, const std::string& xError) {
  if (xError.empty()) return reason;
  return reason.empty() ? xError : reason + " (" + xError + ")";
}

}  // namespace

std::unique_ptr<TGlxContext> TGlxContext::Create(void* displayHandle, unsigned long window,
                                                 std::string& error) {
  auto* display = static_cast<Display*>(displayHandle);
  if (!display) {
    error = "there is no display";
    return nullptr;
  }
  // The trap notes the serial of the next request, so it has to stand before the first call of
  // NewContext; errors of earlier requests are not its own.
  TXErrorTrap trap(display);
  std::string reason;
  GLXContext context = NewContext(display, window, reason);
  // X errors arrive asynchronously: a non-null context proves nothing until Check has waited for
  // the server.
  const std::string xError = trap.Check();
  if (!context || !xError.empty()) {
    if (context) glXDestroyContext(display, context);
    error = WithXError(reason, xError);
    return nullptr;
  }
  return std::unique_ptr<TGlxContext>(
      new TGlxContext(std::make_unique<Impl>(Impl{display, window, context})));
}

TGlxContext::TGlxContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TGlxContext::~TGlxContext() {
  // Errors here would end the program for a window already gone; nobody is left to tell.
  TXErrorTrap trap(impl_->display);
  // A context that is still current would only be marked for deletion by GLX, so it is released
  // first; another context current on this thread is left alone.
  if (glXGetCurrentContext() == impl_->context) glXMakeCurrent(impl_->display, 0, nullptr);
  glXDestroyContext(impl_->display, impl_->context);
}

bool TGlxContext::MakeCurrent(std::string& error) {
  TXErrorTrap trap(impl_->display);
  const bool made = glXMakeCurrent(impl_->display, impl_->window, impl_->context);
  const std::string xError = trap.Check();
  if (made && xError.empty()) return true;
  // GLX may report success for a drawable the server refused.
  glXMakeCurrent(impl_->display, 0, nullptr);
  // When GLX reported success, the reason is empty and WithXError gives the X error alone;
  // otherwise the X error, if one came, follows in brackets.
  error = WithXError(made ? "" : "glXMakeCurrent failed", xError);
  return false;
}

void TGlxContext::SwapBuffers() {
  glXSwapBuffers(impl_->display, impl_->window);
}

}  // namespace kavrino
