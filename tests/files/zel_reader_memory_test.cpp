// Memory running out inside the reader's parser callbacks: the failure leaves the parser
// through our own frames and reaches the caller as the exception it is.
#include <gtest/gtest.h>

#include <new>

#include "files/graph_formats.h"
#include "files/zel_reader.h"
#include "files_test_support.h"
#include "model/network_builder.h"
#include "tests/support/failing_allocations.h"

namespace kavrino {
namespace {

using testing::FailingAllocations;

constexpr std::size_t kLimit = std::size_t(1) << 20;

// One vertex whose synonym needs several megabytes once read.
std::string LongSynonymNetwork() {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<network version=\"2\"><vertices>"
         "<vertex id=\"0\" componentid=\"1\" componenttype=\"1\" name=\"long\"><synonyms>"
         "<synonym>" +
         std::string(4 * kLimit, 's') + "</synonym></synonyms></vertex></vertices></network>\n";
}

class ZelReaderMemoryTest : public FilesTest {
 protected:
  ZelReaderMemoryTest() { NetworkBuilder(ws).Object("before"); }
};

TEST_F(ZelReaderMemoryTest, TheParseThrowsTheFailureAndChangesNothing) {
  const std::string text = LongSynonymNetwork();
  const TGraph* before = ws.Graph.get();
  {
    TMemoryStream memory(std::vector<std::uint8_t>(text.begin(), text.end()));
    TZELReader reader(ws);
    FailingAllocations failing(kLimit);
    EXPECT_THROW(reader.Parse(memory), std::bad_alloc);
  }
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->GetVertex(0)->Prop->Name, "before");

  TMemoryStream memory(std::vector<std::uint8_t>(text.begin(), text.end()));
  TZELReader reader(ws);
  ASSERT_TRUE(reader.Parse(memory)) << reader.Error();
  EXPECT_EQ(ws.Graph->GetVertex(0)->Prop->Synonyms->Count(), 1);
}

TEST_F(ZelReaderMemoryTest, OpeningTheFileFailsWithTheFailureLogged) {
  const std::string name = folder.File("long.zel");
  WriteFileBytes(name, LongSynonymNetwork());
  {
    FailingAllocations failing(kLimit);
    EXPECT_FALSE(OpenZelXml(&ws, name.c_str()));
  }
  EXPECT_EQ(ws.Graph->GetVertex(0)->Prop->Name, "before");
  EXPECT_EQ(log.Lines().back(), "Exception: std::bad_alloc");
}

}  // namespace
}  // namespace kavrino
