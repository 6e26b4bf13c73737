// Translation of the texts: the language codes, the files and what they change.
#include "session/translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "files/po_file.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "tests/app/app_test_support.h"
#include "tests/files/files_test_support.h"

namespace kavrino {
namespace {

using TEnv = std::map<std::string, std::string>;

// The lambda stands in for the process environment, so the rows don't depend on the machine. A
// name missing from the map gives nullptr, as an unset variable does with getenv, while a variable
// set to nothing gives an empty string. The returned pointers belong to env, which outlives the
// call.
TLanguageCodes CodesWith(const std::string& lang, const std::string& fallback, const TEnv& env) {
  return LanguageCodes(lang, fallback, [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

// With no language given, LANG "ru_RU.UTF-8" gives that whole value as the language and its first
// two characters, "ru", as the fallback, even over a given "en". A value with a slash counts as
// unset, which keeps a path out of the file names built from the codes.
TEST(LanguageCodes, AGivenLanguageStaysElseTheEnvironmentGivesBoth) {
  const struct {
    const char* What;
    std::string Lang, Fallback;
    TEnv Env;
    std::string WantLang, WantFallback;
  } cases[] = {
      {"given language and fallback", "ru", "en", {{"LANG", "de_DE.UTF-8"}}, "ru", "en"},
      {"LANG whole, its first two characters as fallback",
       "",
       "en",
       {{"LANG", "ru_RU.UTF-8"}},
       "ru_RU.UTF-8",
       "ru"},
      {"LC_ALL before LC_MESSAGES before LANG",
       "",
       "",
       {{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}},
       "fr_FR",
       "fr"},
      {"LC_MESSAGES before LANG",
       "",
       "",
       {{"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}},
       "de_DE",
       "de"},
      {"empty variables skipped", "", "", {{"LC_ALL", ""}, {"LANG", "ru"}}, "ru", "ru"},
      {"a one-character value", "", "", {{"LANG", "C"}}, "C", "C"},
      {"nothing set keeps the given fallback", "", "en", {}, "", "en"},
      {"a variable with / is ignored",
       "",
       "",
       {{"LC_ALL", "../../etc"}, {"LANG", "ru_RU"}},
       "ru_RU",
       "ru"},
      {"only variables with / leave no language", "", "", {{"LANG", "ru/x"}}, "", ""},
      {"a setting with / counts as empty", "../ru", "a/b", {{"LANG", "de_DE"}}, "de_DE", "de"},
  };
  for (const auto& c : cases) {
    const TLanguageCodes codes = CodesWith(c.Lang, c.Fallback, c.Env);
    EXPECT_EQ(codes.Lang, c.WantLang) << c.What;
    EXPECT_EQ(codes.Fallback, c.WantFallback) << c.What;
  }
}

// The order is a rule: a later file's text replaces an earlier one's, so the full language must
// follow the two-letter fallback within each unit. The flag is true for the lclstrconsts files and
// false for the kavrino files.
TEST(LanguageCodes, TheFallbackFileComesFirstForEachUnit) {
  EXPECT_EQ(TranslationFiles("/l", {"ru_RU.UTF-8", "ru"}),
            (std::vector<TTranslationFile>{{"/l/kavrino.ru.po", false},
                                           {"/l/kavrino.ru_RU.UTF-8.po", false},
                                           {"/l/lclstrconsts.ru.po", true},
                                           {"/l/lclstrconsts.ru_RU.UTF-8.po", true}}));
  // An empty code adds no file name, so one code gives two files and no code gives none.
  EXPECT_EQ(TranslationFiles("/l", {"ru", ""}),
            (std::vector<TTranslationFile>{{"/l/kavrino.ru.po", false},
                                           {"/l/lclstrconsts.ru.po", true}}));
  EXPECT_TRUE(TranslationFiles("/l", {"", ""}).empty());
}

// Builds one entry of five lines, the last one blank, so that entries can be joined by plain
// concatenation. The key serves as both reference and context. The texts go in unescaped, so they
// must hold no quotes or backslashes.
std::string Entry(const std::string& key, const std::string& english, const std::string& text) {
  return "#: " + key + "\nmsgctxt \"" + key + "\"\nmsgid \"" + english + "\"\nmsgstr \"" + text +
         "\"\n\n";
}

class LoadLanguageTest : public ::testing::Test {
 protected:
  // LoadLanguage takes only the two codes, so the folder it reads has to be set beforehand.
  LoadLanguageTest() { Settings().LangDir = folder.Path().string(); }
  // The resource texts are global; without the reset, one test's translations would show up in the
  // next.
  ~LoadLanguageTest() override { ResetResourceTexts(); }
  void Write(const std::string& name, const std::string& text) {
    WriteFileBytes(folder.File(name), text);
  }

  TempFolder folder;
};

TEST_F(LoadLanguageTest, TheLanguageWinsOverTheFallbackAndEachFileKeepsToItsUnit) {
  // Each entry tries one rule: a key given only as a reference, a key given only as a context in
  // mixed case, a fuzzy entry and an empty text that leave the English, and a key of the other
  // unit that is ignored here.
  Write("kavrino.xx.po",
        Entry("ulocale.rsabout", "About", "F-about") + Entry("ulocale.rsfile", "File", "F-file") +
            "#: utexts.rsimage\nmsgid \"Image\"\nmsgstr \"F-image\"\n\n" +
            "msgctxt \"ULocale.RSEdit\"\nmsgid \"Edit\"\nmsgstr \"F-edit\"\n\n" + "#, fuzzy\n" +
            Entry("ulocale.rsview", "View", "F-view") + Entry("ulocale.rshelp", "Help", "") +
            Entry("lclstrconsts.rsstdcancel", "Cancel", "F-cancel"));
  Write("kavrino.xx_YY.po", Entry("ulocale.rsfile", "File", "M-file"));
  // The rsexit entry belongs to the other unit, so this file must not change it.
  Write("lclstrconsts.xx.po",
        Entry("lclstrconsts.rsstdok", "OK", "F-ok") + Entry("ulocale.rsexit", "Exit", "F-exit"));
  LogCapture log(folder);
  LoadLanguage("xx_YY", "xx");
  const std::pair<TResourceString, std::string> want[] = {
      {rsabout, "F-about"},    {rsfile, "M-file"}, {rsimage, "F-image"},
      {rsedit, "F-edit"},      {rsview, "View"},   {rshelp, "Help"},
      {rsstdcancel, "Cancel"}, {rsstdok, "F-ok"},  {rsexit, "Exit"}};
  for (const auto& [id, text] : want)
    EXPECT_EQ(ResourceText(id), text) << ResourceName(id);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoadLanguageTest, AnEmptyLanguageIsTakenFromTheEnvironment) {
  Write("kavrino.xx.po", Entry("ulocale.rsabout", "About", "F-about"));
  Write("kavrino.xx_YY.UTF-8.po", Entry("ulocale.rsfile", "File", "M-file"));
  {
    // LC_ALL and LC_MESSAGES rank above LANG, so a value set on the machine would otherwise decide
    // the language.
    const ScopedVariable all{"LC_ALL", nullptr}, messages{"LC_MESSAGES", nullptr},
        lang{"LANG", "xx_YY.UTF-8"};
    // LANG gives the language "xx_YY.UTF-8" and the fallback "xx", so each of the two files
    // supplies one text.
    LoadLanguage("", "");
  }
  EXPECT_EQ(ResourceText(rsabout), "F-about");
  EXPECT_EQ(ResourceText(rsfile), "M-file");
}

TEST_F(LoadLanguageTest, MissingFilesChangeNothingAndSayNothing) {
  // A text other than the English shows that a load without files doesn't reset what was set
  // before.
  SetResourceText(rsabout, "Earlier");
  LogCapture log(folder);
  LoadLanguage("zz", "yy");
  EXPECT_EQ(ResourceText(rsabout), "Earlier");
  EXPECT_EQ(ResourceText(rsfile), "File");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoadLanguageTest, ABrokenFileIsLoggedWithItsLineAndEndsTheTranslation) {
  Write("kavrino.xx.po", Entry("ulocale.rsabout", "About", "F-about"));
  Write("kavrino.xx_YY.po", Entry("ulocale.rsfile", "File", "M-file") + "msgid \"Edit\n");
  Write("lclstrconsts.xx.po", Entry("lclstrconsts.rsstdok", "OK", "F-ok"));
  LogCapture log(folder);
  LoadLanguage("xx_YY", "xx");
  EXPECT_EQ(ResourceText(rsabout), "F-about");
  // A broken file is dropped whole: its good first entry isn't applied either. The file read
  // before it keeps its effect, and the one after it is not loaded.
  EXPECT_EQ(ResourceText(rsfile), "File");
  EXPECT_EQ(ResourceText(rsstdok), "OK");
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ERROR: language file incorrect");
  EXPECT_EQ(lines[1], folder.File("kavrino.xx_YY.po") + ": line 6: the string is not closed");
}

TEST_F(LoadLanguageTest, AFileThatCannotBeReadIsLoggedAsIncorrect) {
  // A directory under the file's name exists but can't be read as a file, unlike a missing file,
  // which is passed over silently.
  std::filesystem::create_directory(folder.File("kavrino.xx.po"));
  LogCapture log(folder);
  LoadLanguage("xx", "");
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines()[0], "ERROR: language file incorrect");
}

// A FIFO no one writes, a link to an endless device and a file over 1 MiB are refused at
// once like a broken file: the texts stay as they were.
TEST_F(LoadLanguageTest, AFileThatIsNotAPlainSmallFileIsLoggedAndChangesNothing) {
  const std::string file = folder.File("kavrino.xx.po");
  // A valid entry comes first, so reading even the start of the file would change rsabout. The
  // comment line after it alone exceeds 1,048,576 bytes.
  const std::string oversized =
      Entry("ulocale.rsabout", "About", "F-about") + "#" + std::string(1 << 20, 'x') + "\n";
  const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
      {"FIFO", [&] { MakeFifo(file); }},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"over 1 MiB", [&] { Write("kavrino.xx.po", oversized); }},
  };
  LogCapture log(folder);
  // One capture serves all the kinds and its lines pile up, so this marks where the next kind's
  // two lines begin.
  std::size_t logged = 0;
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    // The kinds share one path; removing a path that doesn't exist yet, as in the first round, is
    // no error.
    std::filesystem::remove(file);
    make();
    // Opening a FIFO for reading normally blocks until a writer opens it, so a plain call could
    // hang the test instead of failing it.
    EXPECT_TRUE(ReturnsWithoutAWriter(file, [] { LoadLanguage("xx", ""); }));
    EXPECT_EQ(ResourceText(rsabout), "About");
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), logged + 2);
    EXPECT_EQ(lines[logged], "ERROR: language file incorrect");
    EXPECT_TRUE(lines[logged + 1].starts_with(file + ": ")) << lines[logged + 1];
    logged = lines.size();
  }
}

}  // namespace
}  // namespace kavrino
