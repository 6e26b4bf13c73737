#pragma once

#include <memory>
#include <string>

namespace kavrino {

/// A double-buffered GLX context on one X window, made with the window's own visual. The
/// header names no X type: the display is an Xlib Display* passed as void*, the window its
/// id. UI thread only. X errors of its calls are caught (TXErrorTrap) and reported as
/// failures, never handed to the process's X error handler.
class TGlxContext {
 public:
  /// Makes a context for the window; nullptr with the reason in error when the window does
  /// not exist, its visual has no double-buffered RGBA GL configuration, or the context
  /// cannot be made (the reason then names the X error, if one came).
  static std::unique_ptr<TGlxContext> Create(void* display, unsigned long window,
                                             std::string& error);
  ~TGlxContext();
  TGlxContext(const TGlxContext&) = delete;
  TGlxContext& operator=(const TGlxContext&) = delete;

  /// Makes the context current on the window; false with the reason in error when GLX
  /// refuses or the server answers with an X error (then no context is current).
  bool MakeCurrent(std::string& error);
  /// Shows the back buffer.
  void SwapBuffers();

 private:
  struct Impl;
  explicit TGlxContext(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace kavrino
