/*
 * Checks what the reader makes of network text: which files it takes, how it fills gaps in them,
 * and what a failed read leaves behind. Read puts the text into a memory stream, parses it into
 * the fixture's workspace with a new reader, and keeps the reader's message in error. The tests
 * then look at the workspace's graph through P and E, by position in the file. Dictionaries found
 * in a file wait in the workspace beside the graph, apart from the process's own.
 */
#include <gtest/gtest.h>

#include "files/zel_reader.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

class ZelReaderTest : public FilesTest {
 protected:
  // The reader lives just for this call, so its message is copied out before it goes. The result
  // is returned rather than asserted, because many tests expect a failure.
  bool Read(const std::string& text) {
    TMemoryStream memory(std::vector<std::uint8_t>(text.begin(), text.end()));
    TZELReader reader(ws);
    const bool ok = reader.Parse(memory);
    error = reader.Error();
    return ok;
  }
  /// A network element around the body.
  bool ReadNetwork(const std::string& body) {
    return Read(std::string(kHead) + "<network version=\"2\">\n" + body + "</network>\n");
  }
  // P and E follow the graph pointer unchecked, so call them after a read that succeeded and with
  // an index that exists.
  const TVertexProperty& P(std::int32_t i) { return *ws.Graph->GetVertex(i)->Prop; }
  const TEdgeRec& E(std::int32_t i) { return *ws.Graph->GetEdge(i); }

  std::string error;
};

struct VersionCase {
  const char* root;
  bool loads;
};

// Each case runs on a workspace without a graph, so a graph that is present after a refusal can
// only come from the refused file.
class NetworkVersion : public ZelReaderTest, public ::testing::WithParamInterface<VersionCase> {};

// The version is compared as text, not as a number: "02" and "2.0" are refused although both equal
// two. An absent or empty version is refused as well.
TEST_P(NetworkVersion, OnlyVersionTwoLoads) {
  EXPECT_EQ(Read(std::string(kHead) + GetParam().root), GetParam().loads) << error;
  if (!GetParam().loads) {
    EXPECT_EQ(ws.Graph, nullptr);
    EXPECT_NE(error.find("version"), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Roots, NetworkVersion,
                         ::testing::Values(VersionCase{"<network version=\"2\"/>", true},
                                           VersionCase{"<network/>", false},
                                           VersionCase{"<network version=\"\"/>", false},
                                           VersionCase{"<network version=\"1\"/>", false},
                                           VersionCase{"<network version=\"3\"/>", false},
                                           VersionCase{"<network version=\"02\"/>", false},
                                           VersionCase{"<network version=\"2.0\"/>", false}));

TEST_F(ZelReaderTest, EmptyAndForeignFilesAreEmptyNetworks) {
  // A file with no content, with just a declaration or with a foreign root still succeeds, and the
  // vertex inside the foreign root is ignored. The result is a graph with no vertices, not a null
  // graph.
  for (const char* text : {"", kHead, "  \n", "<other><vertex id=\"1\"/></other>"}) {
    // The graph of the previous round is removed, so the check for a graph below speaks for this
    // text alone.
    ws.FreeGraph();
    ASSERT_TRUE(Read(text)) << text << ": " << error;
    ASSERT_NE(ws.Graph, nullptr);
    EXPECT_EQ(ws.Graph->VertexCount(), 0);
  }
}

struct BadCase {
  const char* name;
  std::string text;
  const char* reason;  // a part of the error
};

class BadFile : public ZelReaderTest, public ::testing::WithParamInterface<BadCase> {};

// The workspace and the dictionaries are filled first, so a partial change would show. The same
// graph pointer must remain, not just an equal graph, and no file dictionaries may be left
// waiting.
TEST_P(BadFile, FailsAndChangesNothing) {
  FillDictionaries();
  BuildRichNetwork(ws);
  TGraph* before = ws.Graph.get();
  EXPECT_FALSE(Read(GetParam().text));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(Dictionaries().EntityNames.Count(), 2);
  EXPECT_FALSE(ws.FileDictionaries);
}

const std::string kVertex =
    R"(<vertices><vertex id="0" componentid="1" componenttype="1"><links/></vertex></vertices>)";
// Cases place this ahead of their fault, so the reader has already met new dictionary entries when
// it fails. They must be dropped along with the rest.
const std::string kNewDictionaries = R"(<entity><el id="9" name="Nine"/></entity>)";

// The last argument names each test after its case, so the names must be unique and consist of
// characters allowed in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFile,
    ::testing::Values(
        BadCase{"Truncated",
                std::string(kHead) + "<network version=\"2\">" + kNewDictionaries +
                    "<vertices><vertex id=\"0\" componentid=\"1\"",
                "XML error"},
        BadCase{"Unclosed", std::string(kHead) + "<network version=\"2\">" + kNewDictionaries,
                "XML error"},
        BadCase{"Garbage", "\x01\x02\xff\xfe garbage \x00\x13", "XML error"},
        BadCase{"Doctype",
                std::string(kHead) +
                    "<!DOCTYPE network [<!ENTITY a \"aaaa\">]><network version=\"2\"/>",
                "DOCTYPE"},
        BadCase{"UndefinedEntity", "<network version=\"2\">&lol;</network>", "XML error"},
        BadCase{"UnknownElementInVertex",
                "<network version=\"2\"><vertices><vertex componentid=\"1\" "
                "componenttype=\"1\"><color/></vertex></vertices></network>",
                "Unexpected element color in vertex"},
        BadCase{"UnknownElementInNetwork",
                "<network version=\"2\">" + kNewDictionaries + "<extra/>" + kVertex + "</network>",
                "Unexpected element extra in network"},
        BadCase{"ElementInSynonym",
                "<network version=\"2\"><vertices><vertex componentid=\"1\" componenttype=\"1\">"
                "<synonyms><synonym>a<b/></synonym></synonyms></vertex></vertices></network>",
                "Unexpected element b in synonym"},
        BadCase{"VertexWithoutType",
                "<network version=\"2\"><vertices><vertex id=\"1\" componentid=\"1\"/>"
                "</vertices></network>",
                "componenttype"},
        BadCase{"VertexWithoutAttributes",
                "<network version=\"2\"><vertices><vertex/></vertices></network>", "componentid"}),
    [](const auto& test) { return test.param.name; });

TEST_F(ZelReaderTest, ACancelledLoadFailsAndChangesNothing) {
  // The flag is set before the parse starts and the text itself is valid, so nothing but the
  // cancel can make this read fail.
  GraphLoadCancelled() = true;
  EXPECT_FALSE(ReadNetwork(kVertex));
  EXPECT_EQ(error, "Loading cancelled");
  EXPECT_EQ(ws.Graph, nullptr);
}

TEST_F(ZelReaderTest, VerticesWithoutIdsAreNumberedAndEdgesFindTheLastOfTwins) {
  // A vertex with an absent or empty id gets its position as id, here 0 and 1. An edge is dropped
  // without an error when an end is absent, empty or unknown, so two of the six edges remain.
  ASSERT_TRUE(ReadNetwork(R"(<vertices>
<vertex componentid="1" componenttype="1"/>
<vertex id="" componentid="2" componenttype="1"/>
<vertex id="a" componentid="3" componenttype="1"/>
<vertex id="A" componentid="4" componenttype="1"/>
</vertices><edges>
<edge from_id="0" to_id="1"/>
<edge from_id="1" to_id="a"/>
<edge from_id="0" to_id="404"/>
<edge from_id="0"/>
<edge to_id=""  from_id="1"/>
<edge/>
</edges>
)")) << error;
  ASSERT_EQ(ws.Graph->VertexCount(), 4);
  ASSERT_EQ(ws.Graph->EdgeCount(), 2);
  EXPECT_EQ(E(0).V1->Index, 0);
  EXPECT_EQ(E(0).V2->Index, 1);
  EXPECT_EQ(E(1).V2->Index, 3);  // "a" and "A" are one id; the later vertex wins
}

TEST_F(ZelReaderTest, NumericAndOtherIdsResolveToTheLastVertexCarryingThem) {
  // Ids are matched as text even when they look like numbers: "7" and "07" are different vertices.
  // Edge "7" to "07" therefore joins index 4, the later of the two sevens, to index 2. The twenty
  // digit id matches no vertex, and its edge is dropped without failing the load.
  ASSERT_TRUE(ReadNetwork(R"(<vertices>
<vertex id="2000000000" componentid="0" componenttype="1"/>
<vertex id="7" componentid="1" componenttype="1"/>
<vertex id="07" componentid="2" componenttype="1"/>
<vertex id="2000000000" componentid="3" componenttype="1"/>
<vertex id="7" componentid="4" componenttype="1"/>
<vertex id="-1" componentid="5" componenttype="1"/>
</vertices><edges>
<edge from_id="7" to_id="07"/>
<edge from_id="2000000000" to_id="-1"/>
<edge from_id="99999999999999999999" to_id="7"/>
</edges>
)")) << error;
  ASSERT_EQ(ws.Graph->EdgeCount(), 2);
  EXPECT_EQ(E(0).V1->Index, 4);
  EXPECT_EQ(E(0).V2->Index, 2);
  EXPECT_EQ(E(1).V1->Index, 3);
  EXPECT_EQ(E(1).V2->Index, 5);
}

TEST_F(ZelReaderTest, EdgeAttributesHaveTheirDefaults) {
  // The first edge has no optional attributes and the second has unusable ones, and both must end
  // with the same defaults. A five digit colour, a style above 65535, a negative select style, a
  // direction of 300, an arrow type of 256 and an overflowing weight all count as absent.
  ASSERT_TRUE(ReadNetwork(R"(<vertices>
<vertex id="0" componentid="1" componenttype="1"/>
</vertices><edges>
<edge from_id="0" to_id="0"/>
<edge from_id="0" to_id="0" width="wide" color="12345" style="70000" selectstyle="-1" direction="300" arrowtype="256" weight="1e999" selected="maybe"/>
<edge from_id="0" to_id="0" direction="1" color="00ff80zz" style="3" role="a&amp;b&#9;c"/>
</edges>
)")) << error;
  ASSERT_EQ(ws.Graph->EdgeCount(), 3);
  for (std::int32_t i = 0; i < 2; ++i) {
    const TEdgeProperty& q = *E(i).Prop;
    EXPECT_EQ(q.Color, (TGLColor3{1, 1, 1}));
    EXPECT_EQ(q.SelectColor, (TGLColor3{1, 1, 1}));
    EXPECT_EQ(q.Width, 2.0);
    EXPECT_EQ(q.SelectWidth, 2.0);
    EXPECT_EQ(q.Style, 0xFFFF);
    EXPECT_EQ(q.SelectStyle, 0xFFFF);
    EXPECT_EQ(q.Direction, 0);
    EXPECT_EQ(q.ArrowType, 0);
    EXPECT_EQ(q.Weight, 0);
    EXPECT_FALSE(q.Selected);
    EXPECT_FALSE(E(i).Directed);
  }
  EXPECT_TRUE(E(2).Directed);
  // The first six digits of "00ff80zz" are used and the rest is ignored: 00, ff and 80 give 0, 1
  // and 128 / 255.
  EXPECT_EQ(E(2).Prop->Color, (TGLColor3{0, 1, 128 / 255.0f}));
  EXPECT_EQ(E(2).Prop->Style, 3);
  EXPECT_EQ(E(2).Prop->Role, "a&b\tc");
}

TEST_F(ZelReaderTest, VertexAttributesAreReadWithTheirDefaults) {
  // Numbers that can't be read or don't fit become 0, so componentid "x", the eleven digit type
  // and x="1e400" all give 0. Marked accepts "true" and "1" but not "yes".
  ASSERT_TRUE(ReadNetwork(R"(<vertices>
<vertex componentid="x" componenttype="99999999999" marked="true" x="1e400" y="-2.5E-7" level="3" interaction_type="two"/>
<vertex componentid="5" componenttype="6" marked="1" name="n" x="abc" interaction_type="0"/>
<vertex componentid="5" componenttype="6" marked="yes"/>
</vertices>
)")) << error;
  EXPECT_EQ(P(0).ComponentId, 0);
  EXPECT_EQ(P(0).ComponentType, 0);
  EXPECT_TRUE(P(0).Marked);
  EXPECT_EQ(P(0).X, 0);
  EXPECT_EQ(P(0).Y, -2.5e-7);
  EXPECT_EQ(P(0).Level, 3);
  // For the interaction type the default is -1, because 0 is a value a file can give, as the next
  // vertex does.
  EXPECT_EQ(P(0).InteractionType, -1);
  EXPECT_TRUE(P(1).Marked);
  EXPECT_EQ(P(1).InteractionType, 0);
  EXPECT_EQ(P(1).X, 0);
  EXPECT_FALSE(P(2).Marked);
  EXPECT_EQ(P(2).InteractionType, -1);
}

TEST_F(ZelReaderTest, TextsKeepTheirBytesSpacesAndLineBreaks) {
  // The lone byte E9 isn't valid UTF-8, yet it must come through unchanged although the file
  // declares UTF-8.
  ASSERT_TRUE(
      Read("<?xml version=\"1.0\" encoding=\"UTF-8\"?><network version=\"2\"><vertices>"
           "<vertex componentid=\"1\" componenttype=\"1\" name=\"M\xc3\xbcller\xe9\">"
           "<synonyms><synonym>  two  spaces\n and &amp; a line\r\n</synonym>"
           "<synonym>&#300;&#13;</synonym></synonyms>"
           "</vertex></vertices></network>"))
      << error;
  EXPECT_EQ(P(0).Name, "M\xc3\xbcller\xe9");
  ASSERT_EQ(P(0).Synonyms->Count(), 2);
  // A line break written as CR LF in the text becomes a single LF, as XML requires. A CR written
  // as a character reference is kept, as the second synonym shows.
  EXPECT_EQ(P(0).Synonyms->Strings(0), "  two  spaces\n and & a line\n");
  // Character 300 is hexadecimal 12C, which is C4 AC in UTF-8.
  EXPECT_EQ(P(0).Synonyms->Strings(1), "\xc4\xac\r");
}

TEST_F(ZelReaderTest, LinksNeedIsLoadedAndSentencesStayParallel) {
  // Links are kept only when isloaded is true, in any letter case, while sentences are kept either
  // way. A link or organism without attributes is skipped.
  ASSERT_TRUE(ReadNetwork(R"(<vertices>
<vertex componentid="1" componenttype="6">
  <links isloaded="False"><link id="x" db_id="1"/></links>
  <sentences isloaded="False"><sentence>kept</sentence></sentences>
</vertex>
<vertex componentid="2" componenttype="6">
  <links isloaded="TRUE"><link id="a&amp;b" db_id="2"/><link/></links>
  <sentences isloaded="True"><sentence link="7">one</sentence><sentence>two</sentence></sentences>
  <species><organism id="9606" name="Homo sapiens"/><organism/></species>
  <connectivity><item typeid="1" count="99999999999"/></connectivity>
</vertex>
</vertices>
)")) << error;
  EXPECT_FALSE(P(0).Links.IsLoaded);
  EXPECT_TRUE(P(0).Links.Items.empty());
  EXPECT_EQ(P(0).Sentences.Texts->Count(), 1);
  EXPECT_EQ(P(0).Sentences.PubMedIds->Count(), 1);
  EXPECT_TRUE(P(1).Links.IsLoaded);
  ASSERT_EQ(P(1).Links.Items.size(), 1u);
  EXPECT_EQ(P(1).Links.Items[0].LinkId, "a&b");
  EXPECT_EQ(P(1).Links.Items[0].DbId, 2);
  ASSERT_EQ(P(1).Sentences.PubMedIds->Count(), 2);
  EXPECT_EQ(P(1).Sentences.PubMedIds->Strings(0), "7");
  // A sentence without a link adds an empty id, so that ids and texts keep the same length and the
  // same index still means the same sentence.
  EXPECT_EQ(P(1).Sentences.PubMedIds->Strings(1), "");
  EXPECT_EQ(P(1).Sentences.Texts->Strings(1), "two");
  ASSERT_EQ(P(1).Species.size(), 1u);
  EXPECT_EQ(P(1).Species[0].Name, "Homo sapiens");
  ASSERT_EQ(P(1).Connectivity.size(), 1u);
  // The item stays although its count is too large to hold; the count alone falls back to 0.
  EXPECT_EQ(P(1).Connectivity[0].Count, 0);
}

TEST_F(ZelReaderTest, ARepeatedLinksElementReplacesTheEarlier) {
  // The second element must clear the items of the first as well as its flag, or the vertex would
  // hold links while claiming none were loaded.
  ASSERT_TRUE(ReadNetwork(R"(<vertices><vertex componentid="1" componenttype="1">
  <links isloaded="True"><link id="a" db_id="1"/></links>
  <links isloaded="False"></links>
</vertex></vertices>
)")) << error;
  EXPECT_FALSE(P(0).Links.IsLoaded);
  EXPECT_TRUE(P(0).Links.Items.empty());
}

// These ids and names differ from those of FillDictionaries, so a value shows which source it came
// from: the interaction id is 7 here and 6 there.
constexpr const char* kFileDictionaries =
    R"(<entity><el id="5" name="Drug"/><el id="7" name="interaction"/></entity>
<interaction_type><el id="3" name="inhibition"/></interaction_type>
<databases><el id="4" name="DrugBank" www="http://db/%s"/><el id="8" name="Other"/></databases>
<pubmedlink www="http://pm/%s"/>
)";

// The reader only reads the process's dictionaries; the file's wait in the workspace for the
// UI thread.
TEST_F(ZelReaderTest, WithoutAKnowledgeBaseTheFileDictionariesReplaceTheOld) {
  FillDictionaries();
  ASSERT_TRUE(ReadNetwork(kFileDictionaries)) << error;
  EXPECT_EQ(Dictionaries().EntityNames.Strings(0), "Protein");
  EXPECT_EQ(Dictionaries().InteractionEntityId, 6);
  ASSERT_TRUE(ws.FileDictionaries);
  const TDictionaries& d = *ws.FileDictionaries;
  // The file lists two entities, but the one named "interaction" isn't counted among the entity
  // types; its id goes to InteractionEntityId instead.
  ASSERT_EQ(d.EntityIds.Count(), 1);
  EXPECT_EQ(d.EntityNames.Strings(0), "Drug");
  EXPECT_EQ(d.EntityNames.Objects(0), 5);
  EXPECT_EQ(d.InteractionEntityId, 7);
  EXPECT_EQ(d.InteractionTypeNames.Strings(0), "inhibition");
  ASSERT_EQ(d.DatabaseLinks.Count(), 2);
  EXPECT_EQ(d.DatabaseLinks.Strings(0), "http://db/%s");
  // A database without an address still adds an empty entry, so that links, names and ids share
  // one index. Id "8" is at index 1, and so is its empty link.
  EXPECT_EQ(d.DatabaseLinks.Strings(1), "");
  EXPECT_EQ(d.DatabaseIds.IndexOf("8"), 1);
  EXPECT_EQ(d.PubMedLink, "http://pm/%s");
}

TEST_F(ZelReaderTest, WithAKnowledgeBaseTheDictionariesStay) {
  FillDictionaries();
  // The argument makes the knowledge base count as connected. The file's dictionaries are then
  // dropped rather than left waiting, while the network itself still loads.
  SetKnowledgeBase(std::make_unique<FakeKnowledgeBase>(true));
  ASSERT_TRUE(ReadNetwork(kFileDictionaries)) << error;
  EXPECT_FALSE(ws.FileDictionaries);
  EXPECT_EQ(Dictionaries().EntityNames.Strings(0), "Protein");
  EXPECT_EQ(Dictionaries().InteractionEntityId, 6);
  EXPECT_EQ(Dictionaries().PubMedLink, "http://www.ncbi.nlm.nih.gov/pubmed/%s?a=1&b=2");
}

}  // namespace
}  // namespace kavrino
