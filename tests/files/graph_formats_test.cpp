/*
 * Checks the table of network formats and the save and open functions behind it, working on real
 * files in a temporary folder. Saves take their dictionaries, options and knowledge base from the
 * session, or from a context when a step scope is set on the workspace. Opens put the file's
 * dictionaries in the workspace's FileDictionaries, and the caller must copy them to the session
 * before saving again. Failed opens return false, log one line and keep the graph that was there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "files/graph_formats.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/register.h"
#include "model/string_list.h"
#include "model/workspace.h"

namespace kavrino {
namespace {

class GraphFormatsTest : public FilesTest {
 protected:
  GraphFormatsTest() { FillDictionaries(); }
  // The format lists are global and outlive a test, so they are freed here; otherwise a second
  // registration would add to the first and upset the exact counts below.
  ~GraphFormatsTest() override { FreeRegistries(); }
};

TEST_F(GraphFormatsTest, RegistersFiveSaveAndTwoOpenFormatsInOrder) {
  RegisterBuiltInGraphFormats();
  std::vector<std::string> saves;
  for (const TGrFormat& f : GraphSaveFormats)
    saves.push_back(std::string(f.Name) + "|" + f.Ext);
  EXPECT_EQ(saves, (std::vector<std::string>{"ZEL XML (.zel)|zel",
                                             "ZEL XML Compressed (.zelz)|zelz", "Hexil (.xml)|xml",
                                             "NNP format (.nnp)|nnp", "GML format (.gml)|gml"}));
  ASSERT_EQ(GraphOpenFormats.size(), 2u);
  EXPECT_STREQ(GraphOpenFormats[0].Name, "ZEL XML (.zel)");
  EXPECT_STREQ(GraphOpenFormats[1].Ext, "zelz");
  EXPECT_EQ(GraphOpenFormats[1].Run, &OpenZelXmlCompressed);
}

using TSave = void (*)(TWorkSpace*, const char*);
using TOpen = std::uint8_t (*)(TWorkSpace*, const char*);

// A format on a step's worker writes the dictionaries the step captured, not the session's.
TEST_F(GraphFormatsTest, EveryWriterTakesTheDictionariesItsStepCaptured) {
  RegisterBuiltInGraphFormats();
  BuildRichNetwork(ws);
  // A copy, so renaming its types leaves the session's dictionaries alone. The context keeps only
  // a pointer to it, so it must outlive the steps below.
  TDictionaries captured = Dictionaries();
  captured.EntityNames.Clear();
  captured.EntityNames.Add("CapturedProtein", 1);
  captured.EntityNames.Add("CapturedGene", 2);
  TFileContext context = SessionFileContext();
  context.Dictionaries = &captured;
  for (const char* format : {"zel", "gml", "nnp", "xml"}) {
    const auto it = std::find_if(GraphSaveFormats.begin(), GraphSaveFormats.end(),
                                 [&](const TGrFormat& f) { return std::string(f.Ext) == format; });
    ASSERT_NE(it, GraphSaveFormats.end()) << format;
    const std::string file = folder.File(std::string("net.") + format);
    {
      // The inner block ends the step right after the save, and the workspace must then have no
      // step again.
      const TFileStepScope step(&ws, context);
      it->Run(&ws, file.c_str());
    }
    EXPECT_EQ(ws.FileStep, nullptr);
    std::string bytes = ReadFileBytes(file);
    // Hexil writes the type names in lower case, as element names.
    std::transform(bytes.begin(), bytes.end(), bytes.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_NE(bytes.find("capturedprotein"), std::string::npos) << format;
  }
  // The session still has its own name, so the captured one in the files can only have come from
  // the context.
  EXPECT_EQ(Dictionaries().EntityNames.Strings(0), "Protein");
}

// A save function with the open function that reads its output; the name becomes the end of the
// test's name.
struct RoundTrip {
  const char* name;
  TSave save;
  TOpen open;
};

TEST_F(GraphFormatsTest,
       TheNativeAndGmlWritersFetchWithTheOptionsAndKnowledgeBaseTheirStepCaptured) {
  BuildRichNetwork(ws);
  FakeKnowledgeBase captured(true);
  TFileContext context = SessionFileContext();
  context.KnowledgeBase = &captured;
  // The first option asks for links and the second for sentences, so each save below may load
  // links but no sentences.
  context.SaveOptions = {true, false};
  SaveOptions() = {};  // changed after the step was prepared
  int loads = 0;
  for (const TSave save : {SaveZelXml, SaveZelXmlCompressed, SaveGml}) {
    // Clearing the mark before each save gives every writer one fetch to make, so the load count
    // must go 1, 2, 3. Without it, links loaded for the first writer would serve the others.
    ws.Graph->GetVertex(1)->Prop->Links.IsLoaded = false;
    const std::string file = folder.File("net" + std::to_string(loads));
    {
      const TFileStepScope step(&ws, context);
      save(&ws, file.c_str());
    }
    EXPECT_EQ(FakeKnowledgeBase::LinkLoads, ++loads);
    EXPECT_EQ(FakeKnowledgeBase::SentenceLoads, 0);
  }
  // The counter stood at 2 when the third file was named, so net2 is the GML one, whose plain text
  // can be searched for the fetched link.
  EXPECT_NE(ReadFileBytes(folder.File("net2")).find("FETCHED"), std::string::npos);
}

class SaveOpenSave : public GraphFormatsTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(SaveOpenSave, GivesTheSameNetworkDictionariesAndBytes) {
  BuildRichNetwork(ws);
  SaveOptions() = {true, true};
  const std::string first = folder.File("first");
  const std::string second = folder.File("second");
  GetParam().save(&ws, first.c_str());
  const TDictionaries saved = Dictionaries();
  // Emptied so that the names checked below can only come from the opened file.
  Dictionaries() = TDictionaries();

  TWorkSpace copy;
  ASSERT_TRUE(GetParam().open(&copy, first.c_str()));
  EXPECT_TRUE(SameNetwork(*ws.Graph, *copy.Graph));
  ASSERT_TRUE(copy.FileDictionaries);
  // Saving writes the session's dictionaries, so the file's own must be put there before the
  // second save; with the empty ones the bytes would differ.
  Dictionaries() = std::move(*copy.FileDictionaries);
  EXPECT_EQ(Dictionaries().EntityNames.Items().size(), saved.EntityNames.Items().size());
  EXPECT_EQ(Dictionaries().DatabaseLinks.Strings(0), saved.DatabaseLinks.Strings(0));
  EXPECT_EQ(Dictionaries().PubMedLink, saved.PubMedLink);
  GetParam().save(&copy, second.c_str());
  // For the gzip pair this compares the packed bytes, so the stream must not hold anything that
  // differs between the two saves, such as the file name.
  EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
  copy.FreeGraph();
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveOpenSave,
                         ::testing::Values(RoundTrip{"Plain", SaveZelXml, OpenZelXml},
                                           RoundTrip{"Gzip", SaveZelXmlCompressed,
                                                     OpenZelXmlCompressed}),
                         [](const auto& test) { return test.param.name; });

// Reading keeps pace with the file however long one value is; these must come back whole.
TEST_F(GraphFormatsTest, ASixteenMebibyteAttributeAndTextRoundTrip) {
  BuildRichNetwork(ws);
  std::string value(std::size_t(16) << 20, 'v');
  // A letter every 4099 bytes breaks up the run of v, so a lost or repeated block would show. At
  // 4099 the letter is number 4099 % 26 = 17, an r. The step is not a multiple of usual buffer
  // sizes, so the letters drift through the buffers.
  for (std::size_t i = 0; i < value.size(); i += 4099)
    value[i] = char('a' + i % 26);
  TVertexProperty& p = *ws.Graph->GetVertex(0)->Prop;
  p.Name = Text(value);
  p.Synonyms->Add(value + "s");
  SaveOptions() = {true, true};
  const std::string name = folder.File("long.zel");
  SaveZelXml(&ws, name.c_str());
  TWorkSpace copy;
  ASSERT_TRUE(OpenZelXml(&copy, name.c_str()));
  EXPECT_TRUE(SameNetwork(*ws.Graph, *copy.Graph));
  const TVertexProperty& read = *copy.Graph->GetVertex(0)->Prop;
  EXPECT_EQ(read.Name.view(), value);
  EXPECT_EQ(read.Synonyms->Strings(read.Synonyms->Count() - 1), value + "s");
  copy.FreeGraph();
}

TEST_F(GraphFormatsTest, TheCompressedFormatOpensPlainFiles) {
  BuildRichNetwork(ws);
  SaveOptions() = {true, true};
  const std::string name = folder.File("plain.zelz");
  // Written plain under the compressed extension: the opener has to go by the content, not by the
  // name.
  SaveZelXml(&ws, name.c_str());
  TWorkSpace copy;
  ASSERT_TRUE(OpenZelXmlCompressed(&copy, name.c_str()));
  EXPECT_TRUE(SameNetwork(*ws.Graph, *copy.Graph));
  copy.FreeGraph();
}

TEST_F(GraphFormatsTest, FileNamesAreUtf8BytesAsTheyCome) {
  BuildRichNetwork(ws);
  const std::string name = folder.File("r\xc3\xa9seau \xe2\x84\x96 1.zel");
  SaveZelXml(&ws, name.c_str());
  TWorkSpace copy;
  ASSERT_TRUE(OpenZelXml(&copy, name.c_str()));
  EXPECT_EQ(copy.Graph->VertexCount(), 3);
  copy.FreeGraph();
}

struct BadFileCase {
  const char* name;
  // Holds its length, which a C string would not: the garbage case is 10 bytes and ends in two
  // zeros.
  std::string bytes;
  const char* reason;
};

class BadNetworkFile : public GraphFormatsTest,
                       public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadNetworkFile, IsLoggedWithItsReasonAndChangesNothing) {
  BuildRichNetwork(ws);
  const TGraph* before = ws.Graph.get();
  const std::string name = folder.File(GetParam().name);
  WriteFileBytes(name, GetParam().bytes);
  EXPECT_FALSE(OpenZelXml(&ws, name.c_str()));
  EXPECT_FALSE(OpenZelXmlCompressed(&ws, name.c_str()));
  EXPECT_EQ(ws.Graph.get(), before);
  const std::string line = "ERROR: Can not read file " + name + ": " + GetParam().reason;
  // Both openers hand these plain bytes to the same XML reading, so the log holds the same line
  // twice and nothing else.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{line, line}));
}

// Columns count from 0. In the truncated case the network tag takes 21 characters and the vertices
// tag 10, so the unclosed vertex tag starts at column 31.
INSTANTIATE_TEST_SUITE_P(
    Files, BadNetworkFile,
    ::testing::Values(
        BadFileCase{"truncated.zel", "<network version=\"2\"><vertices><vertex id=\"0\"",
                    "XML error at line 1, column 31: unclosed token"},
        BadFileCase{"garbage.zel", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                    "XML error at line 1, column 0: not well-formed (invalid token)"},
        BadFileCase{"doctype.zel", "<!DOCTYPE network SYSTEM \"x.dtd\"><network version=\"2\"/>",
                    "A network file may not have a DOCTYPE"},
        BadFileCase{"version.zel", "<network version=\"3\"/>", "Unsupported network version 3"}),
    [](const auto& test) {
      // GoogleTest does not allow a dot in a test name, so "truncated.zel" gives "truncated".
      const std::string name = test.param.name;
      return name.substr(0, name.find('.'));
    });

TEST_F(GraphFormatsTest, OpenFailuresAreLoggedAndLeaveTheWorkspace) {
  const std::string missing = folder.File("missing.zel");
  const std::string empty = folder.File("empty.zel");
  const std::string bad = folder.File("bad.zel");
  WriteFileBytes(empty, "");
  WriteFileBytes(bad, "<network version=\"3\"/>");
  BuildRichNetwork(ws);
  const TGraph* before = ws.Graph.get();

  EXPECT_FALSE(OpenZelXml(&ws, missing.c_str()));
  EXPECT_FALSE(OpenZelXmlCompressed(&ws, missing.c_str()));
  EXPECT_FALSE(OpenZelXml(&ws, bad.c_str()));
  // A folder is refused at opening, like a missing file, and not later as unreadable content.
  EXPECT_FALSE(OpenZelXml(&ws, folder.Path().c_str()));
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "ERROR: Can not open file " + missing, "ERROR: Can not open file " + missing,
                "ERROR: Can not read file " + bad + ": Unsupported network version 3",
                "ERROR: Can not open file " + folder.Path().string()}));

  // An empty file counts as an empty network, not as an error. It comes last because it replaces
  // the three vertices whose survival was just checked.
  EXPECT_TRUE(OpenZelXml(&ws, empty.c_str()));
  EXPECT_EQ(ws.Graph->VertexCount(), 0);
}

}  // namespace
}  // namespace kavrino
