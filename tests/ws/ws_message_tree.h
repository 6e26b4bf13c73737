#pragma once

// What a test needs to look into a message: its tree of node names and types, and a byte
// builder for messages the writer would never write.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kb/ws_binary.h"

namespace kavrino::ws_test {

/// One node: its type and name, and the nodes of an object or array.
struct TNode {
  TWsType Type{};
  std::string Name;
  std::vector<TNode> Children;

  /// Names of the children in order.
  std::vector<std::string> Names() const;
  /// The first child with that name; throws std::out_of_range when there is none.
  const TNode& operator[](std::string_view name) const;
};

/// The tree of a whole message; throws TWsFormatError like the codec.
TNode ParseTree(std::span<const std::uint8_t> message);

/// Big-endian bytes for hand-made messages.
class TRawMessage {
 public:
  TRawMessage& Int32(std::int32_t v);
  TRawMessage& Byte(std::uint8_t v);
  TRawMessage& Bytes(std::string_view v);
  /// A node header: type code and name.
  TRawMessage& Node(TWsType type, std::string_view name);
  /// A non-nil object header with its child count.
  TRawMessage& Object(std::string_view name, std::int32_t children);
  const std::vector<std::uint8_t>& Message() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace kavrino::ws_test
