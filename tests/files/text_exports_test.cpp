/*
 * Checks the NNP and GML text exports by comparing their output with literal text. The fixture
 * fills the dictionaries and starts an empty graph; tests add a two-vertex network or a richer
 * one, and each export goes to a memory stream that is returned as a string. Small networks are
 * compared whole, the rich one by the passages that the options add. Escaping, missing dictionary
 * entries and the forms of an empty workspace are covered along the way.
 */
#include <gtest/gtest.h>

#include "files/gml_export.h"
#include "files/nnp_export.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/network_builder.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

class TextExportsTest : public FilesTest {
 protected:
  TextExportsTest() {
    FillDictionaries();
    ws.NewGraph();
  }
  std::string Nnp() {
    TMemoryStream memory;
    WriteNnp(&ws, memory);
    return memory.Text();
  }
  std::string Gml(const TSaveOptions& options = {}) {
    TMemoryStream memory;
    WriteGml(&ws, memory, options);
    return memory.Text();
  }
  // Slot 0 the object "A", slot 1 a binding interaction, an edge from the interaction to it.
  void ObjectAndInteraction(const char* name = "A") {
    NetworkBuilder net(ws);
    // The coordinates 1 and 1e20 show both number forms in GML: "1.0", which keeps a decimal
    // place, and "1.0E20".
    const TVertex a = net.Object(name, NetworkBuilder::kProtein, 1, 1e20);
    const TVertex i = net.Interaction({});
    const TEdge e = net.Link(i, a);
    e->Directed = true;
    e->Prop->Direction = 1;
    e->Prop->Role = "r";
  }
};

TEST_F(TextExportsTest, NnpListsObjectsInteractionsAndEdges) {
  ObjectAndInteraction();
  EXPECT_EQ(Nnp(), "2\n0 1 Protein \"A\"\n1 1 reaction \"binding\"\n\n#1 -> 0\n");
  ws.Graph->GetEdge(0)->Directed = false;
  // The last '#' starts the only edge line, so just the arrow's change from "->" to "--" is
  // compared.
  EXPECT_EQ(Nnp().substr(Nnp().rfind('#')), "#1 -- 0\n");
}

TEST_F(TextExportsTest, NnpOfAnEmptyGraphIsTheCountAndAnEmptyLine) {
  EXPECT_EQ(Nnp(), "0\n\n");
  // A new workspace has no graph at all and gives no output, unlike a graph without vertices,
  // which still gives its count of 0.
  TWorkSpace none;
  TMemoryStream memory;
  WriteNnp(&none, memory);
  EXPECT_EQ(memory.Text(), "");
}

TEST_F(TextExportsTest, NnpNamesCannotBreakTheirLine) {
  ObjectAndInteraction("say \"hi\"\\\nnow");
  // The quote, the backslash and the line feed each become a two-character escape, so the record
  // stays on one line and its closing quote can be told apart.
  EXPECT_NE(Nnp().find("0 1 Protein \"say \\\"hi\\\"\\\\\\nnow\"\n"), std::string::npos);
}

TEST_F(TextExportsTest, NnpStopsAtATypeTheDictionariesLack) {
  ObjectAndInteraction();
  // The filled dictionaries have no type 77, and the export throws instead of writing a line
  // without a type name.
  ws.Graph->GetVertex(0)->Prop->ComponentType = 77;
  EXPECT_THROW(Nnp(), std::runtime_error);
}

TEST_F(TextExportsTest, GmlHoldsTheDictionariesNodesAndEdges) {
  // The name holds the same letter twice, first as UTF-8 and then as a single Latin-1 byte. Both
  // must come out as &#233;, which keeps the file plain ASCII.
  ObjectAndInteraction("Caf\xc3\xa9 \"\xe9\"");
  EXPECT_EQ(Gml(), R"(graph [
  entity [
    el [
        id 1
        name "Protein"
    ]
    el [
        id 2
        name "Gene"
    ]
    el [
        id 6
        name "interaction"
    ]
  ]
  interaction_type [
    el [
        id 1
        name "binding"
    ]
    el [
        id 2
        name "expression"
    ]
  ]
  databases [
    el [
        id 1
        name "UniProt"
        www "http://www.uniprot.org/uniprot/%s"
    ]
    el [
        id 2
        name "Ensembl"
    ]
  ]
  pubmedlink [
    www "http://www.ncbi.nlm.nih.gov/pubmed/%s?a=1&amp;b=2"
  ]
  node [
    id 0
    componentid 1
    componenttype 1
    marked "False"
    label "Caf&#233; &quot;&#233;&quot;"
    level 0
    graphics [
      x 1.0
      y 1.0E20
    ]
    synonyms [
      synonym [
        name "Caf&#233; &quot;&#233;&quot;"
      ]
    ]
    links [
      isloaded "False"
    ]
  ]
  node [
    id 1
    componentid 2
    componenttype 6
    marked "False"
    label ""
    level 0
    graphics [
      x 0.0
      y 0.0
    ]
    interaction_type 1
    links [
      isloaded "False"
    ]
    sentences [
      isloaded "False"
    ]
  ]
  edge [
    source 1
    target 0
    direction 1
    role "r"
  ]
]
)");
}

TEST_F(TextExportsTest, GmlWithTheOptionsOnHoldsLinksSentencesSpeciesAndConnectivity) {
  BuildRichNetwork(ws);
  // With both options on, the sections that otherwise say only isloaded "False" carry their
  // contents. Line breaks inside a sentence become &#13;&#10;, so its value stays on one line.
  const std::string text = Gml({true, true});
  EXPECT_NE(text.find(R"(    links [
      isloaded "True"
      link [
        id "P04637"
        db_id 1
      ]
      link [
        id "ENSG&amp;1"
        db_id 2
      ]
    ]
    species [
      organism [
        id 9606
        name "Homo sapiens"
      ]
    ]
    connectivity [
      item [
        typeid 1
        count 12
      ]
)"),
            std::string::npos);
  EXPECT_NE(text.find(R"(    sentences [
      isloaded "True"
      sentence [
        link "123"
        text "A binds B."
      ]
      sentence [
        link ""
        text "Second &amp; &lt;last&gt; sentence&#13;&#10;with lines"
      ]
    ]
)"),
            std::string::npos);
  // Seventeen significant digits reveal that the stored double lies just beside -2.5E-7.
  EXPECT_NE(text.find("      y -2.4999999999999999E-7\n"), std::string::npos);
}

}  // namespace
}  // namespace kavrino
