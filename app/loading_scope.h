#pragma once

#include <atomic>

namespace kavrino {

/// Sets a state flag (Loading) for a scope and clears it on every way out.
class TLoadingScope {
 public:
  explicit TLoadingScope(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  ~TLoadingScope() { flag_ = false; }
  TLoadingScope(const TLoadingScope&) = delete;
  TLoadingScope& operator=(const TLoadingScope&) = delete;

 private:
  std::atomic<bool>& flag_;
};

}  // namespace kavrino
