/*
 * Allocates, shares and frees the reference-counted blocks behind text fields. Header, characters
 * and terminator share one block, so "abc" takes 16 + 3 + 1 = 20 bytes; copies raise the count and
 * Release drops it.
 */
#include "model/text.h"

#include <cstring>
#include <new>

namespace kavrino {

Text::Text(std::string_view s) {
  if (s.empty()) return;
  void* block = ::operator new(sizeof(Header) + s.size() + 1);
  auto* head = new (block) Header{{1}, std::int64_t(s.size())};
  chars_ = reinterpret_cast<char*>(head + 1);
  std::memcpy(chars_, s.data(), s.size());
  chars_[s.size()] = '\0';
}

Text::Text(const Text& other) noexcept : chars_(other.chars_) {
  if (chars_) Head()->RefCount.fetch_add(1, std::memory_order_relaxed);
}

Text& Text::operator=(const Text& other) noexcept {
  Text copy(other);
  std::swap(chars_, copy.chars_);
  return *this;
}

Text& Text::operator=(Text&& other) noexcept {
  if (this != &other) {
    Release();
    chars_ = other.chars_;
    other.chars_ = nullptr;
  }
  return *this;
}

std::int64_t Text::RefCount() const noexcept {
  return chars_ ? Head()->RefCount.load(std::memory_order_relaxed) : 0;
}

void Text::Release() noexcept {
  if (!chars_) return;
  Header* head = Head();
  chars_ = nullptr;
  // fetch_sub returns the count before the drop, so 1 means the last holder. Acquire-release
  // ordering makes the other holders' earlier accesses happen before the block is freed.
  if (head->RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    head->~Header();
    ::operator delete(head);
  }
}

}  // namespace kavrino
