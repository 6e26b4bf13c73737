// The windows' texts come from the resource strings, read when a text is shown.
#include <gtest/gtest.h>

#include <set>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_units.h"
#include "app/start_form.h"
#include "dialogs/small/save_options_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "session/session.h"
#include "tests/app/shown_texts.h"
#include "tests/files/files_test_support.h"
#include "ui/application.h"
#include "ui/headless_backend.h"

namespace kavrino {
namespace {

using namespace ui;

// Replaces resource strings and checks that windows, message boxes, prompts and the status bar
// show the replacements. The tests need the headless backend, whose recorded messages and input
// hook stand in for a user; on another backend the cast here throws std::bad_cast. The backend and
// the resource texts outlive a single test, so the fixture clears the one before each test and
// resets the other after it.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class WindowTextsTest : public ::testing::Test {
 protected:
  WindowTextsTest() {
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
    InitializeUnits();
    Headless().Messages.clear();
    Headless().OnMessage = nullptr;
    Headless().OnInput = nullptr;
  }
  // The form is deleted while the units still exist. A test whose windows are taken down by
  // Shutdown must set form to null first; deleting null does nothing.
  ~WindowTextsTest() override {
    delete form;
    FinalizeUnits();
    ResetResourceTexts();
  }

  // Makes the main form alone, without an owner, so the fixture has to delete it. CreateWindows is
  // for tests that need the other windows too.
  TMainForm& Start(std::vector<std::string> params = {}) {
    form = new TMainForm(nullptr, Session(), {folder.Path().string() + "/", std::move(params)});
    Application().SetMainForm(form);
    form->Show();
    return *form;
  }

  TempFolder folder;
  TMainForm* form = nullptr;
};

bool IsLayoutName(const TMenuItem& item) {
  return item.Parent() && item.Parent()->Name() == "MenuSelectLayout";
}

// The zoom box's caption shows a number, separators are no text and layouts bring their own
// names.
bool IsText(const TShownText& t) {
  // Only the caption entries of the zoom box are dropped; its other texts, such as a hint, are
  // still checked.
  if (t.Component->Name() == "ScaleBox") return !t.Where.ends_with(" caption");
  const auto* item = dynamic_cast<const TMenuItem*>(t.Component);
  // The cast gives null for anything that is not a menu item, and such components count as text.
  return !item || (!item->IsSeparator() && !IsLayoutName(*item));
}

// Gives every resource string a text of its own that no literal can match by chance.
void MarkEveryText() {
  for (std::size_t i = 0; i < kResourceStringCount; ++i) {
    const auto id = TResourceString(i);
    SetResourceText(id, "<" + std::string(ResourceName(id)) + ">");
  }
}

TEST_F(WindowTextsTest, EveryCaptionHintAndTitleOfEveryWindowIsAResourceString) {
  // The marks must be set before any window is made, so that a caption taken from a literal stands
  // out: rsopen, for one, becomes "<rsopen>".
  MarkEveryText();
  std::set<std::string> current;
  for (std::size_t i = 0; i < kResourceStringCount; ++i)
    current.insert(ResourceText(TResourceString(i)));
  auto* splash = new TStartForm(&Application());
  form = CreateWindows(Session(), splash, {folder.Path().string() + "/", {}});
  std::vector<TShownText> texts;
  for (TShownText& t : ShownTexts(Application()))
    if (IsText(t)) texts.push_back(std::move(t));
  // Guards against an empty or nearly empty list, with which the loop below would pass without
  // checking much.
  ASSERT_GT(texts.size(), 60u);
  // The about box's version number is the build's, the pathway slots' numbers are numbers,
  // and the intelligent filter shows a count: texts of no language.
  const std::set<std::string> untranslated{
      "FormAbout.LabelVersion caption",  "NetObject.NumberButton caption",
      "NetObject.NumberLabel caption",   "Interaction.NumberButton caption",
      "Interaction.NumberLabel caption", "FormIntelligentFilter.LabelConnectivity caption"};
  for (const TShownText& t : texts)
    EXPECT_TRUE(t.Text.empty() || current.count(t.Text) || untranslated.count(t.Where))
        << t.Where << ": " << t.Text;
  EXPECT_EQ(form->Caption(), "<rsprogramname>");
  EXPECT_EQ(form->MenuOpenXML->Caption(), "<rsopen>");
  EXPECT_EQ(form->SBOpenXML->Hint(), "<rsopen>");
  EXPECT_EQ(form->TabGraphWS->TabCaption(0), "<rsgraph> 1");
  EXPECT_EQ(form->TabGraphWS->TabCaption(1), "<rsnewtab>");
  EXPECT_EQ(form->StatusBar->PanelText(0), "<rsdisconnected>");
  EXPECT_EQ(form->StatusBar->PanelText(1), "<rsstandalong>");
  // The fixture's destructor deletes form, so the pointer is cleared to leave the windows to
  // Shutdown alone.
  form = nullptr;
  Application().Shutdown();
}

TEST_F(WindowTextsTest, ANewTabIsNamedWithTheTextOfTheMomentItIsMade) {
  Start();
  // Changed after the first tab was made: that tab keeps "Graph 1", the next one becomes "Graphe
  // 2", and the last tab's caption is read anew.
  SetResourceText(rsgraph, "Graphe");
  SetResourceText(rsnewtab, "*new*");
  form->NewTab();
  EXPECT_EQ(form->TabGraphWS->TabCaption(0), "Graph 1");
  EXPECT_EQ(form->TabGraphWS->TabCaption(1), "Graphe 2");
  EXPECT_EQ(form->TabGraphWS->TabCaption(2), "*new*");
}

TEST_F(WindowTextsTest, AFailedOpenShowsTheCurrentStepCaptionAndErrorText) {
  SetResourceText(rsopening, "Ouverture ...");
  SetResourceText(rscannotopenfile, "Impossible d'ouvrir %s !");
  const std::string missing = folder.File("missing.zel");
  Start({missing});
  Application().ProcessMessages();
  EXPECT_EQ(form->PanelWait->LabelWait->Caption(), "Ouverture ...");
  // An ASSERT, because the next line reads the first message.
  ASSERT_EQ(Headless().Messages.size(), 1u);
  // The name replaces %s, and the second line is the system's own error text, which does not come
  // from the resource strings.
  EXPECT_EQ(Headless().Messages[0].Text,
            "Impossible d'ouvrir " + missing + " !\nNo such file or directory");
}

TEST_F(WindowTextsTest, BoxesAndTheStatusBarReadTheTextsWhenTheyAreShown) {
  Start();
  form->NewTab();
  SetResourceText(rsconfirmation, "Bestaetigung");
  SetResourceText(rsclosetabconfirmation, "Reiter schliessen?");
  SetResourceText(rsentertabname, "Neuer Name");
  SetResourceText(rsdisconnected, "Getrennt");
  form->MenuCloseTab->Click();
  ASSERT_EQ(Headless().Messages.size(), 1u);
  EXPECT_EQ(Headless().Messages[0].Caption, "Bestaetigung");
  EXPECT_EQ(Headless().Messages[0].Text, "Reiter schliessen?");
  std::string prompt;
  // Records the caption at the moment the prompt is shown. The hook refers to a local variable,
  // and the fixture's constructor removes it before the next test.
  Headless().OnInput = [&](TInputRequest& r) {
    prompt = r.Caption;
    return false;
  };
  form->MenuRenameTab->Click();
  EXPECT_EQ(prompt, "Neuer Name");
  // The panel was filled at start-up, so the new text appears only once the state is written
  // again.
  form->ShowConnectionState(false);
  EXPECT_EQ(form->StatusBar->PanelText(0), "Getrennt");
}

}  // namespace
}  // namespace kavrino
