// The example networks of data/examples: their dictionaries name each entity type once, and
// data/Pic has the pictures of every type they name.
#include <filesystem>
#include <set>

#include "files/graph_formats.h"
#include "files/type_icons.h"
#include "files_test_support.h"
#include "model/common_variables.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

class ExampleNetworksTest : public FilesTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The settings outlive the test, so the picture path set below is taken back here.
  ~ExampleNetworksTest() override { Settings() = {}; }
};

TEST_P(ExampleNetworksTest, NamesEachTypeOnceAndHasItsPictures) {
  const std::string file = std::string(KAVRINO_SOURCE_DIR) + "/data/examples/" + GetParam();
  ASSERT_EQ(OpenZelXml(&ws, file.c_str()), 1) << TakeOpenError();
  const TDictionaries& d = Dictionaries();
  // The set starts with the id of interactions, so an entity type that reuses it is reported just
  // like one listed twice.
  std::set<std::string> ids{std::to_string(d.InteractionEntityId)};
  for (int i = 0; i < d.EntityIds.Count(); ++i)
    EXPECT_TRUE(ids.insert(d.EntityIds.Strings(i)).second) << "id " << d.EntityIds.Strings(i);
  // The path has to be set before the icons are loaded. Missing pictures are then found through
  // the log.
  Settings().ImagePath = std::string(KAVRINO_SOURCE_DIR) + "/data/Pic";
  LoadTypeIcons();
  for (const std::string& line : log.Lines())
    EXPECT_FALSE(line.starts_with("File not found: ")) << line;
}

// The names follow the order of the values below. A third example would need a name of its own
// here, since test names must be unique.
std::string ExampleName(const ::testing::TestParamInfo<std::string>& example) {
  return example.index == 0 ? "P53Pathway" : "SignallingNetwork";
}

INSTANTIATE_TEST_SUITE_P(EveryExample, ExampleNetworksTest,
                         ::testing::Values("p53-pathway.zel", "signalling-network.zel"),
                         ExampleName);

}  // namespace
}  // namespace kavrino
