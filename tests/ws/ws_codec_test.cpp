// The binary message format: exact bytes, round trips of every message type, the default
// rule, item names, reading by name, and messages that break the format.
#include <gtest/gtest.h>

#include <limits>

#include "kb/ws_codec.h"
#include "kb/ws_messages.h"
#include "ws_message_tree.h"

namespace kavrino {
namespace {

using ws_test::ParseTree;
using ws_test::TNode;
using ws_test::TRawMessage;
using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

// Writes the value as a single root node named "v". Hand-made messages in these tests use the same
// root name, so both kinds can go through Decoded.
template <class T>
Bytes Encoded(const T& value) {
  TWsWriter w;
  WriteValue(w, "v", value);
  return w.Take();
}

// Reads the root header first and hands it to ReadValue, which takes the rest of the node. T
// starts value-initialised, so a field the message leaves out shows its default. ExpectEnd turns
// leftover bytes into an error: a reader that consumes too little fails here, even when the value
// it returned looks right.
template <class T>
T Decoded(const Bytes& bytes) {
  TWsReader r(bytes);
  T value{};
  ReadValue(r, r.Header(), value);
  r.ExpectEnd();
  return value;
}

template <class T>
T RoundTrip(const T& value) {
  return Decoded<T>(Encoded(value));
}

// Builds a whole answer message with the graph as its "result" node, the shape DecodeAnswer
// unpacks. The callback runs while the operation's node is open, so whatever it writes becomes a
// child of that node.
Bytes AnswerOf(std::string_view operation, const TWSGraph& graph) {
  return WriteMessage(operation, [&](TWsWriter& w) { WriteValue(w, "result", graph); });
}

// Every scalar here differs from its default, so each one has to appear in the encoded message.
// The default-rule test relies on this to list all fourteen fields in order; a new scalar field
// needs a non-default value here too.
TWSVertex FilledVertex() {
  TWSVertex v;
  v.Sentences = {{"s1", "s2"}, {"11", ""}, true};
  v.Synonyms = {"syn", ""};
  v.DBLinks = {{{"L1", 2}, {"", -3}}, true};
  v.Species = {{501, "Homo sapiens"}};
  v.ComponentId = -7;
  v.ComponentType = std::numeric_limits<std::int32_t>::max();
  // The explicit length 6 keeps the zero byte and what follows it; without it the string would
  // stop after "n". The last byte 0xFF is not valid UTF-8, so names must travel as raw bytes and
  // not as checked or converted text.
  v.Name = std::string("n\0ame\xff", 6);
  v.Interaction_type = 4;
  v.Selected = -128;
  v.Hiden = true;
  v.Marked = true;
  v.Index = 12;
  v.Level = -1;
  v.Connectivity = {{1, 3}, {0, 0}};
  return v;
}

TWSEdge FilledEdge() {
  return {0, 1, "source", "FF8000", -32768, 2.5, 0xF0F0, -1};
}

TEST(WsCodecTest, ScalarsAreBigEndianNodesOfTheirTypeCode) {
  TWsWriter w;
  w.BeginArray("");
  w.Int8("a", -1);
  w.Int16("b", -2);
  w.Int32("c", 0x01020304);
  w.Int64("d", -2);
  w.Boolean("e", true);
  w.Double("f", 1.5);
  w.String("g", "xy");
  w.EndArray();
  // The expected bytes are spelled out by hand, so an error shared by writer and reader cannot
  // hide. The item count 7 follows the array's header directly, without the nil byte an object
  // has, although BeginArray was never told a count. Negative numbers are two's complement: -2 is
  // FF FE in 16 bits and seven FF bytes and FE in 64. The double 1.5 is sign 0, exponent 3FF and a
  // fraction starting with 8, hence 3F F8 and six zero bytes.
  const Bytes expected = TRawMessage()
                             .Node(TWsType::Array, "")
                             .Int32(7)
                             .Node(TWsType::Int8, "a")
                             .Byte(0xFF)
                             .Node(TWsType::Int16, "b")
                             .Bytes("\xFF\xFE")
                             .Node(TWsType::Int32, "c")
                             .Bytes("\x01\x02\x03\x04")
                             .Node(TWsType::Int64, "d")
                             .Bytes("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE")
                             .Node(TWsType::Boolean, "e")
                             .Byte(1)
                             .Node(TWsType::Double, "f")
                             .Bytes(std::string_view("\x3F\xF8\0\0\0\0\0\0", 8))
                             .Node(TWsType::String, "g")
                             .Int32(2)
                             .Bytes("xy")
                             .Message();
  EXPECT_EQ(w.Take(), expected);
}

TEST(WsCodecTest, ARequestIsFramedByRootBodyServiceAndOperation) {
  const std::string user = "u", password = "p";
  const Bytes request =
      EncodeRequest("Authorization", TWsArg{"Username", user}, TWsArg{"Password", password});
  // An object is its header, a nil byte, a child count, the children and then a byte telling
  // whether an inner value follows. The four zero bytes at the end close Authorization,
  // ZELService, Body and ROOT, in that order. The arguments are plain string nodes in the order
  // they were passed.
  const Bytes expected = TRawMessage()
                             .Object("ROOT", 1)
                             .Object("Body", 1)
                             .Object("ZELService", 1)
                             .Object("Authorization", 2)
                             .Node(TWsType::String, "Username")
                             .Int32(1)
                             .Bytes("u")
                             .Node(TWsType::String, "Password")
                             .Int32(1)
                             .Bytes("p")
                             .Bytes(std::string_view("\0\0\0\0", 4))
                             .Message();
  EXPECT_EQ(request, expected);
}

// A round trip only proves that writer and reader agree with each other; the exact bytes are
// pinned by the tests above. Each comparison uses the type's own equality, so a field left out of
// that operator would go unnoticed here.
TEST(WsCodecTest, EveryMessageTypeRoundTripsFilledAndEmpty) {
  // The quote, semicolon and backslash in the ID must come back untouched: the format stores a
  // length and the bytes, so no character needs escaping.
  const TWSQueryStructure query{
      {{"101", "1", "-1"}}, {{"0", "Q'1;x\\", "2"}}, "501", "1,2", "1", "2,3", true};
  const TWSPathQueryStructure path{{{{{"101", "1"}}, {{"1", "UP-P1"}}, "1,2", ""}, {}},
                                   {{"1", "", -1}}};
  const TWSInitData init{
      {{1, "Protein"}}, {{3, "activation"}}, {{2, "DBB", ""}}, {{1, "DBA"}}, -1, ""};
  const TWSComSpec match{{"P1", "p1alias"}, 101, 1, "P1", "Protein", 501, "Homo sapiens"};

  EXPECT_EQ(RoundTrip(query), query);
  EXPECT_EQ(RoundTrip(TWSQueryStructure{}), TWSQueryStructure{});
  EXPECT_EQ(RoundTrip(TWSLoadProperty{true, false}), (TWSLoadProperty{true, false}));
  EXPECT_EQ(RoundTrip(FilledVertex()), FilledVertex());
  EXPECT_EQ(RoundTrip(TWSVertex{}), TWSVertex{});
  EXPECT_EQ(RoundTrip(FilledEdge()), FilledEdge());
  EXPECT_EQ(RoundTrip(TWSEdge{}), TWSEdge{});
  const TWSGraph graph{{FilledVertex(), TWSVertex{}}, {FilledEdge(), TWSEdge{}}};
  EXPECT_EQ(RoundTrip(graph), graph);
  EXPECT_EQ(RoundTrip(init), init);
  EXPECT_EQ(RoundTrip(TWSInitData{}), TWSInitData{});
  EXPECT_EQ(RoundTrip(TWSLinks{{"a", 1}, {"", 0}}), (TWSLinks{{"a", 1}, {"", 0}}));
  EXPECT_EQ(RoundTrip(TWSSentences{{"x"}, {"1"}, true}), (TWSSentences{{"x"}, {"1"}, true}));
  EXPECT_EQ(RoundTrip(TWSStrings{"", "b"}), (TWSStrings{"", "b"}));
  EXPECT_EQ(RoundTrip(TWSComSpecS{match, TWSComSpec{}}), (TWSComSpecS{match, TWSComSpec{}}));
  EXPECT_EQ(RoundTrip(TWSSpecs{{"Homo sapiens", 501}, {}}), (TWSSpecs{{"Homo sapiens", 501}, {}}));
  EXPECT_EQ(RoundTrip(path), path);
  EXPECT_EQ(RoundTrip(TWSPathQueryStructure{}), TWSPathQueryStructure{});
}

TEST(WsCodecTest, ScalarsAtTheirDefaultAreNotSentUnlessAlways) {
  struct Case {
    const char* type;
    Bytes message;
    Names sent;
  };
  // An empty array or nested record is still sent as a node, which is why a default vertex has
  // five children and none of its scalars. Some scalars are sent even at their default, such as
  // TypeID and count of TWSConn. The first column is only a label for failure messages.
  const Case cases[] = {
      {"TWSVertex",
       Encoded(TWSVertex{}),
       {"Sentences", "Synonyms", "DBLinks", "Species", "Connectivity"}},
      {"TWSVertex filled",
       Encoded(FilledVertex()),
       {"Sentences", "Synonyms", "DBLinks", "Species", "ComponentId", "ComponentType", "Name",
        "Interaction_type", "Selected", "Hiden", "Marked", "Index", "Level", "Connectivity"}},
      {"TWSEdge", Encoded(TWSEdge{}), {"ArrowType"}},
      {"TWSQueryStructure", Encoded(TWSQueryStructure{}), {"Components", "ComponentsByDatabaseID"}},
      {"TWSInitData",
       Encoded(TWSInitData{}),
       {"C_Entity", "C_InteractionType", "C_Databases", "C_InteractionDatabases", "C_PubMed_www"}},
      {"TWSConn", Encoded(TWSConn{}), {"TypeID", "count"}},
      {"TWSSpec", Encoded(TWSSpec{}), {"name", "componentid"}},
      {"TWSLoadProperty", Encoded(TWSLoadProperty{}), {}},
      {"TWSSentences", Encoded(TWSSentences{}), {"Sentences", "PubMedIDs"}},
      {"TWSPathObject",
       Encoded(TWSPathObject{}),
       {"ComponentList", "ComponentByDatabaseID", "TypeList", "SpeciesList"}},
      {"TWSPathInteraction",
       Encoded(TWSPathInteraction{}),
       {"InteractionTypeList", "DatabaseList", "Direction"}},
      {"TWSPathComponent", Encoded(TWSPathComponent{}), {"ComponentId", "ComponentType"}},
      {"TWSPathComByDB", Encoded(TWSPathComByDB{}), {"DB_ID", "ID"}},
  };
  // Names lists the direct children in message order, so this checks the order of the fields as
  // well as their presence. Nested records are not looked into.
  for (const Case& c : cases)
    EXPECT_EQ(ParseTree(c.message).Names(), c.sent) << c.type;
}

TEST(WsCodecTest, ArrayItemsCarryTheirArrayTypesItemName) {
  TWSVertex v;
  v.Connectivity = {{1, 1}};
  v.Synonyms = {"s"};
  v.Species = {{1, "x"}};
  v.Sentences.PubMedIDs = {"1"};
  const TNode vertex = ParseTree(Encoded(v));
  // Item names differ by array type, even in case: "_Item" for Connectivity, "_item" for string
  // lists and "item" for lists of records. The comparison is exact, so a writer using one common
  // name would fail.
  EXPECT_EQ(vertex["Connectivity"].Names(), Names{"_Item"});
  EXPECT_EQ(vertex["Connectivity"].Type, TWsType::Array);
  EXPECT_EQ(vertex["Synonyms"].Names(), Names{"_item"});
  EXPECT_EQ(vertex["Sentences"]["PubMedIDs"].Names(), Names{"_item"});
  EXPECT_EQ(vertex["Species"].Names(), Names{"item"});
  EXPECT_EQ(vertex["Species"].Children[0].Type, TWsType::Object);

  // The items stay default-built on purpose: a record with nothing set still needs its own node,
  // or the list would come back shorter.
  TWSQueryStructure q;
  q.Components.resize(2);
  q.ComponentsByDatabaseID.resize(1);
  const TNode query = ParseTree(Encoded(q));
  EXPECT_EQ(query["Components"].Names(), (Names{"item", "item"}));
  EXPECT_EQ(query["ComponentsByDatabaseID"].Names(), Names{"item"});
  EXPECT_EQ(ParseTree(Encoded(TWSComSpec{{"a"}, 0, 0, "", "", 0, ""}))["Synonyms"].Names(),
            Names{"_item"});
}

TEST(WsCodecTest, FieldsAtTheirDefaultReadBackUnchanged) {
  TWSVertex v;
  v.Name = "P1";
  const TWSVertex back = RoundTrip(v);
  EXPECT_EQ(back.ComponentId, 0);
  EXPECT_EQ(back.Level, 0);
  EXPECT_EQ(back.Index, 0);
  EXPECT_EQ(back.Interaction_type, 0);
  EXPECT_FALSE(back.Hiden);
  EXPECT_FALSE(back.Marked);
  // V1 stays at 0 and is therefore not in the message, while V2 is. The value 3 must still land in
  // V2, which works because fields are matched by name and not by position.
  TWSEdge e;
  e.V2 = 3;
  EXPECT_EQ(RoundTrip(e).V1, 0);
  EXPECT_EQ(RoundTrip(e).V2, 3);
}

TEST(WsCodecTest, RecordsAreReadByName) {
  // Fields in another order, unknown ones (a nested object among them), a narrower integer
  // type, a later duplicate, a Boolean byte other than 1 and an inner value after the children.
  const Bytes message = TRawMessage()
                            .Object("v", 7)
                            .Node(TWsType::Int32, "Level")
                            .Int32(1)
                            .Node(TWsType::String, "Name")
                            .Int32(2)
                            .Bytes("P9")
                            .Object("Extra", 1)
                            .Node(TWsType::Int32, "ComponentId")
                            .Int32(77)
                            .Byte(0)
                            .Node(TWsType::UInt8, "ComponentId")
                            .Byte(200)
                            .Node(TWsType::WideString, "Unknown")
                            .Int32(1)
                            .Bytes("ab")
                            .Node(TWsType::Int16, "Level")
                            .Bytes(std::string_view("\0\2", 2))
                            .Node(TWsType::Boolean, "Marked")
                            .Byte(7)
                            .Byte(1)
                            .Node(TWsType::Extended, "inner")
                            .Bytes("0123456789")
                            .Message();
  // The seven children are read in turn. ComponentId must be 200, from the unsigned byte (-56 if
  // taken as signed), and not the 77 inside Extra, which has to be skipped with its whole subtree.
  // Level is 2 because the later node replaces the earlier 1. Skipping depends on knowing each
  // type's size: the wide string of length 1 takes two bytes, the Extended value ten.
  const TWSVertex v = Decoded<TWSVertex>(message);
  EXPECT_EQ(v.Name, "P9");
  EXPECT_EQ(v.ComponentId, 200);
  EXPECT_EQ(v.Level, 2);
  EXPECT_TRUE(v.Marked);
  EXPECT_EQ(v.ComponentType, 0);
  EXPECT_TRUE(v.Synonyms.empty());
}

TEST(WsCodecTest, ANilRecordReadsAsAnEmptyOne) {
  // For a nil object the nil byte 1 is the entire body: no child count and no closing byte follow.
  // The final 0 therefore belongs to "v" and says that it has no inner value.
  const Bytes message =
      TRawMessage().Object("v", 1).Node(TWsType::Object, "DBLinks").Byte(1).Byte(0).Message();
  EXPECT_EQ(Decoded<TWSVertex>(message), TWSVertex{});
}

TEST(WsCodecTest, AnAnswerGivesItsResultOrItsFault) {
  const TWSGraph graph{{FilledVertex()}, {}};
  EXPECT_EQ(DecodeAnswer<TWSGraph>(AnswerOf("GetQuery", graph), "GetQuery"), graph);
  // The operation node is there but has no children. That is not an error: the result simply keeps
  // its default, here an empty graph.
  const Bytes empty = WriteMessage("GetQuery", [](TWsWriter&) {});
  EXPECT_EQ(DecodeAnswer<TWSGraph>(empty, "GetQuery"), TWSGraph{});
  EXPECT_EQ(DecodeAnswer<std::int64_t>(
                WriteMessage("CheckQueryStatus", [](TWsWriter& w) { w.Int64("result", -1); }),
                "CheckQueryStatus"),
            -1);

  // Fault stands directly under Body, so this message is built node by node instead of through
  // WriteMessage, which takes an operation name. The exception text joins both strings as code, "
  // : " and the quoted faultstring.
  TWsWriter w;
  w.BeginObject("ROOT");
  w.BeginObject("Body");
  w.BeginObject("Fault");
  w.String("faultcode", "Server");
  w.String("faultstring", "Session expired");
  w.EndObject();
  w.EndObject();
  w.EndObject();
  try {
    DecodeAnswer<TWSGraph>(w.Take(), "GetQuery");
    FAIL() << "a fault must throw";
  } catch (const TWsFault& fault) {
    EXPECT_STREQ(fault.what(), "Server : \"Session expired\"");
    EXPECT_EQ(fault.Code, "Server");
  }
}

// Every message here breaks the format somewhere; decoding must say so and nothing else.
TEST(WsCodecTest, MessagesThatBreakTheFormatAreRejected) {
  // One valid answer serves three checks: with a byte appended, cut at every length, and read
  // under another operation's name.
  const Bytes good = AnswerOf("GetQuery", {{FilledVertex(), TWSVertex{}}, {FilledEdge()}});
  struct Case {
    const char* name;
    Bytes message;
    const char* why;
  };
  // The third member is a piece of the expected error text, so a message rejected for a different
  // reason also fails. Sizes must be checked against the bytes left before they are used: the
  // first count claims 0x7FFFFFFF children with a single byte remaining.
  std::vector<Case> cases = {
      {"empty", {}, "ends early"},
      {"a count beyond the bytes left", TRawMessage().Object("ROOT", 0x7FFFFFFF).Byte(0).Message(),
       "exceeds the bytes left"},
      {"a negative count", TRawMessage().Object("ROOT", -1).Message(), "exceeds the bytes left"},
      {"a name longer than the message",
       TRawMessage().Int32(30).Int32(1000).Bytes("ROOT").Message(), "exceeds the bytes left"},
      {"a string longer than the message",
       TRawMessage()
           .Object("ROOT", 1)
           .Object("Body", 1)
           .Object("ZELService", 1)
           .Object("GetQuery", 1)
           .Node(TWsType::String, "unknown")
           .Int32(1 << 30)
           .Message(),
       "exceeds the bytes left"},
      {"an unknown type",
       TRawMessage().Object("ROOT", 1).Node(TWsType(99), "x").Byte(0).Byte(0).Message(),
       "unknown node type 99"},
      {"bytes after the end",
       [&] {
         Bytes b = good;
         b.push_back(0);
         return b;
       }(),
       "bytes follow the end"},
      {"a nil root", TRawMessage().Node(TWsType::Object, "ROOT").Byte(1).Message(), "is nil"},
      {"another root", TRawMessage().Object("TOP", 0).Byte(0).Message(), "does not start"},
      {"no operation", TRawMessage().Object("ROOT", 1).Object("Body", 0).Byte(0).Byte(0).Message(),
       "names no operation"},
      {"a result of the wrong kind",
       WriteMessage("GetQuery", [](TWsWriter& w) { w.String("result", "x"); }),
       "\"result\" is not an object"},
      {"an id out of range",
       WriteMessage("GetQuery",
                    [](TWsWriter& w) {
                      w.BeginObject("result");
                      w.BeginArray("Vertices");
                      w.BeginObject("item");
                      // This is 2 to the power 40, more than 32 bits can hold. Its low 32 bits are
                      // all zero, so a reader that merely cut the number would return the
                      // harmless-looking id 0 instead of failing.
                      w.Int64("ComponentId", std::int64_t(1) << 40);
                      w.EndObject();
                      w.EndArray();
                      w.EndObject();
                    }),
       "\"ComponentId\" is out of range"},
  };
  // Each array holds exactly one item, the next array, so the depth grows by one per turn. ROOT is
  // never closed, but the depth limit has to stop the reader well before the end is reached.
  TRawMessage deep;
  deep.Object("ROOT", 1);
  for (int i = 0; i < 100; ++i)
    deep.Node(TWsType::Array, "a").Int32(1);
  deep.Node(TWsType::Int8, "x").Byte(0);
  cases.push_back({"arrays nested 100 deep", deep.Message(), "nest too deep"});
  for (const Case& c : cases) {
    try {
      DecodeAnswer<TWSGraph>(c.message, "GetQuery");
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const TWsFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // Runs over every proper prefix, from no bytes at all to one byte short. The full length is left
  // out because that message is valid.
  for (std::size_t length = 0; length < good.size(); ++length) {
    const Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(length));
    EXPECT_THROW(DecodeAnswer<TWSGraph>(cut, "GetQuery"), TWsFormatError) << length;
  }
  // The message itself is well formed; only the operation it names differs from the one asked for.
  EXPECT_THROW(DecodeAnswer<TWSGraph>(good, "GetLinks"), TWsFormatError);
}

}  // namespace
}  // namespace kavrino
