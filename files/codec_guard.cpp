/*
 * Holds back an exception thrown inside a codec's callback until it can be rethrown outside.
 */
#include "files/codec_guard.h"

#include "files/picture.h"

namespace kavrino {

bool TCodecGuard::Write(const void* data, std::size_t length) noexcept {
  try {
    stream_.WriteBuffer(data, length);
    return true;
  } catch (...) {
    failure_ = std::current_exception();
    return false;
  }
}

void TCodecGuard::Throw() const {
  // The stream's failure takes precedence over the codec's message.
  if (failure_) std::rethrow_exception(failure_);
  throw EImageError(codec_ + ": " + message_);
}

}  // namespace kavrino
