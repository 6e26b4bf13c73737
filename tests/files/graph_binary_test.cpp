/*
 * Sends networks through the in-memory binary form and back, then damages the bytes to see the
 * reader refuse them. The fixture fills the shared dictionaries, writes the workspace to a byte
 * vector and reads such a vector into a second workspace, so a test can cut or patch the bytes in
 * between. A refused read must leave the target's graph as it was and give its reason in the log.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "files/graph_binary.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

class GraphBinaryTest : public FilesTest {
 protected:
  GraphBinaryTest() {
    FillDictionaries();
    Dictionaries().InteractionDatabases.Add("UniProt", 1);
    Dictionaries().InteractionDatabases.Add("Ensembl", 2);
  }
  std::vector<std::uint8_t> Written() {
    TMemoryStream memory;
    WriteGraphBinary(&ws, memory);
    return memory.Bytes();
  }
  bool ReadInto(TWorkSpace& target, std::vector<std::uint8_t> bytes) {
    TMemoryStream memory(std::move(bytes));
    return ReadGraphBinary(&target, memory);
  }
};

TEST_F(GraphBinaryTest, ACopyHoldsTheVisibleNetworkWithEveryStoredField) {
  BuildRichNetwork(ws);
  ws.Graph->GetVertex(0)->Prop->Selected = 1;
  const auto bytes = Written();
  TWorkSpace copy;
  copy.NewGraph();
  ASSERT_TRUE(ReadInto(copy, bytes));
  EXPECT_EQ(copy.Graph->HiddenVertexCount(), 0);
  for (std::int32_t i = 0; i < copy.Graph->VertexCount(); ++i) {
    EXPECT_EQ(copy.Graph->GetVertex(i)->Prop->Level, 0);
    EXPECT_TRUE(copy.Graph->GetVertex(i)->Prop->Connectivity.empty());
    EXPECT_EQ(copy.Graph->GetVertex(i)->Prop->Selected, 0);
    // The form does not carry level and connectivity, so the source drops them as well before the
    // two networks are compared.
    ws.Graph->GetVertex(i)->Prop->Level = 0;
    ws.Graph->GetVertex(i)->Prop->Connectivity.clear();
  }
  EXPECT_TRUE(SameNetwork(*ws.Graph, *copy.Graph));
  copy.FreeGraph();
}

TEST_F(GraphBinaryTest, ReadingLeavesTheSharedDictionariesAlone) {
  BuildRichNetwork(ws);
  const auto bytes = Written();
  // The bytes were written under the old name, so a reader that applied its dictionaries would
  // bring that name back.
  Dictionaries().EntityNames.Put(0, "Changed meanwhile");
  TWorkSpace copy;
  ASSERT_TRUE(ReadInto(copy, bytes));
  EXPECT_EQ(Dictionaries().EntityNames.Strings(0), "Changed meanwhile");
  EXPECT_EQ(Dictionaries().InteractionDatabases.Count(), 2);  // not rebuilt from the copy
  copy.FreeGraph();
}

TEST_F(GraphBinaryTest, AnEmptyGraphIsTwoZeroCountsAndTheDictionaries) {
  ws.NewGraph();
  const auto bytes = Written();
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
            std::vector<std::uint8_t>(8, 0));
  EXPECT_EQ(bytes[8], 2);  // two entity types follow
}

TEST_F(GraphBinaryTest, EveryCutOfTheFormFailsCleanly) {
  BuildRichNetwork(ws);
  const auto bytes = Written();
  // Cuts run from no bytes to all but the last; the whole form is read afterwards to show that the
  // cut alone caused the refusals.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TWorkSpace copy;
    copy.NewGraph();
    const TGraph* before = copy.Graph.get();
    ASSERT_FALSE(ReadInto(copy, {bytes.begin(), bytes.begin() + std::ptrdiff_t(cut)})) << cut;
    EXPECT_EQ(copy.Graph.get(), before);
    EXPECT_EQ(copy.Graph->VertexCount(), 0);
  }
  TWorkSpace copy;
  EXPECT_TRUE(ReadInto(copy, bytes));
  copy.FreeGraph();
}

std::vector<std::uint8_t> Int32(std::int32_t value) {
  std::vector<std::uint8_t> bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

TEST_F(GraphBinaryTest, AHugeCountIsRefusedBeforeAnythingIsAllocated) {
  TWorkSpace copy;
  EXPECT_FALSE(ReadInto(copy, Int32(0x7FFFFFFF)));
  EXPECT_FALSE(ReadInto(copy, Int32(-1)));
  EXPECT_EQ(copy.Graph, nullptr);
  const auto lines = log.Lines();
  // Two refused reads log three lines each: the failure, the exception's class and its message.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Can not read graph from file");
  EXPECT_EQ(lines[1], "kavrino::EReadError");
  EXPECT_EQ(lines[2], "A count of 2147483647 beyond the data");
}

TEST_F(GraphBinaryTest, AnEdgeOutsideTheVerticesFails) {
  ws.NewGraph();
  // An empty graph is 8 bytes of counts plus the dictionaries, so the rest is the dictionaries'
  // size.
  const std::size_t dictionaryBytes = Written().size() - 8;
  const TVertex v = ws.Graph->AddVertex();
  v->Prop = new TVertexProperty;
  // With one vertex and no edge yet, everything before the dictionaries is counts and vertex, so
  // the first edge will start here.
  const std::size_t edgeStart = Written().size() - dictionaryBytes;
  ws.Graph->AddEdge(v, v)->Prop = new TEdgeProperty;
  auto bytes = Written();
  // The graph has only vertex 0, so 5 written over the edge's first end points at no vertex.
  const auto five = Int32(5);
  std::copy(five.begin(), five.end(), bytes.begin() + std::ptrdiff_t(edgeStart));
  TWorkSpace copy;
  EXPECT_FALSE(ReadInto(copy, bytes));
  EXPECT_EQ(log.Lines().back(), "An edge whose ends are not among the vertices");
}

}  // namespace
}  // namespace kavrino
