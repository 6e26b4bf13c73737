#pragma once

#include <cstddef>
#include <new>

#include "model/record_pool.h"

namespace kavrino {

/// An allocator for large arrays: from 256 KiB on, memory comes in whole huge pages that the
/// kernel is asked to back as such, so filling a fresh array costs a few page faults instead
/// of one per 4 KiB (each fault is expensive on virtual machines). Smaller arrays come from
/// the ordinary heap.
template <class T>
class THugePageAllocator {
 public:
  using value_type = T;

  THugePageAllocator() noexcept = default;
  template <class U>
  THugePageAllocator(const THugePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLarge) return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
    void* block = ::operator new(RoundUp(bytes), std::align_val_t(kHugePage));
    AdviseHugePages(block, RoundUp(bytes));
    return static_cast<T*>(block);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    ::operator delete(p, std::align_val_t(bytes < kLarge ? alignof(T) : kHugePage));
  }

  template <class U>
  bool operator==(const THugePageAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static constexpr std::size_t kHugePage = std::size_t(1) << 21;
  static constexpr std::size_t kLarge = std::size_t(1) << 18;
  static std::size_t RoundUp(std::size_t bytes) {
    return (bytes + kHugePage - 1) & ~(kHugePage - 1);
  }
};

}  // namespace kavrino
