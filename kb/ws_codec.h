#pragma once

// Message types to and from the binary format, and the frame every message has:
//   object "ROOT" > object "Body" > object "ZELService" > object <operation> > its nodes
// A request holds one node per argument; an answer the node "result", or, instead of the
// service object, a first child "Fault" of "Body" with the strings "faultcode" and
// "faultstring".
//
// Mapping: 8-, 16-, 32- and 64-bit integers are written as types 2, 4, 6 and 8, Booleans 9,
// doubles 14, strings 17, records 30 (one child per written field) and arrays 31 (items under
// the array type's item name). Records are written in field order and read by name: unknown
// children are passed over, missing ones keep their defaults, and a later duplicate wins.
// Integers are read from any integer type whose value fits; a field of the wrong kind is a
// format error.

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kb/ws_binary.h"
#include "kb/ws_errors.h"
#include "kb/ws_record.h"

namespace kavrino {

/// The service object's name in every message.
inline constexpr std::string_view kWsServiceName = "ZELService";

// --- writing ---

inline void WriteValue(TWsWriter& w, std::string_view name, std::int8_t v) {
  w.Int8(name, v);
}
inline void WriteValue(TWsWriter& w, std::string_view name, std::int16_t v) {
  w.Int16(name, v);
}
inline void WriteValue(TWsWriter& w, std::string_view name, std::int32_t v) {
  w.Int32(name, v);
}
inline void WriteValue(TWsWriter& w, std::string_view name, std::int64_t v) {
  w.Int64(name, v);
}
inline void WriteValue(TWsWriter& w, std::string_view name, bool v) {
  w.Boolean(name, v);
}
inline void WriteValue(TWsWriter& w, std::string_view name, double v) {
  w.Double(name, v);
}
inline void WriteValue(TWsWriter& w, std::string_view name, const std::string& v) {
  w.String(name, v);
}

template <WsRecord R>
void WriteValue(TWsWriter& w, std::string_view name, const R& record);

template <WsArray A>
void WriteValue(TWsWriter& w, std::string_view name, const A& array) {
  w.BeginArray(name);
  for (const auto& item : array)
    WriteValue(w, A::kItemName, item);
  w.EndArray();
}

template <WsRecord R>
void WriteValue(TWsWriter& w, std::string_view name, const R& record) {
  w.BeginObject(name);
  std::apply(
      [&](const auto&... field) {
        const auto write = [&](const auto& f) {
          const auto& value = record.*f.Member;
          using M = std::remove_cvref_t<decltype(value)>;
          if constexpr (!WsRecord<M> && !WsArray<M>)
            if (f.Send == TWsSend::WhenSet && value == M{}) return;
          WriteValue(w, f.Name, value);
        };
        (write(field), ...);
      },
      R::Fields());
  w.EndObject();
}

// --- reading ---

/// Fails the message with "<field name>" followed by what is wrong with it.
[[noreturn]] inline void FailField(const TWsReader& r, const TWsReader::THeader& h,
                                   std::string_view problem) {
  std::string message(1, '"');
  message.append(h.Name).append("\" ").append(problem);
  r.Fail(message);
}

/// Reads the value of the node whose header was just read into out.
template <std::integral T>
void ReadValue(TWsReader& r, const TWsReader::THeader& h, T& out) {
  if constexpr (std::same_as<T, bool>) {
    if (h.Type != TWsType::Boolean) FailField(r, h, "is not a Boolean");
    out = r.Boolean();
  } else {
    const std::int64_t value = r.Integer(h.Type);
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
      FailField(r, h, "is out of range");
    out = T(value);
  }
}
inline void ReadValue(TWsReader& r, const TWsReader::THeader& h, double& out) {
  out = r.Real(h.Type);
}
inline void ReadValue(TWsReader& r, const TWsReader::THeader& h, std::string& out) {
  if (h.Type != TWsType::String) FailField(r, h, "is not a string");
  out = r.String();
}

template <WsRecord R>
void ReadValue(TWsReader& r, const TWsReader::THeader& h, R& out);

template <WsArray A>
void ReadValue(TWsReader& r, const TWsReader::THeader& h, A& out) {
  if (h.Type != TWsType::Array) FailField(r, h, "is not an array");
  out.clear();
  const std::int32_t items = r.BeginArray();
  for (std::int32_t i = 0; i < items; ++i)
    ReadValue(r, r.Header(), out.emplace_back());
  r.EndArray();
}

template <WsRecord R>
void ReadValue(TWsReader& r, const TWsReader::THeader& h, R& out) {
  if (h.Type != TWsType::Object) FailField(r, h, "is not an object");
  out = R{};
  const auto children = r.BeginObject();
  if (!children) return;
  for (std::int32_t i = 0; i < *children; ++i) {
    const TWsReader::THeader child = r.Header();
    const bool known = std::apply(
        [&](const auto&... field) {
          return ((field.Name == child.Name && (ReadValue(r, child, out.*field.Member), true)) ||
                  ...);
        },
        R::Fields());
    if (!known) r.Skip(child.Type);
  }
  r.EndObject();
}

// --- frames ---

/// Builds a message for operation; body writes the operation object's nodes.
std::vector<std::uint8_t> WriteMessage(std::string_view operation,
                                       const std::function<void(TWsWriter&)>& body);

/// Reads a whole message: hands each node of the operation object to node (which reads or
/// skips its value) and returns the operation's name. With an expected operation, a message
/// for another one fails before its nodes are read. Throws TWsFault for a fault message and
/// TWsFormatError for anything malformed.
std::string ReadMessage(std::span<const std::uint8_t> message,
                        const std::function<void(TWsReader&, const TWsReader::THeader&)>& node,
                        std::string_view expected = {});

/// An argument of a request: its wire name and value.
template <class T>
struct TWsArg {
  std::string_view Name;
  const T& Value;
};
template <class T>
TWsArg(std::string_view, const T&) -> TWsArg<T>;

/// A request message; every argument is written, also at its default.
template <class... T>
std::vector<std::uint8_t> EncodeRequest(std::string_view operation, const TWsArg<T>&... args) {
  return WriteMessage(operation,
                      [&](TWsWriter& w) { (WriteValue(w, args.Name, args.Value), ...); });
}

/// The "result" of an answer to operation; its default when the answer has none.
template <class T>
T DecodeAnswer(std::span<const std::uint8_t> message, std::string_view operation) {
  T result{};
  ReadMessage(
      message,
      [&](TWsReader& r, const TWsReader::THeader& h) {
        if (h.Name == "result")
          ReadValue(r, h, result);
        else
          r.Skip(h.Type);
      },
      operation);
  return result;
}

}  // namespace kavrino
