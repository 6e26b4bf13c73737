/*
 * Gives the files we write to programs that share no code with ours: networkx and igraph read the
 * GML through a Python script, while xmllint and gzip check the XML and the packing. The input is
 * either the small rich network, with its awkward names, or a larger random one. A last test reads
 * the native files back with our own openers and saves them again, expecting the same bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "files/graph_formats.h"
#include "files/hexil_export.h"
#include "files_test_support.h"
#include "model/network_builder.h"
#include "run_tool.h"

namespace kavrino {
namespace {

const std::string kScripts = KAVRINO_TEST_SOURCE_DIR;

std::string Numbered(const char* prefix, int k) {
  std::string text = prefix;
  text += std::to_string(k);
  return text;
}

class InteropTest : public FilesTest {
 protected:
  InteropTest() { FillDictionaries(); }

  // The rich network with a last name in UTF-8 and ISO-8859-1 at once.
  void Rich() {
    BuildRichNetwork(ws);
    ws.Graph->GetVertex(2)->Prop->Name = "M\xc3\xbcller \xe9";
    SaveOptions() = {true, true};
  }

  // Objects and interactions joined at random, every field varied.
  void Random(int objects, int interactions) {
    NetworkBuilder net(ws);
    // The fixed seed repeats the same network on each run, so a failure can be repeated too.
    std::mt19937 random(11);
    std::vector<TVertex> made;
    for (int k = 0; k < objects; ++k) {
      // The x values are large and the y values tiny, so number texts are tried at both ends;
      // types alternate between 1 and 2.
      const TVertex v = net.Object(Numbered("obj ", k).c_str(), 1 + k % 2,
                                   std::uniform_real_distribution<>(-1e4, 1e4)(random),
                                   std::uniform_real_distribution<>(-1e-3, 1e-3)(random));
      v->Prop->Links.Items.push_back({Text(Numbered("L", k)), 1 + k % 2});
      // Marked as loaded, since a save with these options would otherwise try to fetch the links.
      v->Prop->Links.IsLoaded = true;
      made.push_back(v);
    }
    for (int k = 0; k < interactions; ++k) {
      const TVertex i = net.Interaction({made[random() % made.size()]}, 1 + k % 2);
      i->Prop->Sentences.Texts->Add(Numbered("sentence ", k));
      i->Prop->Sentences.PubMedIds->Add(std::to_string(k));
      // A second edge for the interaction, which was made with one; both may lead to the same
      // object.
      const TEdge e = net.Link(i, made[random() % made.size()]);
      // The remainder is 0, 1 or 2, giving -1, 0 or 1. The cast comes first because an unsigned 0
      // minus 1 would wrap around.
      e->Prop->Direction = std::int8_t(int(random() % 3) - 1);
      e->Directed = e->Prop->Direction != 0;
      e->Prop->Width = std::uniform_real_distribution<>(0, 10)(random);
    }
    SaveOptions() = {true, true};
  }

  std::string Gml() {
    const std::string name = folder.File("net.gml");
    SaveGml(&ws, name.c_str());
    return name;
  }
};

std::string ReadGml(const char* library, const std::string& file) {
  const ToolResult result = RunTool({"/usr/bin/python3", kScripts + "/read_gml.py", library, file});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  return result.Output;
}

TEST_F(InteropTest, NetworkxReadsOurGmlWithCountsAndLabels) {
  Rich();
  EXPECT_EQ(
      ReadGml("networkx", Gml()),
      R"({"nodes": 3, "edges": 2, "labels": ["P53 & <co>", "gene \"q\" 'a'\tb\nc", "M\u00fcller \u00e9"]})");
}

TEST_F(InteropTest, IgraphReadsOurGmlWithCountsAndLabels) {
  Rich();
  // igraph decodes the named entities and leaves character references as they stand.
  EXPECT_EQ(
      ReadGml("igraph", Gml()),
      R"({"nodes": 3, "edges": 2, "labels": ["P53 & <co>", "gene \"q\" 'a'&#9;b&#10;c", "M&#252;ller &#233;"]})");
}

TEST_F(InteropTest, BothReadALargerAndAnEmptyNetwork) {
  // 300 objects and 200 interactions make 500 nodes, and two edges for each interaction make 400.
  Random(300, 200);
  for (const char* library : {"networkx", "igraph"})
    EXPECT_EQ(
        ReadGml(library, Gml()).rfind(R"({"nodes": 500, "edges": 400, "labels": ["obj 0",)", 0), 0u)
        << library;
  ws.FreeGraph();
  ws.NewGraph();
  for (const char* library : {"networkx", "igraph"})
    EXPECT_EQ(ReadGml(library, Gml()), R"({"nodes": 0, "edges": 0, "labels": []})") << library;
}

TEST_F(InteropTest, XmllintValidatesOurNativeFilesAgainstTheirSchema) {
  Rich();
  const std::string plain = folder.File("net.zel");
  const std::string packed = folder.File("net.zelz");
  SaveZelXml(&ws, plain.c_str());
  SaveZelXmlCompressed(&ws, packed.c_str());
  // xmllint unpacks gzip input by itself, so one run holds both files to the schema.
  const ToolResult result = RunTool(
      {"/usr/bin/xmllint", "--noout", "--relaxng", kScripts + "/data/zel.rng", plain, packed});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  // Checks the packed data against the checksum and length stored at its end.
  EXPECT_EQ(RunTool({"/usr/bin/gzip", "-t", packed}).ExitCode, 0);
}

TEST_F(InteropTest, XmllintReadsOurHexilFile) {
  Rich();
  // XML 1.0 forbids these two characters even as references, so xmllint would reject the file if
  // they were written in any form.
  ws.Graph->GetVertex(0)->Prop->Synonyms->Add("control \x01\x02 and <tags>");
  const std::string name = folder.File("net.xml");
  ExportHexil(&ws, name.c_str());
  const ToolResult result = RunTool({"/usr/bin/xmllint", "--noout", name});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

TEST_F(InteropTest, SaveOpenSaveGivesIdenticalBytesPlainAndGzip) {
  Random(300, 200);
  for (const auto& [save, open] : {std::pair{&SaveZelXml, &OpenZelXml},
                                   std::pair{&SaveZelXmlCompressed, &OpenZelXmlCompressed}}) {
    const std::string first = folder.File("first");
    const std::string second = folder.File("second");
    save(&ws, first.c_str());
    TWorkSpace copy;
    ASSERT_TRUE(open(&copy, first.c_str()));
    // The session's dictionaries have not changed since the first save, so the copy's own need not
    // be put in place first.
    save(&copy, second.c_str());
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
    // Equal bytes would also result if the first save had lost something, so the copy is compared
    // with the source as well.
    EXPECT_TRUE(SameNetwork(*ws.Graph, *copy.Graph));
    copy.FreeGraph();
  }
}

}  // namespace
}  // namespace kavrino
