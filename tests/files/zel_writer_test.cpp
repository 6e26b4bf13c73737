/*
 * Checks the native text written for a workspace, from the exact characters to the behaviour of a
 * save that fails. Write sends the network through a memory stream, so most tests compare text
 * without a file. The options decide whether links and sentences are written, and a connected
 * knowledge base supplies those not yet loaded. The fake knowledge base counts its loads, which
 * shows whether the writer asked for anything.
 */
#include <gtest/gtest.h>

#include "files/graph_formats.h"
#include "files/zel_writer.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

class ZelWriterTest : public FilesTest {
 protected:
  ZelWriterTest() { FillDictionaries(); }
  std::string Write(const TSaveOptions& options = {}) {
    TMemoryStream memory;
    WriteZelXml(&ws, memory, options);
    return memory.Text();
  }
};

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

TEST_F(ZelWriterTest, WithoutAGraphOnlyTheDeclarationIsWritten) {
  // Having no graph is no error: the output is a declaration without a root element, and a null
  // workspace gives the same.
  EXPECT_EQ(Write(), kDeclaration);
  TMemoryStream memory;
  WriteZelXml(nullptr, memory, {});
  EXPECT_EQ(memory.Text(), kDeclaration);
}

TEST_F(ZelWriterTest, AnEmptyGraphGivesTheDictionariesAndEmptyLists) {
  ws.NewGraph();
  // A quote inside an id shows that ids are escaped like any other attribute.
  Dictionaries().EntityIds.Put(0, "1\"");
  // The interaction entity is written after the other types. A database without an address loses
  // its www attribute instead of getting an empty one, while empty vertex and edge lists are still
  // written.
  EXPECT_EQ(Write(), std::string(kDeclaration) + R"(<network version="2">
  <entity>
    <el id="1&quot;" name="Protein"/>
    <el id="2" name="Gene"/>
    <el id="6" name="interaction"/>
  </entity>
  <interaction_type>
    <el id="1" name="binding"/>
    <el id="2" name="expression"/>
  </interaction_type>
  <databases>
    <el id="1" name="UniProt" www="http://www.uniprot.org/uniprot/%s"/>
    <el id="2" name="Ensembl"/>
  </databases>
  <pubmedlink www="http://www.ncbi.nlm.nih.gov/pubmed/%s?a=1&amp;b=2"/>
  <vertices>
  </vertices>
  <edges>
  </edges>
</network>
)");
}

// Cuts out the text from the first marker through the end of the second, both included. If either
// is absent the result is empty, so a comparison with expected text fails instead of throwing.
std::string Section(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  const std::size_t end = text.find(to, start);
  return start == std::string::npos || end == std::string::npos
             ? std::string()
             : text.substr(start, end + to.size() - start);
}

TEST_F(ZelWriterTest, WithTheOptionsOffVerticesGetEmptyLinksAndSentences) {
  BuildRichNetwork(ws);
  const std::string text = Write();
  // Numbers carry up to 17 significant digits so that a double reads back exactly, hence
  // 0.10000000000000001 for 0.1. Tabs and line breaks in attributes are written as references,
  // because an XML parser would turn the plain characters into spaces. The literal is split around
  // the byte E9, since a raw string takes no escapes.
  EXPECT_EQ(Section(text, "  <vertices>", "  </edges>"), R"(  <vertices>
    <vertex id="0" componentid="42" componenttype="1" marked="True" name="P53 &amp; &lt;co&gt;" x="0.10000000000000001" y="-2.4999999999999999E-7" level="2">
      <synonyms>
        <synonym>TP53</synonym>
        <synonym>  spaced&#9;synonym )"
                                                         "\xe9"
                                                         R"( </synonym>
      </synonyms>
      <links isloaded="False"/>
      <species>
        <organism id="9606" name="Homo sapiens"/>
      </species>
      <connectivity>
        <item typeid="1" count="12"/>
        <item typeid="2" count="-3"/>
      </connectivity>
    </vertex>
    <vertex id="1" componentid="7" componenttype="2" marked="False" name="gene &quot;q&quot; 'a'&#9;b&#10;c" x="123.5" y="1E20" level="-1">
      <links isloaded="False"/>
    </vertex>
    <vertex id="2" componentid="1000" componenttype="6" marked="False" name="" x="-1E-300" y="12345678.901234567" level="0" interaction_type="1">
      <links isloaded="False"/>
      <sentences isloaded="False"/>
    </vertex>
  </vertices>
  <edges>
    <edge from_id="2" to_id="0" color="FF8000" selectcolor="0000FF" width="3.25" style="61680" direction="1" arrowtype="2" selected="True" selectwidth="4.5" selectstyle="255" role="substrate &quot;main&quot;" weight="0.75"/>
    <edge from_id="2" to_id="1" color="FFFFFF" selectcolor="FF0000" width="2" style="65535" direction="-1" arrowtype="0" selected="False" selectwidth="2" selectstyle="65535" role="product" weight="0"/>
  </edges>)");
  // With the options off, links are marked as not loaded even for vertices that hold some, and the
  // knowledge base is left alone.
  EXPECT_EQ(FakeKnowledgeBase::LinkLoads + FakeKnowledgeBase::SentenceLoads, 0);
}

TEST_F(ZelWriterTest, WithTheOptionsOnMissingDetailsAreFetchedWhenConnected) {
  BuildRichNetwork(ws);
  // One vertex lacks its links and another its sentences, so exactly one load of each kind is
  // expected; details already loaded mustn't be fetched again.
  ws.Graph->GetVertex(1)->Prop->Links.IsLoaded = false;
  ws.Graph->GetVertex(2)->Prop->Sentences.IsLoaded = false;
  SetKnowledgeBase(std::make_unique<FakeKnowledgeBase>(true));
  const std::string text = Write({true, true});
  EXPECT_EQ(FakeKnowledgeBase::LinkLoads, 1);
  EXPECT_EQ(FakeKnowledgeBase::SentenceLoads, 1);
  EXPECT_NE(text.find(R"(      <links isloaded="True">
        <link id="FETCHED" db_id="1"/>
      </links>)"),
            std::string::npos);
  EXPECT_NE(text.find(R"(      <sentences isloaded="True">
        <sentence link="123">A binds B.</sentence>
        <sentence link="">Second &amp; &lt;last&gt; sentence&#13;&#10;with lines</sentence>
        <sentence link="999">Fetched sentence.</sentence>
      </sentences>)"),
            std::string::npos);
  // The writer fetches into the graph itself, so saving with the options on changes the network in
  // memory.
  EXPECT_EQ(ws.Graph->GetVertex(1)->Prop->Links.Items.size(), 1u);  // kept in memory
}

TEST_F(ZelWriterTest, WithoutAConnectionNothingIsFetched) {
  BuildRichNetwork(ws);
  ws.Graph->GetVertex(0)->Prop->Links.IsLoaded = false;
  SetKnowledgeBase(std::make_unique<FakeKnowledgeBase>(false));
  const std::string text = Write({true, true});
  EXPECT_EQ(FakeKnowledgeBase::LinkLoads, 0);
  // Links already held are written even though they are marked as not loaded, and the mark stays
  // False because nothing was fetched.
  EXPECT_NE(text.find(R"(      <links isloaded="False">
        <link id="P04637" db_id="1"/>
        <link id="ENSG&amp;1" db_id="2"/>
      </links>)"),
            std::string::npos);
}

TEST_F(ZelWriterTest, SentencesWithoutPubMedIdsStopTheWrite) {
  BuildRichNetwork(ws);
  // This leaves two sentences with one id. The writer throws rather than pair a sentence with the
  // wrong id or leave one out.
  ws.Graph->GetVertex(2)->Prop->Sentences.PubMedIds->Delete(1);
  EXPECT_THROW(Write({false, true}), std::runtime_error);
}

TEST_F(ZelWriterTest, ASaveThatFailsLeavesTheOldFile) {
  BuildRichNetwork(ws);
  const std::string name = folder.File("net.zel");
  WriteFileBytes(name, "old");
  ws.Graph->GetVertex(2)->Prop->Sentences.PubMedIds->Delete(1);
  // SaveZelXml takes no options argument and uses these shared ones. Sentences must be on, or the
  // uneven lists wouldn't be reached and the save would succeed.
  SaveOptions().SaveSentencesFlag = true;
  EXPECT_THROW(SaveZelXml(&ws, name.c_str()), std::runtime_error);
  EXPECT_EQ(ReadFileBytes(name), "old");
}

TEST_F(ZelWriterTest, SavingIntoAMissingFolderLogsAndFails) {
  BuildRichNetwork(ws);
  const std::string name = folder.File("missing/net.zel");
  EXPECT_THROW(SaveZelXml(&ws, name.c_str()), EFCreateError);
  EXPECT_FALSE(std::filesystem::exists(name));
  // The whole log is compared, so the failure must be reported once and nothing else with it.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"ERROR: Can not create file " + name});
}

}  // namespace
}  // namespace kavrino
