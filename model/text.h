#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavrino {

/// An immutable byte string held by one pointer, in the form plug-ins read inside records:
/// the pointer addresses the first character, the characters end with a zero byte, the
/// 8 bytes before them hold the length and the 8 before those a reference count. The empty
/// text is a null pointer. Copies share the characters.
class Text {
 public:
  Text() noexcept = default;
  Text(std::string_view s);                           // NOLINT: converts like std::string
  Text(const char* s) : Text(std::string_view(s)) {}  // NOLINT
  Text(const Text& other) noexcept;
  Text(Text&& other) noexcept : chars_(other.chars_) { other.chars_ = nullptr; }
  Text& operator=(const Text& other) noexcept;
  Text& operator=(Text&& other) noexcept;
  ~Text() { Release(); }

  std::size_t size() const noexcept { return chars_ ? std::size_t(Head()->Length) : 0; }
  bool empty() const noexcept { return chars_ == nullptr; }
  /// Zero-terminated characters; "" for the empty text.
  const char* c_str() const noexcept { return chars_ ? chars_ : ""; }
  /// The raw field value: nil for the empty text.
  const char* data() const noexcept { return chars_; }
  std::string_view view() const noexcept { return {c_str(), size()}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }  // NOLINT

  /// Reference count in front of the characters; 0 for the empty text.
  std::int64_t RefCount() const noexcept;

  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }

 private:
  struct Header {
    std::atomic<std::int64_t> RefCount;
    std::int64_t Length;
  };
  static_assert(sizeof(Header) == 16);

  Header* Head() const noexcept { return reinterpret_cast<Header*>(chars_) - 1; }
  void Release() noexcept;

  char* chars_ = nullptr;
};

static_assert(sizeof(Text) == 8, "a text field is one pointer");

}  // namespace kavrino
