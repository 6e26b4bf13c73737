/*
 * Checks the global lists of layouts and of save, open and image formats, which the Register
 * functions extend and FreeRegistries empties. Entries keep their order, duplicates included, and
 * hold the registrant's pointers, not copies.
 */
#include <gtest/gtest.h>

#include "model/register.h"

namespace kavrino {
namespace {

// These three only give the entries functions of the right signature; no test here calls them.
void SaveNothing(TWorkSpace*, const char*) {}
std::uint8_t OpenNothing(TWorkSpace*, const char*) {
  return 1;
}
void LayOutNothing(TGraph*, const std::int32_t*, std::uint8_t, std::uint8_t, std::uint8_t) {}

class Registries : public ::testing::Test {
 protected:
  // The lists outlive a test, so entries left behind would upset the counts in the next one.
  void TearDown() override { FreeRegistries(); }
};

TEST_F(Registries, KeepRegistrationOrderAndDuplicates) {
  RegisterGrLayout({"Spring", "spring", LayOutNothing, nullptr, nullptr});
  RegisterGrLayout({"Slow", "slow", LayOutNothing, nullptr, nullptr});
  RegisterGrLayout({"Path layout", "path", LayOutNothing, nullptr, nullptr});
  RegisterGrFormat({"Native XML", "zel", SaveNothing});
  RegisterGrFormat({"Plug-in XML", "zel", SaveNothing});
  RegisterGrOpenFormat({"Native XML", "zel", OpenNothing});
  RegisterImFormat({"PNG", "png", SaveNothing});

  ASSERT_EQ(GraphLayouts.size(), 3u);
  EXPECT_STREQ(GraphLayouts[0].Name, "Spring");
  EXPECT_STREQ(GraphLayouts[2].Name, "Path layout");
  ASSERT_EQ(GraphSaveFormats.size(), 2u);
  EXPECT_STREQ(GraphSaveFormats[1].Name, "Plug-in XML");
  EXPECT_STREQ(GraphSaveFormats[1].Ext, GraphSaveFormats[0].Ext);
  EXPECT_EQ(GraphOpenFormats.size(), 1u);
  EXPECT_EQ(ImageFormats.size(), 1u);

  FreeRegistries();
  EXPECT_TRUE(GraphLayouts.empty() && GraphSaveFormats.empty() && GraphOpenFormats.empty() &&
              ImageFormats.empty());
}

TEST_F(Registries, KeepTheRegistrantsTextsAndParametersAsGiven) {
  // Static, because the entry still points here when TearDown runs after the body has returned.
  static char name[] = "Draft";
  // A parameter array in record form: count word, high index, then the elements.
  static struct {
    std::int64_t refCount = -1;
    std::int64_t high = 0;
    TLayoutParam items[1] = {{"k", "spring constant", 0.5}};
  } params;
  RegisterGrLayout({name, "d", LayOutNothing, nullptr, params.items});
  // The change shows through the registry, "Draft" reading as "Craft", so the text was not copied.
  name[0] = 'C';
  EXPECT_STREQ(GraphLayouts[0].Name, "Craft");
  EXPECT_EQ(GraphLayouts[0].Params, params.items);
  // Registering must leave the count word alone.
  EXPECT_EQ(params.refCount, -1);
  FreeRegistries();
  // Emptying the lists must not release or clear the parameters, which still belong to the
  // registrant.
  EXPECT_EQ(params.items[0].Value, 0.5);
}

}  // namespace
}  // namespace kavrino
