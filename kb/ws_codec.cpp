/*
 * Puts the common frame around messages and takes it off again. WriteMessage opens four nested
 * objects around what body writes; ReadMessage goes down the same levels with nested ReadChildren
 * calls, gives the operation's nodes to the caller's callback and turns a fault into an exception.
 * Each callback must use up its node's value, or the next header is read from the wrong byte.
 */
#include "kb/ws_codec.h"

namespace kavrino {

namespace {

using THeader = TWsReader::THeader;

// Reads the children of the object node h, handing each to child, which reads or skips it.
template <class Child>
void ReadChildren(TWsReader& r, const THeader& h, Child child) {
  // Both checks throw, so children holds a count when the loop reads it.
  if (h.Type != TWsType::Object) FailField(r, h, "is not an object");
  const auto children = r.BeginObject();
  if (!children) FailField(r, h, "is nil");
  for (std::int32_t i = 0; i < *children; ++i)
    child(r.Header(), i);
  r.EndObject();
}

// Takes the two strings in any order; one that is absent stays empty.
[[noreturn]] void ThrowFault(TWsReader& r, const THeader& fault) {
  std::string code, text;
  ReadChildren(r, fault, [&](const THeader& h, std::int32_t) {
    if (h.Name == "faultcode")
      ReadValue(r, h, code);
    else if (h.Name == "faultstring")
      ReadValue(r, h, text);
    else
      r.Skip(h.Type);
  });
  throw TWsFault(code, text);
}

}  // namespace

std::vector<std::uint8_t> WriteMessage(std::string_view operation,
                                       const std::function<void(TWsWriter&)>& body) {
  TWsWriter w;
  w.BeginObject("ROOT");
  w.BeginObject("Body");
  w.BeginObject(kWsServiceName);
  w.BeginObject(operation);
  body(w);
  w.EndObject();
  w.EndObject();
  w.EndObject();
  w.EndObject();
  return w.Take();
}

std::string ReadMessage(std::span<const std::uint8_t> message,
                        const std::function<void(TWsReader&, const THeader&)>& node,
                        std::string_view expected) {
  TWsReader r(message);
  const THeader root = r.Header();
  if (root.Name != "ROOT") r.Fail("the message does not start with ROOT");
  bool body = false, service = false, operation = false;
  std::string name;
  ReadChildren(r, root, [&](const THeader& b, std::int32_t) {
    // The first "Body" is read and later ones are skipped, so the operation's nodes are delivered
    // at most once. The service and operation levels do the same.
    if (body || b.Name != "Body") return r.Skip(b.Type);
    body = true;
    ReadChildren(r, b, [&](const THeader& s, std::int32_t i) {
      // A "Fault" counts only as the first child; later in the body it is skipped like any unknown
      // node.
      if (i == 0 && s.Name == "Fault") ThrowFault(r, s);
      if (service || s.Name != kWsServiceName) return r.Skip(s.Type);
      service = true;
      ReadChildren(r, s, [&](const THeader& o, std::int32_t) {
        if (operation || o.Type != TWsType::Object) return r.Skip(o.Type);
        operation = true;
        name = o.Name;
        // Compared before the children are read, so node never sees another operation's data. An
        // empty expected accepts any name.
        if (!expected.empty() && name != expected)
          throw TWsFormatError("The service answered " + name + " instead of " +
                               std::string(expected));
        ReadChildren(r, o, [&](const THeader& n, std::int32_t) { node(r, n); });
      });
    });
  });
  r.ExpectEnd();
  // Reached when the body, the service object or the operation is absent, as all of these are
  // skipped silently above.
  if (!operation) r.Fail("the message names no operation of " + std::string(kWsServiceName));
  return name;
}

}  // namespace kavrino
