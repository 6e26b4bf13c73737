#pragma once

#include <cstddef>

namespace kavrino::testing {

/// Memory running out, on demand: while one lives, every plain operator new on the thread that
/// made it for at least `from` bytes throws std::bad_alloc. Other threads allocate as usual.
/// The test program that links failing_allocations.cpp gets its global operator new replaced
/// (backed by malloc), so keep such tests in programs of their own.
class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t from);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

 private:
  std::size_t previous_;
};

}  // namespace kavrino::testing
