// The options dialog's values without a window: settings to values and back, paths, the
// language entry, the port check and the database list's reloading.
#include <gtest/gtest.h>

#include "dialogs/options/options_model.h"
#include "model/common_variables.h"
#include "session/settings.h"
#include "tests/files/files_test_support.h"
#include "view/force_params.h"

namespace kavrino {
namespace {

// A settings file in which every key differs from its default.
constexpr const char* kEveryKey =
    "[Database]\nHost=db.example.org\nPort=3307\nUsername=reader\nPassword=s3cret\n"
    "Database=kb2\nStandAlong=1\n"
    "[Webservice]\nUseWebservice=1\nAddress=https://ws.example.org/svc\nUsername=wsuser\n"
    "Password=wspass\nUseProxy=1\nProxyServer=proxy.example.org\nProxyPort=8080\n"
    "ProxyUsername=puser\nProxyPassword=ppass\n"
    "[Graphic]\nSelectionColor=102030\nBackgroundColor=FFFFF0\nEdgeSelectionColor=00FF80\n"
    "ImagePath=/opt/icons\n"
    "[Font]\nName=DejaVu Sans\nSize=14\nColor=804020\nBold=1\nItalic=1\nUnderline=1\n"
    "[Browser]\nCommand=firefox\n[Mail]\nCommand=thunderbird\n"
    "[Language]\nLang_dir=lang2\nLang=ru\nFallbackLang=en\n"
    "[GPU]\nAcceleration=False\n[CPU]\nCPU count=6\n"
    "[Load]\nLoadSentences=0\nLoadLinks=1\n"
    "[Layout]\nFq_K=5\nFi_L=2\nFp_P=-2\nF_l=12\nF_k=0.1\nF_m=4\nF_p=2\nFr_R0=900\nFr_L=-9\n";

// Each test works in a folder of its own, with the settings file written and read there. The
// layout parameters are global, so they are reset before and after each test; otherwise values
// loaded from kEveryKey would reach the next one.
class OptionsModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() { ForceParams = {}; }
  std::string Folder() const { return folder.Path().string() + "/"; }
  // Writes the settings now in force and returns the file's text. Comparing two such texts covers
  // every key written, without naming them one by one. Each call overwrites the file.
  std::string Saved() const {
    SaveSettings(Folder(), db);
    return ReadFileBytes(SettingsFileName(Folder()));
  }

  TempFolder folder;
  // Declared after folder because it is built from it; it is also destroyed first, while the
  // folder still exists.
  LogCapture log{folder};
  TDbParams db;
};

TEST_F(OptionsModelTest, EveryValueGoesFromTheSettingsThroughTheDialogBackUnchanged) {
  WriteFileBytes(SettingsFileName(Folder()), kEveryKey);
  LoadSettings(Folder(), db);
  // The reference is a saved text and not kEveryKey itself, so differences in how the writer lays
  // out the file do not matter.
  const std::string before = Saved();
  const TOptionsValues values = OptionsFromSettings(Settings(), GLFont(), db, Folder());

  // What the dialog edits is forgotten, what it does not edit stays; then the values return.
  const std::string fallback = Settings().FallbackLang;
  Settings() = {};
  Settings().FallbackLang = fallback;
  GLFont() = {};
  db = {};
  StoreOptions(values, Folder(), Settings(), GLFont(), db);
  EXPECT_EQ(Saved(), before);
  // The comparison alone would also hold if both saves had lost a key, so two values are looked up
  // in the text as well.
  EXPECT_NE(before.find("Password=s3cret"), std::string::npos);
  EXPECT_NE(before.find("Lang_dir=lang2"), std::string::npos);
}

TEST_F(OptionsModelTest, ValuesShowTheConnectionColoursAndRelativePaths) {
  WriteFileBytes(SettingsFileName(Folder()), kEveryKey);
  LoadSettings(Folder(), db);
  const TOptionsValues v = OptionsFromSettings(Settings(), GLFont(), db, Folder());
  EXPECT_EQ(v.Db.Host, "db.example.org");
  EXPECT_EQ(v.Db.Port, "3307");
  EXPECT_EQ(v.Db.Database, "kb2");
  EXPECT_EQ(v.ProxyPort, "8080");
  // The file writes red first and TColor keeps red in the lowest byte: 102030 becomes 0x302010,
  // and likewise 00FF80 becomes 0x80FF00.
  EXPECT_EQ(v.SelectionColor, TColor(0x302010));
  EXPECT_EQ(v.EdgeSelectionColor, TColor(0x80FF00));
  EXPECT_EQ(v.Font.Color, TColor(0x204080));
  // A path outside the program folder is shown in full, while one inside it is shown relative to
  // it, as lang2 is.
  EXPECT_EQ(v.ImagePath, "/opt/icons");
  EXPECT_EQ(v.LangPath, "lang2");
  EXPECT_EQ(v.LanguageIndex, 2);
  EXPECT_EQ(v.CPUCount, 6);
  EXPECT_FALSE(v.LoadSentences);
  EXPECT_FALSE(v.GPUAcceleration);
  // Tells whether the GPU choice is offered at all, apart from whether it is switched on.
  EXPECT_FALSE(v.GPUEnabled);
}

TEST_F(OptionsModelTest, StoringKeepsTheAlphaOfTheColours) {
  TOptionsValues v = OptionsFromSettings(Settings(), GLFont(), db, Folder());
  v.SelectionColor = 0x00FF00;
  v.BackgroundColor = 0xFFFFFF;
  v.Font.Color = 0x0000FF;
  StoreOptions(v, Folder(), Settings(), GLFont(), db);
  // A TColor has no alpha, so the 0.3 can come only from the colour stored before. 0x00FF00 gives
  // green 1 and the other two 0.
  EXPECT_EQ(Settings().SelectionColor, (TGLColor4{0, 1, 0, 0.3f}));
  EXPECT_EQ(Settings().BackgroundColor, (TGLColor4{1, 1, 1, 1}));
  // 0x0000FF is pure red, not blue, as the lowest byte is red. The font colour goes to two places,
  // and both are checked.
  EXPECT_EQ(Settings().FontColor, (TGLColor4{1, 0, 0, 1}));
  EXPECT_EQ(GLFont().Color, TColor(0x0000FF));
}

TEST_F(OptionsModelTest, TypedFoldersAreStoredAbsoluteAndWrittenRelative) {
  struct Case {
    const char* Typed;
    std::string Stored;
    const char* Written;
  };
  // An empty entry stands for the program folder itself: it is stored as that folder and written
  // as nothing. Absolute paths pass through unchanged both ways.
  const Case cases[] = {
      {"Pic", Folder() + "Pic", "ImagePath=Pic\n"},
      {"/opt/icons", "/opt/icons", "ImagePath=/opt/icons\n"},
      {"", Folder(), "ImagePath=\n"},
  };
  for (const Case& c : cases) {
    // Starts from the settings that the previous case left behind, so each case must fully replace
    // the path.
    TOptionsValues v = OptionsFromSettings(Settings(), GLFont(), db, Folder());
    v.ImagePath = c.Typed;
    StoreOptions(v, Folder(), Settings(), GLFont(), db);
    EXPECT_EQ(Settings().ImagePath, c.Stored) << c.Typed;
    EXPECT_NE(Saved().find(c.Written), std::string::npos) << c.Typed;
    // Shown again as typed.
    EXPECT_EQ(OptionsFromSettings(Settings(), GLFont(), db, Folder()).ImagePath, c.Typed);
  }
}

TEST_F(OptionsModelTest, LanguageEntriesAndCodes) {
  // The whole code has to match, with case ignored. An unknown code such as de, or a longer word
  // such as english, falls back to entry 0.
  const std::pair<const char*, int> shown[] = {{"", 0},   {"en", 1}, {"EN", 1},     {"ru", 2},
                                               {"Ru", 2}, {"de", 0}, {"english", 0}};
  for (const auto& [code, index] : shown)
    EXPECT_EQ(LanguageIndexOf(code), index) << code;
  // Index -1 means that no entry is selected and leaves the stored code alone; the other indexes
  // replace it.
  const std::pair<int, const char*> stored[] = {{0, ""}, {1, "en"}, {2, "ru"}, {-1, "ru"}};
  for (const auto& [index, code] : stored) {
    // Each row starts from ru, so the result does not hang on the row before, and the row for -1
    // has a code to keep.
    Settings().Lang = "ru";
    TOptionsValues v = OptionsFromSettings(Settings(), GLFont(), db, Folder());
    v.LanguageIndex = index;
    StoreOptions(v, Folder(), Settings(), GLFont(), db);
    EXPECT_EQ(Settings().Lang, code) << index;
  }
  // "Auto" stored as an empty code shows "Auto" again.
  EXPECT_EQ(OptionsFromSettings(Settings(), GLFont(), db, Folder()).LanguageIndex, 2);
  Settings().Lang = "";
  EXPECT_EQ(OptionsFromSettings(Settings(), GLFont(), db, Folder()).LanguageIndex, 0);
}

TEST(OptionsPortTest, BothPortEditsShareTheLastValidPort) {
  TOptionsModel model([](const TDbParams&) { return std::vector<std::string>{}; });
  TOptionsValues v;
  v.Db.Port = "3306";
  model.Load(v);
  struct Case {
    const char* Typed;
    bool Accepted;
    const char* After;
    const char* LastValid;
  };
  // The rows build on each other. An empty text is accepted but does not become the last valid
  // port, so -1 after it goes back to 65535. 0 is a valid port and replaces it. 12ab fails
  // although it begins with digits, and the number of twenty digits must be refused, not wrapped.
  const Case cases[] = {
      {"70000", false, "3306", "3306"}, {"65535", true, "65535", "65535"},
      {"", true, "", "65535"},          {"-1", false, "65535", "65535"},
      {"abc", false, "65535", "65535"}, {"0", true, "0", "0"},
      {"12ab", false, "0", "0"},        {"99999999999999999999", false, "0", "0"},
  };
  for (const Case& c : cases) {
    // CheckPort rewrites the text it is given when it refuses it, so it needs a string that can be
    // changed.
    std::string text = c.Typed;
    EXPECT_EQ(model.CheckPort(text), c.Accepted) << c.Typed;
    EXPECT_EQ(text, c.After) << c.Typed;
    EXPECT_EQ(model.LastValidPort(), c.LastValid) << c.Typed;
  }
}

TEST(OptionsDatabaseListTest, TheListIsReadAgainOnlyForAChangedLogin) {
  int reads = 0;
  bool fail = false;
  TOptionsModel model([&](const TDbParams& p) {
    // Counted before the possible throw, so failed logins count as reads too.
    ++reads;
    if (fail) throw TDbError(1045, "Access denied");
    return std::vector<std::string>{"kb", p.Host};
  });
  model.Load({});
  EXPECT_TRUE(model.ListMustReload());
  // The second name is the host used for the login, here still empty. It shows later which values
  // the reader was given.
  EXPECT_EQ(model.DatabaseNames(), (std::vector<std::string>{"kb", ""}));
  EXPECT_FALSE(model.ListMustReload());
  model.DatabaseNames();
  EXPECT_EQ(reads, 1);
  // The database name is no part of the login.
  model.Values.Db.Database = "other";
  model.DatabaseNames();
  EXPECT_EQ(reads, 1);
  // Each of the four login fields is changed in turn, and each change must cause exactly one read:
  // 1 + 4 = 5.
  for (std::string TDbParams::*field :
       {&TDbParams::Host, &TDbParams::Port, &TDbParams::Username, &TDbParams::Password}) {
    model.Values.Db.*field += "x";
    EXPECT_TRUE(model.ListMustReload());
    model.DatabaseNames();
  }
  EXPECT_EQ(reads, 5);
  EXPECT_EQ(model.DatabaseNames().back(), "x");
  fail = true;
  model.Values.Db.Password = "wrong";
  // The exception stays inside the model: the caller gets an empty list, and ListError tells this
  // apart from a server without databases.
  EXPECT_TRUE(model.DatabaseNames().empty());
  EXPECT_TRUE(model.ListError());
  // A failed login is not asked again until something changes.
  model.DatabaseNames();
  EXPECT_EQ(reads, 6);
}

}  // namespace
}  // namespace kavrino
