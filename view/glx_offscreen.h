#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kavrino {

/// An OpenGL context of its own for drawing off screen into framebuffer objects: its own
/// connection to the default X display, a pixel buffer and a direct RGBA context, current on
/// the thread that made it until it is destroyed. Any thread may make one; the on-screen
/// contexts are not touched.
class TGlxOffscreen {
 public:
  /// Makes the context and makes it current; nullptr with the reason in error when there is
  /// no display, no pixel-buffer configuration, or GLX or the X server refuses the context
  /// or the buffer (the reason then names the X error). X errors never reach the process's
  /// handler, here or when the context goes.
  static std::unique_ptr<TGlxOffscreen> Create(std::string& error);
  /// Finishes the drawing, releases the context from the thread and closes the connection.
  ~TGlxOffscreen();
  TGlxOffscreen(const TGlxOffscreen&) = delete;
  TGlxOffscreen& operator=(const TGlxOffscreen&) = delete;

  /// Runs body (drawing in this context) with the X errors of the context's connection caught
  /// instead of handed to the process's handler, and waits until the server has handled all
  /// it was sent; the first X error, described, or empty. What body throws passes through.
  std::string Trapped(const std::function<void()>& body);

 private:
  struct Impl;
  explicit TGlxOffscreen(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

/// True when some OpenGL context is current on the calling thread.
bool GLContextCurrent();

}  // namespace kavrino
