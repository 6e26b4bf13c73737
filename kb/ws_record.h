#pragma once

// How a message type describes itself to the codec: a record lists its fields, in the order
// they are written, with a static Fields(); an array type carries the name its items are
// written under.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace kavrino {

/// A text usable as a template argument.
template <std::size_t N>
struct TWsName {
  char Text[N];
  constexpr TWsName(const char (&text)[N]) { std::copy_n(text, N, Text); }
  constexpr std::string_view View() const { return {Text, N - 1}; }
};

/// An array message type: a vector whose items are written under ItemName.
template <class T, TWsName ItemName>
struct TWsArray : std::vector<T> {
  using std::vector<T>::vector;
  static constexpr std::string_view kItemName = ItemName.View();
};

/// Whether a scalar field is written when it holds its default (0, false, empty).
enum class TWsSend { WhenSet, Always };

/// One field of a record: its wire name and member. Scalar fields follow Send; record and
/// array fields are always written.
template <class R, class M>
struct TWsField {
  std::string_view Name;
  M R::*Member;
  TWsSend Send = TWsSend::WhenSet;
};
template <class R, class M>
TWsField(std::string_view, M R::*, TWsSend = TWsSend::WhenSet) -> TWsField<R, M>;

template <class T>
concept WsRecord = requires {
  T::Fields();
};
template <class T>
concept WsArray = requires {
  T::kItemName;
};

}  // namespace kavrino
