#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "files/number_text.h"

namespace kavrino {

/// Builds a line of a text file piece by piece: texts as they are, integers in decimal,
/// doubles by the "%g" rule, Booleans as "True" and "False". Reused line after line, it
/// allocates only when a line is longer than every earlier one.
class TTextLine {
 public:
  TTextLine& operator<<(std::string_view text) {
    text_.append(text);
    return *this;
  }
  TTextLine& operator<<(const char* text) { return *this << std::string_view(text); }
  TTextLine& operator<<(const std::string& text) { return *this << std::string_view(text); }
  TTextLine& operator<<(double value) {
    AppendG(text_, value);
    return *this;
  }
  template <std::integral T>
  TTextLine& operator<<(T value) {
    if constexpr (std::same_as<T, bool>) {
      text_.append(value ? "True" : "False");
    } else if constexpr (sizeof(T) == 1 && std::signed_integral<T>) {
      AppendInteger(text_, int(value));
    } else {
      AppendInteger(text_, value);
    }
    return *this;
  }

  /// Starts the next line.
  TTextLine& Clear() {
    text_.clear();
    return *this;
  }
  std::string_view View() const { return text_; }

 private:
  std::string text_;
};

}  // namespace kavrino
