/*
 * Turns a message into a tree of names and types, and builds messages byte by byte. ParseTree
 * walks the nodes recursively with the codec's own reader, while TRawMessage appends whatever it
 * is told, without checking counts or lengths, so that broken messages can be made.
 */
#include "ws_message_tree.h"

#include <stdexcept>

namespace kavrino::ws_test {

namespace {

TNode ReadNode(TWsReader& r) {
  const TWsReader::THeader h = r.Header();
  TNode node{h.Type, std::string(h.Name), {}};
  if (h.Type == TWsType::Object) {
    // A nil object yields no child count and has no end to read, so it becomes a node without
    // children.
    if (const auto children = r.BeginObject()) {
      for (std::int32_t i = 0; i < *children; ++i)
        node.Children.push_back(ReadNode(r));
      r.EndObject();
    }
  } else if (h.Type == TWsType::Array) {
    const std::int32_t items = r.BeginArray();
    for (std::int32_t i = 0; i < items; ++i)
      node.Children.push_back(ReadNode(r));
    r.EndArray();
  } else {
    // The value is dropped, but its bytes must be consumed or the next header would be read from
    // the wrong place.
    r.Skip(h.Type);
  }
  return node;
}

}  // namespace

std::vector<std::string> TNode::Names() const {
  std::vector<std::string> names;
  for (const TNode& child : Children)
    names.push_back(child.Name);
  return names;
}

const TNode& TNode::operator[](std::string_view name) const {
  for (const TNode& child : Children)
    if (child.Name == name) return child;
  throw std::out_of_range("no node " + std::string(name) + " in " + Name);
}

TNode ParseTree(std::span<const std::uint8_t> message) {
  TWsReader r(message);
  TNode root = ReadNode(r);
  r.ExpectEnd();
  return root;
}

TRawMessage& TRawMessage::Int32(std::int32_t v) {
  // Highest byte first: 0x01020304 gives 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes_.push_back(std::uint8_t(std::uint32_t(v) >> shift));
  return *this;
}

TRawMessage& TRawMessage::Byte(std::uint8_t v) {
  bytes_.push_back(v);
  return *this;
}

TRawMessage& TRawMessage::Bytes(std::string_view v) {
  bytes_.insert(bytes_.end(), v.begin(), v.end());
  return *this;
}

TRawMessage& TRawMessage::Node(TWsType type, std::string_view name) {
  return Int32(std::int32_t(type)).Int32(std::int32_t(name.size())).Bytes(name);
}

TRawMessage& TRawMessage::Object(std::string_view name, std::int32_t children) {
  return Node(TWsType::Object, name).Byte(0).Int32(children);
}

}  // namespace kavrino::ws_test
