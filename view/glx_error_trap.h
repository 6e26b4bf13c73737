#pragma once

#include <X11/Xlib.h>

#include <string>

namespace kavrino {

/// Catches, while it lives, the X errors of the requests one display sends, instead of the
/// process's X error handler: GTK's aborts the program, Xlib's default one exits, Qt's drops
/// the error unseen. Errors of other displays and of earlier requests still go to that
/// handler. Traps nest and may live on several threads, each on a display that only its
/// thread uses (the toolkit's display: the UI thread).
class TXErrorTrap {
 public:
  explicit TXErrorTrap(Display* display);
  /// Waits until the server has handled every request sent so far, then lets go.
  ~TXErrorTrap();
  TXErrorTrap(const TXErrorTrap&) = delete;
  TXErrorTrap& operator=(const TXErrorTrap&) = delete;

  /// Waits until the server has handled every request sent so far; the first error caught,
  /// as "X error <name> (<meaning>) of request <major>.<minor>", or empty.
  std::string Check();

 private:
  friend int TrapXError(Display* display, XErrorEvent* event);

  Display* display_;
  unsigned long firstSerial_;
  int code_ = 0;  // 0: nothing caught
  int request_ = 0;
  int minor_ = 0;
};

}  // namespace kavrino
