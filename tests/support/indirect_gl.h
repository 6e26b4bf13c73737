#pragma once

#include <cstdlib>

namespace kavrino::testing {

/// While one lives, X connections opened afresh draw through the X server (indirect GLX), as
/// on a remote display. A server without indirect GLX (the test server's default) answers
/// the contexts made on them with X errors. Connections opened before keep drawing directly.
class IndirectGL {
 public:
  IndirectGL() { ::setenv("LIBGL_ALWAYS_INDIRECT", "1", 1); }
  ~IndirectGL() { ::unsetenv("LIBGL_ALWAYS_INDIRECT"); }
  IndirectGL(const IndirectGL&) = delete;
  IndirectGL& operator=(const IndirectGL&) = delete;
};

}  // namespace kavrino::testing
