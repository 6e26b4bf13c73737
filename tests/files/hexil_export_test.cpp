/*
 * Exports small networks as Hexil XML, parses the result with pugixml and checks elements, ids,
 * positions and texts. The fixture fills the dictionaries, whose entity names become element
 * names, and starts an empty graph that NetworkBuilder adds to. Export then writes, parses and
 * returns the root element. Other tests call WriteHexil directly, where a failure must come out as
 * an exception.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "files/hexil_export.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

class HexilExportTest : public FilesTest {
 protected:
  HexilExportTest() {
    FillDictionaries();
    ws.NewGraph();
  }
  // A parse error is recorded but does not stop the test. The root is then a null node, whose
  // children and values pugixml gives as empty, so later checks fail without a crash.
  pugi::xml_node Export() {
    TMemoryStream memory;
    WriteHexil(&ws, memory);
    text = memory.Text();
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    return document.child("hexil");
  }
  std::string text;
  // Nodes are handles into this document, so it is a member to outlive Export; a second Export
  // makes the nodes of the first invalid.
  pugi::xml_document document;
};

// One digit, fourteen decimals and an exponent of at least three digits. A positive number or zero
// has a blank where the minus would stand, so the widths match.
TEST(HexilNumber, HasTheFixedDoubleForm) {
  EXPECT_EQ(HexilNumber(400), " 4.00000000000000E+002");
  EXPECT_EQ(HexilNumber(-0.5), "-5.00000000000000E-001");
  EXPECT_EQ(HexilNumber(0), " 0.00000000000000E+000");
  EXPECT_EQ(HexilNumber(1e-300), " 1.00000000000000E-300");
}

TEST_F(HexilExportTest, PositionsFillAnEightHundredBySixHundredFrame) {
  NetworkBuilder net(ws);
  net.Object("a", NetworkBuilder::kProtein, 10, 2);
  net.Object("b", NetworkBuilder::kProtein, 20, 2);
  net.Object("c", NetworkBuilder::kProtein, 30, 2);
  const pugi::xml_node root = Export();
  int n = 0;
  for (const pugi::xml_node element : root.children("protein")) {
    ++n;
    EXPECT_EQ(element.attribute("id").as_int(), n);
    // The frame is the largest coordinate plus a tenth: 30 * 1.1 = 33 across and 2 * 1.1 = 2.2 up.
    // The first object lands at 10 / 33 * 800, about 242.4. The y axis is turned over, so a y of 2
    // gives 600 - 545.5, about 54.5.
    EXPECT_EQ(std::string(element.child_value("x")), HexilNumber(10.0 * n / 33 * 800));
    EXPECT_EQ(std::string(element.child_value("y")), HexilNumber(600 - 2 / 2.2 * 600));
  }
  EXPECT_EQ(n, 3);
  // The declaration is 38 characters, and the line break makes 39.
  EXPECT_EQ(text.substr(0, 39), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

TEST_F(HexilExportTest, AVertexAtTheOriginAloneSitsMidFrame) {
  // With a largest coordinate of 0 the usual division would be 0 / 0, so half of 800 and half of
  // 600 are expected instead.
  NetworkBuilder(ws).Object("alone");
  const pugi::xml_node element = Export().child("protein");
  EXPECT_EQ(std::string(element.child_value("x")), HexilNumber(400));
  EXPECT_EQ(std::string(element.child_value("y")), HexilNumber(300));
}

TEST_F(HexilExportTest, ReactionsListInputsAndOutputsAndIdsRunOverAll) {
  NetworkBuilder net(ws);
  const TVertex substrate = net.Object("s", NetworkBuilder::kProtein, 1, 1);
  const TVertex product = net.Object("p", NetworkBuilder::kGene, 2, 2);
  const TVertex reaction = net.Interaction({substrate, product});
  // Edge 1 joins the reaction to the product. Its direction of -1 makes the product an output,
  // while edge 0 leaves the substrate an input.
  ws.Graph->GetEdge(1)->Prop->Direction = -1;
  const TVertex next = net.Interaction({reaction});
  (void)next;
  // Object ids are built from the component id where there is one, giving proteinID42. The gene
  // and the reaction have none and fall back on their running numbers 2 and 3, which go on across
  // element types.
  substrate->Prop->ComponentId = 42;
  substrate->Prop->Links.Items.push_back({Text("P1"), 1});
  substrate->Prop->Species.push_back({9606, Text("Homo sapiens")});
  const pugi::xml_node root = Export();

  const pugi::xml_node protein = root.child("protein");
  EXPECT_EQ(protein.attribute("id").as_int(), 1);
  const pugi::xml_node object = protein.child("object");
  EXPECT_STREQ(object.attribute("id").value(), "proteinID42");
  EXPECT_EQ(object.attribute("type_id").as_int(), 1);
  EXPECT_STREQ(object.child_value("sn"), "s");
  EXPECT_STREQ(object.child_value("sy"), "s");
  EXPECT_STREQ(object.child("dbref").child_value("name"), "UniProt");
  // The link pattern comes from the dictionary with its %s left in place, not filled with the
  // accession.
  EXPECT_STREQ(object.child("dbref").child_value("www_link"), "http://www.uniprot.org/uniprot/%s");
  EXPECT_STREQ(object.child("os").child_value("Latin"), "Homo sapiens");
  EXPECT_EQ(root.child("gene").attribute("id").as_int(), 2);

  const pugi::xml_node first = root.child("reaction");
  EXPECT_EQ(first.attribute("id").as_int(), 3);
  const pugi::xml_node reactionObject = first.child("object");
  EXPECT_STREQ(reactionObject.attribute("id").value(), "reactionID3");
  EXPECT_STREQ(
      reactionObject.child("input").child("input_item").child("protein").attribute("id").value(),
      "proteinID42");
  EXPECT_STREQ(
      reactionObject.child("output").child("output_item").child("gene").attribute("id").value(),
      "geneID2");
  // A reaction joined to another reaction names it as a reaction.
  EXPECT_STREQ(first.next_sibling("reaction")
                   .child("object")
                   .child("input")
                   .child("input_item")
                   .child("reaction")
                   .attribute("id")
                   .value(),
               "reactionID3");
}

TEST_F(HexilExportTest, TextsBecomeWellFormedUtf8) {
  NetworkBuilder(ws).Object("Caf\xe9 <&> \x01 M\xc3\xbcller");
  const pugi::xml_node object = Export().child("protein").child("object");
  // The lone \xe9 is not valid UTF-8 and is taken as ISO-8859-1, while the pair \xc3\xbc is kept
  // as it is. XML 1.0 has no place for \x01, so it turns into a blank, which gives three in a row.
  EXPECT_STREQ(object.child_value("sn"), "Caf\xc3\xa9 <&>   M\xc3\xbcller");
}

// pugixml keeps blank-only texts when asked to, and like every XML reader turns a raw CR into LF.
TEST_F(HexilExportTest, TabsLineBreaksAndCarriageReturnsComeBackExactly) {
  const std::vector<std::string> samples = {"a\rb", "a\r\nb", "a\nb", "a\tb",  "\r",
                                            "\r\n", "\t",     " \n ", "end\r", "\r\rmixed\t\n\r"};
  for (const std::string& sample : samples) {
    ws.NewGraph();
    const TVertex v = NetworkBuilder(ws).Object(sample.c_str());
    v->Prop->Species.push_back({1, Text(sample)});
    TMemoryStream memory;
    WriteHexil(&ws, memory);
    const std::string written = memory.Text();
    pugi::xml_document read;
    ASSERT_TRUE(read.load_string(written.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    const pugi::xml_node object = read.child("hexil").child("protein").child("object");
    // Since the parser turns a raw CR into LF, a sample with a CR only matches if the writer put
    // it out as a character reference.
    EXPECT_EQ(object.child_value("sn"), sample);
    EXPECT_EQ(object.child("os").child_value("Latin"), sample);
  }
}

TEST_F(HexilExportTest, UnknownTypesAndBadNamesFail) {
  NetworkBuilder net(ws);
  const TVertex v = net.Object("x");
  // Each fault is undone before the next, so each throw has one cause: a type with no entry, a
  // type name whose blank can't stand in an element name, and a link to an unknown database.
  v->Prop->ComponentType = 77;
  TMemoryStream memory;
  EXPECT_THROW(WriteHexil(&ws, memory), std::runtime_error);
  v->Prop->ComponentType = 1;
  Dictionaries().EntityNames.Put(0, "Small molecule");
  EXPECT_THROW(WriteHexil(&ws, memory), std::runtime_error);
  Dictionaries().EntityNames.Put(0, "Protein");
  v->Prop->Links.Items.push_back({Text("L"), 99});
  EXPECT_THROW(WriteHexil(&ws, memory), std::runtime_error);
}

TEST_F(HexilExportTest, AWriteFailureReachesTheCallerUnchanged) {
  NetworkBuilder net(ws);
  for (int i = 0; i < 50; ++i)
    net.Object(("protein " + std::to_string(i)).c_str());
  // The stream fills up at the first byte, early on, and well into the fifty objects. The stream's
  // own exception type must come through, not one from the XML side.
  for (const std::size_t limit : {0, 100, 3000}) {
    FullStream full(limit);
    EXPECT_THROW(WriteHexil(&ws, full), EWriteError) << limit;
    EXPECT_LE(full.Bytes().size(), limit);
  }
}

TEST_F(HexilExportTest, AWorkspaceWithoutAGraphCreatesNoFile) {
  TWorkSpace none;
  const std::string name = folder.File("none.xml");
  ExportHexil(&none, name.c_str());
  EXPECT_FALSE(std::filesystem::exists(name));
  // The same path works once there is a graph, so the missing file above was not due to the folder
  // or the name.
  NetworkBuilder(ws).Object("a", NetworkBuilder::kProtein, 1, 1);
  ExportHexil(&ws, name.c_str());
  EXPECT_TRUE(std::filesystem::exists(name));
}

}  // namespace
}  // namespace kavrino
