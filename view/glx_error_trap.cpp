#include "view/glx_error_trap.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace kavrino {

namespace {

// Xlib has one error handler for the whole process: the traps alive, innermost last, share
// it, and the handler they replaced is restored when the last one goes.
std::mutex trapsMutex;
std::vector<TXErrorTrap*> traps;
XErrorHandler replaced = nullptr;

}  // namespace

int TrapXError(Display* display, XErrorEvent* event) {
  XErrorHandler forward = nullptr;
  {
    const std::lock_guard lock(trapsMutex);
    for (auto t = traps.rbegin(); t != traps.rend(); ++t) {
      TXErrorTrap& trap = **t;
      if (trap.display_ != display || event->serial < trap.firstSerial_) continue;
      if (trap.code_ == 0) {
        trap.code_ = event->error_code;
        trap.request_ = event->request_code;
        trap.minor_ = event->minor_code;
      }
      return 0;
    }
    forward = replaced;
  }
  return forward ? forward(display, event) : 0;
}

TXErrorTrap::TXErrorTrap(Display* display) : display_(display), firstSerial_(NextRequest(display)) {
  const std::lock_guard lock(trapsMutex);
  if (traps.empty()) replaced = XSetErrorHandler(TrapXError);
  traps.push_back(this);
}

TXErrorTrap::~TXErrorTrap() {
  XSync(display_, False);
  const std::lock_guard lock(trapsMutex);
  traps.erase(std::find(traps.begin(), traps.end(), this));
  if (!traps.empty()) return;
  // A handler installed meanwhile by someone else stays.
  const XErrorHandler current = XSetErrorHandler(replaced);
  if (current != TrapXError) XSetErrorHandler(current);
}

std::string TXErrorTrap::Check() {
  XSync(display_, False);
  int code = 0, request = 0, minor = 0;
  {
    const std::lock_guard lock(trapsMutex);
    code = code_;
    request = request_;
    minor = minor_;
  }
  if (code == 0) return {};
  char text[160] = "";
  XGetErrorText(display_, code, text, sizeof text);
  return "X error " + std::string(text) + " of request " + std::to_string(request) + "." +
         std::to_string(minor);
}

}  // namespace kavrino
