#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace kavrino {

/// A growable array held by one pointer, in the form plug-ins read inside records: the pointer
/// addresses the first element and is null when the array is empty; the 8 bytes before it hold
/// the index of the last element and the 8 before those a reference count. Arrays are never
/// shared here, so the count stays 1; a copy copies the elements. A private capacity word sits
/// in front of the count so that appending is amortised constant time.
template <class T>
class DynArray {
  static_assert(alignof(T) <= 8, "elements must fit the 8-byte header alignment");
  static_assert(std::is_nothrow_move_constructible_v<T>);

 public:
  DynArray() noexcept = default;
  explicit DynArray(std::size_t n) { resize(n); }
  DynArray(std::initializer_list<T> items) {
    Reserve(items.size());
    for (const T& item : items)
      push_back(item);
  }
  DynArray(const DynArray& other) {
    Reserve(other.size());
    for (const T& item : other)
      push_back(item);
  }
  DynArray(DynArray&& other) noexcept : items_(std::exchange(other.items_, nullptr)) {}
  DynArray& operator=(const DynArray& other) {
    if (this != &other) *this = DynArray(other);
    return *this;
  }
  DynArray& operator=(DynArray&& other) noexcept {
    if (this != &other) {
      clear();
      items_ = std::exchange(other.items_, nullptr);
    }
    return *this;
  }
  ~DynArray() { clear(); }

  std::size_t size() const noexcept { return items_ ? std::size_t(Head()->High + 1) : 0; }
  bool empty() const noexcept { return items_ == nullptr; }
  /// The raw field value: nil when empty.
  T* data() noexcept { return items_; }
  const T* data() const noexcept { return items_; }
  T& operator[](std::size_t i) noexcept { return items_[i]; }
  const T& operator[](std::size_t i) const noexcept { return items_[i]; }
  T* begin() noexcept { return items_; }
  T* end() noexcept { return items_ + size(); }
  const T* begin() const noexcept { return items_; }
  const T* end() const noexcept { return items_ + size(); }
  T& back() noexcept { return items_[size() - 1]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    const std::size_t n = size();
    if (n == Capacity()) Reserve(std::max<std::size_t>(4, 2 * n));
    T* slot = new (items_ + n) T(std::forward<Args>(args)...);
    Head()->High = std::int64_t(n);
    return *slot;
  }
  void push_back(const T& item) { emplace_back(item); }
  void push_back(T&& item) { emplace_back(std::move(item)); }

  /// Removes the last element; the array becomes null when that was the only one.
  void pop_back() noexcept {
    assert(items_);
    const std::size_t n = size();
    if (n == 1) {
      clear();
      return;
    }
    items_[n - 1].~T();
    Head()->High = std::int64_t(n) - 2;
  }

  /// New elements are value-initialised; resizing to 0 frees the block.
  void resize(std::size_t n) {
    if (n == 0) {
      clear();
      return;
    }
    if (n > Capacity()) Reserve(n);
    const std::size_t old = size();
    for (std::size_t i = n; i < old; ++i)
      items_[i].~T();
    for (std::size_t i = old; i < n; ++i)
      new (items_ + i) T();
    Head()->High = std::int64_t(n) - 1;
  }

  void clear() noexcept {
    if (!items_) return;
    std::destroy(begin(), end());
    Header* head = Head();
    items_ = nullptr;
    head->~Header();
    ::operator delete(head);
  }

  /// Reference count in front of the elements; 0 when empty.
  std::int64_t RefCount() const noexcept { return items_ ? Head()->RefCount : 0; }

 private:
  struct Header {
    std::int64_t Capacity;
    std::int64_t RefCount;
    std::int64_t High;
  };

  Header* Head() const noexcept { return reinterpret_cast<Header*>(items_) - 1; }
  std::size_t Capacity() const noexcept { return items_ ? std::size_t(Head()->Capacity) : 0; }

  void Reserve(std::size_t capacity) {
    if (capacity <= Capacity() || capacity == 0) return;
    void* block = ::operator new(sizeof(Header) + capacity * sizeof(T));
    auto* head = new (block) Header{std::int64_t(capacity), 1, -1};
    T* fresh = reinterpret_cast<T*>(head + 1);
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
      new (fresh + i) T(std::move(items_[i]));
      items_[i].~T();
    }
    if (items_) {
      head->High = Head()->High;
      Head()->~Header();
      ::operator delete(Head());
    }
    items_ = fresh;
  }

  T* items_ = nullptr;
};

static_assert(sizeof(DynArray<int>) == 8, "an array field is one pointer");

}  // namespace kavrino
