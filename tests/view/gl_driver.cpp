#include "tests/view/gl_driver.h"

#include <memory>
#include <string>

#include "view/glx_offscreen.h"

namespace kavrino {

namespace {
// Reachable to the end, so never reported as a leak.
TGlxOffscreen* kept = nullptr;
}  // namespace

void KeepOpenGLDriverLoaded() {
  if (kept) return;
  std::string error;
  kept = TGlxOffscreen::Create(error).release();
}

}  // namespace kavrino
