#pragma once

#include <cstdint>

namespace kavrino {

/// A framebuffer object in the current context with a width x height RGBA texture as colour
/// attachment 0 and a 24-bit depth renderbuffer, bound for drawing and reading while it lives,
/// with the viewport on it. Deleted with the context current that made it.
class TFramebuffer {
 public:
  TFramebuffer(std::int32_t width, std::int32_t height);
  /// Detaches and deletes its objects and draws to and reads from the back buffer again.
  ~TFramebuffer();
  TFramebuffer(const TFramebuffer&) = delete;
  TFramebuffer& operator=(const TFramebuffer&) = delete;

  /// The framebuffer status; GL_FRAMEBUFFER_COMPLETE (0x8CD5) when it can be drawn into.
  std::uint32_t Status() const;

 private:
  std::uint32_t texture_ = 0;
  std::uint32_t depth_ = 0;
  std::uint32_t framebuffer_ = 0;
};

}  // namespace kavrino
