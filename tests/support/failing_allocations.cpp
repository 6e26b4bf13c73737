#include "tests/support/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t failFrom = 0;  // 0: no allocation fails

void* Allocate(std::size_t size) noexcept {
  if (failFrom != 0 && size >= failFrom) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

namespace kavrino::testing {

FailingAllocations::FailingAllocations(std::size_t from) : previous_(failFrom) {
  failFrom = from;
}

FailingAllocations::~FailingAllocations() {
  failFrom = previous_;
}

}  // namespace kavrino::testing

// The plain and the nothrow forms are replaced together, so that each pairs with the delete
// below; the array and aligned forms keep the runtime's own pairs.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
