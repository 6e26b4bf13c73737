// A written pathway template read by another XML reader: well-formed, and holding the texts
// and the shape the template has.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/pathway/path_template_file.h"
#include "files/files_test_support.h"
#include "files/run_tool.h"
#include "path_template_samples.h"

namespace kavrino {
namespace {

// Writes a filled template to a temporary file and queries it with xmllint, so the texts are
// judged by a parser other than the program's own. The file has to be written before XPath is
// called, since XPath starts xmllint on it anew for each expression.
class PathTemplateInteropTest : public ::testing::Test {
 protected:
  std::string XPath(const std::string& expression) {
    const ToolResult r = RunTool({"/usr/bin/xmllint", "--nonet", "--xpath", expression, file});
    EXPECT_EQ(r.ExitCode, 0) << r.Output;
    // xmllint ends what it prints with a line feed.
    return r.Output.ends_with('\n') ? r.Output.substr(0, r.Output.size() - 1) : r.Output;
  }
  PathDictionaryScope dictionaries;
  TempFolder folder;
  // Declared after folder, because members are built in declaration order and this one asks folder
  // for its path.
  std::string file = folder.File("template.zelp");
};

TEST_F(PathTemplateInteropTest, XmllintReadsTheTemplateAsWritten) {
  TPathTemplate path = FilledTemplate(3);
  path.Objects[0].Objects = {
      ObjectRow("a<b>&\"c\" 'd' M\xc3\xbcller", "Protein", "Homo sapiens", "7157", "1", "9606")};
  path.Objects[3].Identifiers = {IdentifierRow("P04637", "Any", "0")};
  // Item 1 of the database list is BioGRID, the name the checked='1' query returns below.
  Check(path.Interactions[1].Databases, {1});
  path.Interactions[2].Direction = TSlotDirection::RightToLeft;
  WritePathTemplate(path, file);

  const ToolResult valid = RunTool({"/usr/bin/xmllint", "--noout", "--nonet", file});
  EXPECT_EQ(valid.ExitCode, 0) << valid.Output;
  EXPECT_EQ(XPath("string(/pathway_template/@length)"), "3");
  // The length counts interactions, so length 3 gives four components, with ids 0 to 3.
  EXPECT_EQ(XPath("count(/pathway_template/components/component)"), "4");
  EXPECT_EQ(XPath("count(/pathway_template/interactions/interaction)"), "3");
  EXPECT_EQ(XPath("string(//component[@id='0']//syn_component/@name)"),
            "a<b>&\"c\" 'd' M\xc3\xbcller");
  EXPECT_EQ(XPath("string(//component[@id='3']//db_component/@db_name)"), "any");
  EXPECT_EQ(XPath("string(//interaction[@id='1']//database[@checked='1']/@name)"), "BioGRID");
  EXPECT_EQ(XPath("string(//interaction[@id='2']/@direction)"), "-1");
}

}  // namespace
}  // namespace kavrino
