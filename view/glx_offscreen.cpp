/*
 * Keeps a private X connection with a 1 x 1 pixel buffer and a GLX context for drawing into
 * framebuffer objects. Create opens the connection, lets Impl::Make build and bind the context
 * under a trap, and accepts the result only when the trap's wait for the server shows no X error.
 * Impl's destructor undoes whatever part was made, so the failing paths need no cleanup of their
 * own. Trapped later runs drawing code under a fresh trap on the same connection.
 */
#include "view/glx_offscreen.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include "view/glx_error_trap.h"

namespace kavrino {

struct TGlxOffscreen::Impl {
  Display* display = nullptr;
  GLXContext context = nullptr;
  GLXPbuffer buffer = 0;

  ~Impl() {
    if (!display) return;
    {
      // An error here follows one already reported, or harms nothing once the buffer is gone.
      TXErrorTrap trap(display);
      if (context && glXGetCurrentContext() == context) {
        glFinish();
        glXMakeContextCurrent(display, 0, 0, nullptr);
      }
      if (buffer) glXDestroyPbuffer(display, buffer);
      if (context) glXDestroyContext(display, context);
    }
    // The trap's block has to end before this: its destructor still syncs on the display, which is
    // gone after the close.
    XCloseDisplay(display);
  }

  // Context, pixel buffer and current; false with the reason in error.
  bool Make(std::string& error) {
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
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs || count == 0) {
      if (configs) XFree(configs);
      error = "no pixel-buffer configuration";
      return false;
    }
    // XFree releases only the list; the configuration handle copied out of it stays usable.
    const GLXFBConfig config = configs[0];
    XFree(configs);
    context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    // The framebuffer objects take the drawing; the pixel buffer only carries the context.
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    if (context) buffer = glXCreatePbuffer(display, config, size);
    // Both handles are already stored in the members, so if a later step fails, the destructor
    // finds and frees the earlier ones.
    if (context && buffer && glXMakeContextCurrent(display, buffer, buffer, context)) return true;
    error = "GLX refused the off-screen context";
    return false;
  }
};

std::unique_ptr<TGlxOffscreen> TGlxOffscreen::Create(std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->display = XOpenDisplay(nullptr);
  if (!impl->display) {
    error = "no X display";
    return nullptr;
  }
  std::string reason, xError;
  {
    TXErrorTrap trap(impl->display);
    const bool made = impl->Make(reason);
    xError = trap.Check();
    if (made && xError.empty())
      return std::unique_ptr<TGlxOffscreen>(new TGlxOffscreen(std::move(impl)));
  }
  // The server may refuse what GLX said it made.
  if (reason.empty()) reason = "GLX refused the off-screen context";
  // If Make succeeded but the server sent error E, this gives "GLX refused the off-screen context
  // (E)".
  error = xError.empty() ? reason : reason + " (" + xError + ")";
  return nullptr;
}

TGlxOffscreen::TGlxOffscreen(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TGlxOffscreen::~TGlxOffscreen() = default;

// If body throws, Check is skipped, but the trap's destructor still waits for the server, so late
// X errors are swallowed and not passed to the process's handler.
std::string TGlxOffscreen::Trapped(const std::function<void()>& body) {
  TXErrorTrap trap(impl_->display);
  body();
  return trap.Check();
}

bool GLContextCurrent() {
  return glXGetCurrentContext() != nullptr;
}

}  // namespace kavrino
