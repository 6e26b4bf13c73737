#pragma once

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
  /// no display, no pixel-buffer configuration, or GLX refuses the context or the buffer.
  static std::unique_ptr<TGlxOffscreen> Create(std::string& error);
  /// Finishes the drawing, releases the context from the thread and closes the connection.
  ~TGlxOffscreen();
  TGlxOffscreen(const TGlxOffscreen&) = delete;
  TGlxOffscreen& operator=(const TGlxOffscreen&) = delete;

 private:
  struct Impl;
  explicit TGlxOffscreen(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

/// True when some OpenGL context is current on the calling thread.
bool GLContextCurrent();

}  // namespace kavrino
