#pragma once

// The web service's binary message format: one tree of nodes written depth first, every
// multi-byte number big-endian.
//
//   node    = type:i32 name value
//   name    = length:i32 bytes            (no terminator)
//   value by type:
//     1 u8, 2 i8, 3 u16, 4 i16, 5 u32, 6 i32, 7 u64, 8 i64, 12 enumeration (i64)
//     9 Boolean: one byte, 0 false, any other value true
//     10 character (1 byte), 11 wide character (2 bytes)
//     13 single (4 bytes), 14 double (8 bytes), 15 extended (10 bytes), 16 currency (8 bytes)
//     17 byte string: length:i32 bytes
//     18, 19 wide strings: count:i32, then count two-byte characters
//     30 object: nil:u8; when nil is 0: count:i32, count child nodes, inner:u8, and when
//        inner is not 0 one more node (the inner value)
//     31 array: count:i32, count item nodes
//
// The reader trusts nothing: every length and count is checked against the bytes left
// (a node takes at least 9 bytes), nesting is limited, and a message must end exactly
// where its top node ends. Any violation throws TWsFormatError.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kavrino {

enum class TWsType : std::int32_t {
  UInt8 = 1,
  Int8 = 2,
  UInt16 = 3,
  Int16 = 4,
  UInt32 = 5,
  Int32 = 6,
  UInt64 = 7,
  Int64 = 8,
  Boolean = 9,
  Char = 10,
  WideChar = 11,
  Enumeration = 12,
  Single = 13,
  Double = 14,
  Extended = 15,
  Currency = 16,
  String = 17,
  WideString = 18,
  UnicodeString = 19,
  Object = 30,
  Array = 31,
};

/// Writes one message. Child counts of objects and arrays are filled in when they end.
class TWsWriter {
 public:
  void Int8(std::string_view name, std::int8_t value);
  void Int16(std::string_view name, std::int16_t value);
  void Int32(std::string_view name, std::int32_t value);
  void Int64(std::string_view name, std::int64_t value);
  void Boolean(std::string_view name, bool value);
  void Double(std::string_view name, double value);
  void String(std::string_view name, std::string_view value);
  /// Opens a (non-nil) object node; its children follow until EndObject.
  void BeginObject(std::string_view name);
  /// Closes the innermost object, without an inner value.
  void EndObject();
  void BeginArray(std::string_view name);
  void EndArray();
  /// The message; every object and array must have been closed.
  std::vector<std::uint8_t> Take();

 private:
  void Header(TWsType type, std::string_view name);
  void Put(std::uint64_t value, int bytes);
  void OpenCount();
  void CloseCount();

  struct TOpen {
    std::size_t CountAt;
    std::int32_t Count;
  };
  std::vector<std::uint8_t> bytes_;
  std::vector<TOpen> open_;
};

/// Reads one message node by node.
class TWsReader {
 public:
  /// Objects and arrays may nest this deep.
  static constexpr int kMaxDepth = 64;

  explicit TWsReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  struct THeader {
    TWsType Type;
    std::string_view Name;  ///< points into the message
  };
  /// The type and name of the next node.
  THeader Header();

  /// The value of an integer node (types 1 to 8 and 12).
  std::int64_t Integer(TWsType type);
  /// The value of a Boolean node.
  bool Boolean();
  /// The value of a single or double node.
  double Real(TWsType type);
  /// The bytes of a byte-string node; they point into the message.
  std::string_view String();
  /// Starts an object's value: its child count, or nothing for a nil object.
  std::optional<std::int32_t> BeginObject();
  /// Ends a non-nil object after its children, passing over an inner value.
  void EndObject();
  /// Starts an array's value: its item count.
  std::int32_t BeginArray();
  void EndArray() { --depth_; }
  /// Passes over the value of a node of the given type.
  void Skip(TWsType type);

  /// Throws TWsFormatError when bytes are left after the message.
  void ExpectEnd() const;
  /// Throws TWsFormatError naming the byte offset reached.
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  std::uint64_t Take(int bytes);
  std::span<const std::uint8_t> TakeBytes(std::size_t n);
  std::int32_t Count(std::size_t bytesPerItem);
  void Enter();

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace kavrino
