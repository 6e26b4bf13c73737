// The shipped translation files, and the texts ApplyLanguage writes into the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_units.h"
#include "app/window_text_table.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "dialogs/small/about_form.h"
#include "dialogs/small/edge_style_form.h"
#include "dialogs/small/layout_options_form.h"
#include "dialogs/small/save_options_form.h"
#include "files/po_file.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/string_list.h"
#include "session/session.h"
#include "session/translation.h"
#include "session/window_texts.h"
#include "tests/app/shown_texts.h"
#include "tests/files/files_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/common_dialog.h"
#include "ui/label.h"
#include "ui/menu_item.h"

namespace kavrino {
namespace {

using namespace ui;

// Checks the translation files against the built-in resource strings, and then the windows against
// the texts in force. The file tests load each .po file into a map by upper-case key and look up
// every resource string in it. The window tests start the program's windows in Russian from a
// settings file, switch to English with ApplyLanguage and read the captions back. The last tests
// write table entries into small forms made by hand. Resource texts are shared by the whole
// process, so whatever changes them has to reset them.
const std::string kLanguageDir = KAVRINO_LANGUAGE_DIR;

// The texts of a shipped file by key, upper case.
std::map<std::string, std::string> Texts(const std::string& name) {
  // An entry is stored under each of its references and under its context, so either kind of key
  // finds it. When a key occurs twice, the later entry wins. Lookups must use UpperCase on the key
  // as well.
  std::map<std::string, std::string> texts;
  for (const TPoEntry& e : ReadPoFile(kLanguageDir + "/" + name)) {
    std::vector<std::string> keys = e.References;
    keys.push_back(e.Context);
    for (const std::string& key : keys)
      texts[UpperCase(key)] = e.Text;
  }
  return texts;
}

// Gives the same names that key the maps in the tests below, such as "kavrino.ru.po"; any other
// name would make their files.at() throw.
std::string FileOf(TResourceString id, const std::string& code) {
  return std::string(ResourceGroupOf(id) == TResourceGroup::LCLStrConsts ? "lclstrconsts"
                                                                         : "kavrino") +
         "." + code + ".po";
}

int Placeholders(std::string_view text) {
  int count = 0;
  // Goes on two characters after each hit: "%s of %s" is found at 0 and 6, which gives 2. Other
  // format codes are not counted.
  for (std::size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s", at + 2))
    ++count;
  return count;
}

bool HasLatinWord(std::string_view text) {
  int run = 0;
  for (char c : text) {
    // Any character other than an ASCII letter ends the run, so "File" has a word but "OK 12" has
    // none. Short texts like that may stay the same in Russian.
    run = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

bool HasCyrillic(std::string_view text) {
  // In UTF-8 the Russian letters start with byte D0 or D1, and neither value can be a continuation
  // byte, so one such byte is enough.
  for (char c : text)
    if (c == '\xD0' || c == '\xD1') return true;
  return false;
}

TEST(ShippedTranslations, EveryTextHasARussianTranslationKeepingPlaceholdersAndBlanks) {
  const std::map<std::string, std::map<std::string, std::string>> files = {
      {"kavrino.ru.po", Texts("kavrino.ru.po")},
      {"lclstrconsts.ru.po", Texts("lclstrconsts.ru.po")}};
  // Names and formulas read the same in every language.
  const std::vector<TResourceString> sameInEveryLanguage = {
      rsprogramname, rsnull,     rsfqkequals, rsfilequals,        rsfppequals,    rsflequals,
      rsfkequals,    rsfmequals, rsfpequals,  rsfkrecommendation, rsweightformula};
  for (std::size_t i = 0; i < kResourceStringCount; ++i) {
    const auto id = TResourceString(i);
    const std::string key = ResourceKey(id), english(EnglishText(id));
    const auto& texts = files.at(FileOf(id, "ru"));
    const auto it = texts.find(UpperCase(key));
    // A missing text is recorded and the loop goes on, so one run reports all of them.
    if (it == texts.end() || it->second.empty()) {
      ADD_FAILURE() << key << " has no Russian text in " << FileOf(id, "ru")
                    << " (scripts/po-missing.py lists them all)";
      continue;
    }
    const std::string& russian = it->second;
    EXPECT_EQ(Placeholders(russian), Placeholders(english)) << key;
    // Compares only whether there is a blank at the end, not how many.
    EXPECT_EQ(russian.ends_with(' '), english.ends_with(' ')) << key;
    const bool same = std::find(sameInEveryLanguage.begin(), sameInEveryLanguage.end(), id) !=
                      sameInEveryLanguage.end();
    // A text passes if it is on the list above, if its English has no run of three Latin letters,
    // or if its translation contains Cyrillic.
    EXPECT_TRUE(same || !HasLatinWord(english) || HasCyrillic(russian))
        << key << " is left in English: " << russian;
  }
}

TEST(ShippedTranslations, TheEnglishFilesGiveBackEveryBuiltInText) {
  const std::map<std::string, std::map<std::string, std::string>> files = {
      {"kavrino.en.po", Texts("kavrino.en.po")},
      {"lclstrconsts.en.po", Texts("lclstrconsts.en.po")}};
  for (std::size_t i = 0; i < kResourceStringCount; ++i) {
    const auto id = TResourceString(i);
    const auto& texts = files.at(FileOf(id, "en"));
    const auto it = texts.find(UpperCase(ResourceKey(id)));
    // An ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(it, texts.end()) << ResourceKey(id);
    EXPECT_EQ(it->second, EnglishText(id)) << ResourceKey(id);
  }
}

// Every window made as start-up makes them, in a program folder whose settings name the
// shipped translation files.
class WindowLanguageTest : public ::testing::Test {
 protected:
  // The settings file has to be in place before Start hands the folder to CreateWindows. lang_ and
  // folder are members with their own initialisers, so both are ready when this body runs.
  WindowLanguageTest() {
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n[Language]\nLang_dir=" +
                                                   kLanguageDir + "\nLang=" + lang_ + "\n");
    InitializeUnits();
  }
  // The windows go before the units they were built on, and the built-in texts come back last so
  // that the next test does not start in Russian.
  ~WindowLanguageTest() override {
    Application().Shutdown();
    FinalizeUnits();
    ResetResourceTexts();
  }
  TMainForm& Start() {
    form = CreateWindows(Session(), nullptr, {folder.Path().string() + "/", {}});
    return *form;
  }
  std::vector<std::string> SideTabs() const {
    std::vector<std::string> tabs;
    for (int i = 0; i < form->TabControl->TabCount(); ++i)
      tabs.push_back(form->TabControl->TabCaption(i));
    return tabs;
  }

  std::string lang_ = "ru";
  TempFolder folder;
  TMainForm* form = nullptr;
};

TEST_F(WindowLanguageTest, StartUpShowsRussianAndEnglishComesBackWithoutARestart) {
  Start();
  EXPECT_EQ(form->MenuFile->Caption(), "Файл");
  EXPECT_EQ(form->MenuOpenXML->Caption(), "Открыть ...");
  EXPECT_EQ(form->SBOpenXML->Hint(), "Открыть ...");
  EXPECT_EQ(form->OpenDialog->Title(), "Открыть файл");
  EXPECT_EQ(form->TabGraphWS->TabCaption(0), "Граф 1");
  EXPECT_EQ(SideTabs(), (std::vector<std::string>{"Все", "Пути", "Кольца", "Поиск"}));
  EXPECT_EQ(QueryWizardForm->Caption(), "Мастер запросов");
  EXPECT_EQ(AddObjectsWizardForm->Caption(), "Мастер запросов");
  EXPECT_EQ(LayoutOptionsForm->Find<TLabel>("LabelFq_K")->Caption(),
            "Коэффициент отталкивания\nдля объектов");
  EXPECT_EQ(FormEdgeStyle->Caption(), "Выбор стиля");
  EXPECT_EQ(ResourceText(rsstdcancel), "Отмена");

  // A side tab other than the first is chosen before the switch, so the check of TabIndex below
  // shows that rewriting the captions keeps the selection.
  form->ShowSideTab(2);
  ApplyLanguage("en", "");
  EXPECT_EQ(form->MenuFile->Caption(), "File");
  EXPECT_EQ(form->OpenDialog->Title(), "Open file");
  EXPECT_EQ(SideTabs(), (std::vector<std::string>{"All", "Paths", "Rings", "Search"}));
  EXPECT_EQ(form->TabControl->TabIndex(), 2);
  EXPECT_EQ(AddObjectsWizardForm->Caption(), "Query wizard");
  EXPECT_EQ(LayoutOptionsForm->Find<TLabel>("LabelFq_K")->Caption(),
            "Repulsive force\ncoefficient for objects");
  EXPECT_EQ(FormAbout->Find<TButton>("ButtonClose")->Caption(), "Close");
  EXPECT_EQ(ResourceText(rsstdcancel), "Cancel");
  form = nullptr;
}

// Fails for each text a window shows in another language than the current texts'.
void ExpectNoTextOfAnotherLanguage(const std::map<std::string, std::string>& other) {
  // stale takes only texts that differ from the current text of the same key. A shown text fails
  // if it is in stale and not in current, so a word that is also the current text of another key
  // is accepted.
  std::set<std::string> current, stale;
  for (std::size_t i = 0; i < kResourceStringCount; ++i) {
    const auto id = TResourceString(i);
    current.insert(ResourceText(id));
    if (const auto it = other.find(UpperCase(ResourceKey(id)));
        it != other.end() && it->second != ResourceText(id))
      stale.insert(it->second);
  }
  // Whole texts are compared, so a caption joined from a text and a number, such as "Graph 1",
  // matches neither set and passes.
  for (const TShownText& t : ShownTexts(Application()))
    EXPECT_TRUE(!stale.count(t.Text) || current.count(t.Text)) << t.Where << " shows " << t.Text;
}

TEST_F(WindowLanguageTest, NoWindowKeepsATextOfTheLanguageBefore) {
  Start();
  std::map<std::string, std::string> english;
  for (std::size_t i = 0; i < kResourceStringCount; ++i)
    english[UpperCase(ResourceKey(TResourceString(i)))] = EnglishText(TResourceString(i));
  ExpectNoTextOfAnotherLanguage(english);
  ApplyLanguage("en", "");
  // After the switch the roles are reversed, and now the Russian texts are the ones that must be
  // gone. merge adds only keys not yet present, so the first file wins on a shared key.
  std::map<std::string, std::string> russian = Texts("kavrino.ru.po");
  russian.merge(Texts("lclstrconsts.ru.po"));
  ExpectNoTextOfAnotherLanguage(russian);
  form = nullptr;
}

// One case per window: every component its texts name is in it.
class WindowTextTargets : public WindowLanguageTest,
                          public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WindowTextTargets, EveryNamedComponentExists) {
  Start();
  const TWindowTexts& texts = WindowTextTable().at(GetParam());
  TComponent* window = nullptr;
  // Ends at the first component the table entry recognises, since the loop condition also tests
  // window.
  for (int i = 0; i < Application().ComponentCount() && !window; ++i)
    if (texts.Is(*Application().Components(i))) window = Application().Components(i);
  ASSERT_NE(window, nullptr) << texts.Window;
  // An entry with an empty Component names nothing to look for and passes.
  for (const TWindowText& entry : texts.Texts)
    EXPECT_TRUE(entry.Component.empty() || FindNamedComponent(*window, entry.Component))
        << texts.Window << " has no " << entry.Component;
  form = nullptr;
}

// The number of cases follows the table: three entries would give the parameters 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowTextTargets,
                         ::testing::Range<std::size_t>(0, WindowTextTable().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                           // The window's name becomes part of the test's name, so gtest needs it
                           // to be unique and made of letters, digits and underscores.
                           return std::string(WindowTextTable().at(param.param).Window);
                         });

// Throws for an unknown window, so a wrong name fails the test that asked for it.
const TWindowTexts& TextsOf(std::string_view window) {
  for (const TWindowTexts& texts : WindowTextTable())
    if (texts.Window == window) return texts;
  throw std::out_of_range(std::string(window));
}

TEST(WindowTexts, AnItemListIsRefilledAndSelectsAgainTheEntryItHad) {
  ResetResourceTexts();
  TForm window(nullptr);
  auto* op = New<TComboBox>(&window, "ComboBoxOperator");
  op->Items().Add("AND");
  op->Items().Add("OR");
  op->ItemsChanged();
  // The second entry is chosen so that a selection falling back to the first would be noticed;
  // after the refill, index 1 must show the new text.
  op->SetItemIndex(1);
  SetResourceText(rsand, "И");
  SetResourceText(rsor_big, "ИЛИ");
  WriteWindowTexts(window, TextsOf("TFormIntelligentFilter"));
  EXPECT_EQ(op->Items().Count(), 2);
  EXPECT_EQ(op->Items().Strings(0), "И");
  EXPECT_EQ(op->Items().Strings(1), "ИЛИ");
  EXPECT_EQ(op->ItemIndex(), 1);
  EXPECT_EQ(op->Text(), "ИЛИ");
  ResetResourceTexts();
}

TEST(WindowTexts, TheLanguageListShowsAutoAfterward) {
  TForm window(nullptr);
  auto* list = New<TComboBox>(&window, "ComboBoxLanguage");
  for (const char* item : {"Auto", "English (en)", "Russian (ru)"})
    list->Items().Add(item);
  list->ItemsChanged();
  list->SetItemIndex(2);
  WriteWindowTexts(window, TextsOf("TOptionsForm"));
  EXPECT_EQ(list->Items().Count(), 3);
  // Unlike the operator list above, this one does not get its old entry back: index 2 was selected
  // and 0 is expected, with the three items still there.
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(list->Text(), "Auto");
  // Relies on the built-in English texts being in force, which is why tests that change them reset
  // them at the end.
  EXPECT_EQ(window.Caption(), "Options");
}

}  // namespace
}  // namespace kavrino
