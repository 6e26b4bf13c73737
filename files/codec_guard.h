#pragma once

#include <csetjmp>
#include <cstddef>
#include <exception>
#include <string>

#include "files/stream.h"

namespace kavrino {

/// Runs the steps of a C image codec that reports errors by a long jump out of its own frames,
/// and turns what went wrong into an exception once the jump has landed: the codec's message,
/// or what the stream threw inside the codec's write callback. No C++ exception crosses the
/// codec's frames.
class TCodecGuard {
 public:
  TCodecGuard(std::string codec, TStream& stream) : codec_(std::move(codec)), stream_(stream) {}

  /// Runs step with target as the codec's jump target; throws the stream's exception or
  /// EImageError "<codec>: <message>" when the codec jumped there. Only trivially destructible
  /// objects may live in step's own frames while the codec runs.
  template <class Step>
  void Run(std::jmp_buf& target, const Step& step) {
    if (!Enter(target, step)) Throw();
  }

  /// For the codec's error callback, before it jumps.
  void SetMessage(const char* message) { message_ = message; }
  /// For the codec's write callback: writes into the stream; false, keeping the exception,
  /// when the stream fails.
  bool Write(const void* data, std::size_t length) noexcept;

 private:
  template <class Step>
  static bool Enter(std::jmp_buf& target, const Step& step) {
    if (setjmp(target)) return false;
    step();
    return true;
  }
  [[noreturn]] void Throw() const;

  std::string codec_;
  TStream& stream_;
  std::string message_;
  std::exception_ptr failure_;
};

}  // namespace kavrino
