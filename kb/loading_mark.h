#pragma once

#include <atomic>

namespace kavrino {

/// Holds a loading flag set for the life of a loading step and clears it on every way out.
class TLoadingMark {
 public:
  explicit TLoadingMark(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  ~TLoadingMark() { flag_ = false; }
  TLoadingMark(const TLoadingMark&) = delete;
  TLoadingMark& operator=(const TLoadingMark&) = delete;

 private:
  std::atomic<bool>& flag_;
};

}  // namespace kavrino
