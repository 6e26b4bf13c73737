/*
 * Writes and reads the service's tree of typed nodes. The writer appends to one byte vector and
 * keeps a stack of open containers: Header adds one to the innermost count, and closing the
 * container writes that count over its placeholder. The reader moves at_ forward through a span it
 * does not own, so the message must outlive the reader and the names and strings taken from it.
 * After each Header the caller must read or skip exactly that node's value, since only the
 * position tells where the next node starts.
 */
#include "kb/ws_binary.h"

#include <bit>
#include <cassert>
#include <limits>
#include <string>

#include "kb/ws_errors.h"

namespace kavrino {

namespace {

// Type code, name length and the smallest value (a one-byte scalar or a nil flag).
constexpr std::size_t kMinNodeBytes = 4 + 4 + 1;

}  // namespace

// Writes the lowest bytes of value, most significant first: 258 in two bytes gives 1 (shift 8),
// then 2 (shift 0).
void TWsWriter::Put(std::uint64_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
    bytes_.push_back(std::uint8_t(value >> shift));
}

void TWsWriter::Header(TWsType type, std::string_view name) {
  // Counts this node as a child of the innermost open container; the top node has none.
  // BeginObject and BeginArray call Header before OpenCount, so a container is counted in its
  // parent and not in itself.
  if (!open_.empty()) ++open_.back().Count;
  Put(std::uint32_t(type), 4);
  Put(std::uint32_t(name.size()), 4);
  bytes_.insert(bytes_.end(), name.begin(), name.end());
}

void TWsWriter::Int8(std::string_view name, std::int8_t value) {
  Header(TWsType::Int8, name);
  Put(std::uint8_t(value), 1);
}

void TWsWriter::Int16(std::string_view name, std::int16_t value) {
  Header(TWsType::Int16, name);
  Put(std::uint16_t(value), 2);
}

void TWsWriter::Int32(std::string_view name, std::int32_t value) {
  Header(TWsType::Int32, name);
  Put(std::uint32_t(value), 4);
}

void TWsWriter::Int64(std::string_view name, std::int64_t value) {
  Header(TWsType::Int64, name);
  Put(std::uint64_t(value), 8);
}

void TWsWriter::Boolean(std::string_view name, bool value) {
  Header(TWsType::Boolean, name);
  Put(value ? 1 : 0, 1);
}

void TWsWriter::Double(std::string_view name, double value) {
  Header(TWsType::Double, name);
  Put(std::bit_cast<std::uint64_t>(value), 8);
}

void TWsWriter::String(std::string_view name, std::string_view value) {
  Header(TWsType::String, name);
  Put(std::uint32_t(value.size()), 4);
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void TWsWriter::OpenCount() {
  // Keeps an offset, not a pointer, because bytes_ may move in memory as it grows.
  open_.push_back({bytes_.size(), 0});
  Put(0, 4);
}

void TWsWriter::CloseCount() {
  assert(!open_.empty() && "EndObject or EndArray without a Begin");
  const TOpen o = open_.back();
  open_.pop_back();
  // Overwrites the four placeholder bytes, highest first: a count of 3 becomes 0, 0, 0, 3.
  for (int i = 0; i < 4; ++i)
    bytes_[o.CountAt + std::size_t(i)] = std::uint8_t(std::uint32_t(o.Count) >> (24 - 8 * i));
}

void TWsWriter::BeginObject(std::string_view name) {
  Header(TWsType::Object, name);
  // The nil flag, which comes before the count; objects from this writer are never nil.
  Put(0, 1);
  OpenCount();
}

void TWsWriter::EndObject() {
  CloseCount();
  // The flag for "no inner value". It follows the last child and is not part of the count.
  Put(0, 1);
}

void TWsWriter::BeginArray(std::string_view name) {
  Header(TWsType::Array, name);
  OpenCount();
}

void TWsWriter::EndArray() {
  CloseCount();
}

std::vector<std::uint8_t> TWsWriter::Take() {
  assert(open_.empty() && "an object or array is still open");
  // Moves the buffer out, so one writer makes one message.
  return std::move(bytes_);
}

void TWsReader::Fail(std::string_view what) const {
  throw TWsFormatError("The service's message is malformed: " + std::string(what) + " at byte " +
                       std::to_string(at_));
}

std::span<const std::uint8_t> TWsReader::TakeBytes(std::size_t n) {
  // at_ never passes the size, so this subtraction cannot wrap, while at_ + n could for a huge n.
  if (n > bytes_.size() - at_) Fail("the message ends early");
  const auto taken = bytes_.subspan(at_, n);
  at_ += n;
  return taken;
}

std::uint64_t TWsReader::Take(int bytes) {
  std::uint64_t value = 0;
  for (const std::uint8_t b : TakeBytes(std::size_t(bytes)))
    value = value << 8 | b;
  return value;
}

std::int32_t TWsReader::Count(std::size_t bytesPerItem) {
  const std::int32_t count = std::int32_t(std::uint32_t(Take(4)));
  // at_ is already past the count itself. Dividing the bytes left avoids an overflow that
  // multiplying could cause: with 20 bytes left and 9 per item, 2 passes and 3 fails. Loops over
  // the count are thereby bounded by the message size.
  if (count < 0 || std::size_t(count) > (bytes_.size() - at_) / bytesPerItem)
    Fail("a count of " + std::to_string(count) + " exceeds the bytes left");
  return count;
}

void TWsReader::Enter() {
  // The 64th level still passes and the 65th fails, which bounds the recursion of Skip and of
  // callers that read nested values.
  if (++depth_ > kMaxDepth) Fail("objects nest too deep");
}

TWsReader::THeader TWsReader::Header() {
  const auto type = TWsType(std::int32_t(std::uint32_t(Take(4))));
  const std::int32_t length = Count(1);
  const auto name = TakeBytes(std::size_t(length));
  return {type, {reinterpret_cast<const char*>(name.data()), name.size()}};
}

std::int64_t TWsReader::Integer(TWsType type) {
  switch (type) {
    case TWsType::UInt8:
      return std::int64_t(Take(1));
    case TWsType::Int8:
      // The narrow cast brings the sign back: byte 255 becomes -1. The unsigned cases go straight
      // to 64 bits and stay positive.
      return std::int8_t(Take(1));
    case TWsType::UInt16:
      return std::int64_t(Take(2));
    case TWsType::Int16:
      return std::int16_t(Take(2));
    case TWsType::UInt32:
      return std::int64_t(Take(4));
    case TWsType::Int32:
      return std::int32_t(Take(4));
    case TWsType::UInt64: {
      const std::uint64_t value = Take(8);
      // The result is signed, so the upper half of the unsigned range has no value to return.
      if (value > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        Fail("an unsigned value is too large");
      return std::int64_t(value);
    }
    case TWsType::Int64:
    case TWsType::Enumeration:
      return std::int64_t(Take(8));
    default:
      Fail("a number was expected");
  }
}

bool TWsReader::Boolean() {
  return Take(1) != 0;
}

double TWsReader::Real(TWsType type) {
  if (type == TWsType::Single) return std::bit_cast<float>(std::uint32_t(Take(4)));
  if (type == TWsType::Double) return std::bit_cast<double>(Take(8));
  Fail("a real number was expected");
}

std::string_view TWsReader::String() {
  const auto bytes = TakeBytes(std::size_t(Count(1)));
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::int32_t> TWsReader::BeginObject() {
  // A nil object ends with this flag and does not raise depth_, so EndObject must not be called
  // for it.
  if (Boolean()) return std::nullopt;
  Enter();
  return Count(kMinNodeBytes);
}

void TWsReader::EndObject() {
  // The inner value is a full node with its own header and is not in the child count; it is
  // skipped before the depth drops.
  if (Boolean()) Skip(Header().Type);
  --depth_;
}

std::int32_t TWsReader::BeginArray() {
  Enter();
  return Count(kMinNodeBytes);
}

// Uses up exactly the value's bytes, going into containers child by child since their size is not
// stored. An unknown type has no known length, so it must fail.
void TWsReader::Skip(TWsType type) {
  switch (type) {
    case TWsType::UInt8:
    case TWsType::Int8:
    case TWsType::Boolean:
    case TWsType::Char:
      TakeBytes(1);
      return;
    case TWsType::UInt16:
    case TWsType::Int16:
    case TWsType::WideChar:
      TakeBytes(2);
      return;
    case TWsType::UInt32:
    case TWsType::Int32:
    case TWsType::Single:
      TakeBytes(4);
      return;
    case TWsType::UInt64:
    case TWsType::Int64:
    case TWsType::Enumeration:
    case TWsType::Double:
    case TWsType::Currency:
      TakeBytes(8);
      return;
    case TWsType::Extended:
      TakeBytes(10);
      return;
    case TWsType::String:
      String();
      return;
    case TWsType::WideString:
    case TWsType::UnicodeString:
      // Count(2) has checked that this many two-byte characters fit in the bytes left, so the
      // product cannot overflow.
      TakeBytes(2 * std::size_t(Count(2)));
      return;
    case TWsType::Object:
      if (const auto children = BeginObject()) {
        for (std::int32_t i = 0; i < *children; ++i)
          Skip(Header().Type);
        EndObject();
      }
      return;
    case TWsType::Array: {
      const std::int32_t items = BeginArray();
      for (std::int32_t i = 0; i < items; ++i)
        Skip(Header().Type);
      EndArray();
      return;
    }
  }
  Fail("unknown node type " + std::to_string(std::int32_t(type)));
}

void TWsReader::ExpectEnd() const {
  if (at_ != bytes_.size()) Fail("bytes follow the end of the message");
}

}  // namespace kavrino
