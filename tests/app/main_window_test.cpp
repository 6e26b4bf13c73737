// The main window on the headless backend: start-up and shutdown, tabs, the file commands,
// the commands' state during a run and closing during a run.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_units.h"
#include "app/start_form.h"
#include "dialogs/filters/filter_form.h"
#include "dialogs/filters/intelligent_filter_form.h"
#include "dialogs/options/options_form.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "dialogs/query_wizard/expand_form.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "dialogs/small/layout_options_form.h"
#include "dialogs/small/save_options_form.h"
#include "files/graph_formats.h"
#include "files/plugin_host.h"
#include "files/save_options.h"
#include "model/common_variables.h"
#include "model/register.h"
#include "model/workspace.h"
#include "session/session.h"
#include "tests/app/app_test_support.h"
#include "tests/files/files_test_support.h"
#include "tests/model/network_builder.h"
#include "ui/application.h"
#include "ui/headless_backend.h"
#include "view/draw_graph.h"
#include "view/force_params.h"
#include "view/view_controls.h"

namespace kavrino {
namespace {

using namespace ui;

// Drives the main window through its own menus, buttons and tabs on a backend without a display,
// and checks what a user would see: captions, enabled commands, message boxes, files and the log.
// The fixture prepares a program folder and the program's units, and a test then calls Start and
// clicks. Dialogs, boxes and inputs are answered by hooks set on the backend beforehand, because
// they run inside the click that opens them. Work left in the queue runs once a test processes
// messages. Derived fixtures add a network with found paths and a layout that ends only when
// cancelled, which lets code run on the UI thread in the middle of a run.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";

// Casting to a reference makes any other backend throw std::bad_cast here, so a test cannot go on
// with a null pointer.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

// Owns the window through a raw pointer. A test that deletes the window or lets the application
// free it must set form to nullptr, or the destructor frees it a second time. The folder is a
// member, so it still exists while the destructor body deletes the window.
class MainWindowTest : public ::testing::Test {
 protected:
  // The configuration is in place before any window is made. A test may overwrite it in its body
  // as long as it does so before Start, as the status bar tests do.
  MainWindowTest() {
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
    InitializeUnits();
    // Hooks often hold references to locals of the test that set them, so none may survive into
    // the next test. Emptying Messages lets Errors count only the boxes of the current test.
    Headless().Messages.clear();
    Headless().OnDialog = nullptr;
    Headless().OnMessage = nullptr;
    Headless().OnInput = nullptr;
  }
  // The window goes before the units it uses. Deleting nullptr does nothing, which covers tests
  // that gave the window up. ForceParams is global and returns to its defaults, so one test's
  // values do not reach the next.
  ~MainWindowTest() override {
    delete form;
    FinalizeUnits();
    ForceParams = {};
  }

  // The folder is passed with a closing slash, and params stands for the command line's arguments.
  // The message queue is not run here: a test that expects a queued box calls ProcessMessages
  // itself.
  TMainForm& Start(std::vector<std::string> params = {}) {
    form = new TMainForm(nullptr, Session(), {folder.Path().string() + "/", std::move(params)});
    Application().SetMainForm(form);
    form->Show();
    return *form;
  }
  // The captions from left to right, with the "+" tab as the last one, so a window with one
  // network gives two entries.
  std::vector<std::string> Tabs() const {
    std::vector<std::string> tabs;
    for (int i = 0; i < form->TabGraphWS->TabCount(); ++i)
      tabs.push_back(form->TabGraphWS->TabCaption(i));
    return tabs;
  }
  // Reads the file anew at each call. While the program runs, back() is the latest entry. Once the
  // window is deleted, an empty line follows the "Stop at" entry, which is then at size() - 2.
  std::vector<std::string> Log() const { return ReadLines(folder.File("Kavrino.log")); }
  // Messages also holds confirmations, so only the boxes of type Error are picked, in the order
  // they were shown.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const TMessageRequest& m : Headless().Messages)
      if (m.Type == TMsgDlgType::Error) texts.push_back(m.Text);
    return texts;
  }
  // The next file dialog answers with the name and filter index; false: it is cancelled.
  void AnswerDialog(std::string fileName, int filterIndex = 1) {
    // The answer is captured by value because the hook runs after this method has returned. It
    // stays set and answers every later file dialog until it is replaced. The type changes before
    // the name is accepted, and filter indexes count from 1: among the image formats, 4 is the SVG
    // entry. Save dialogs pass the cast too.
    Headless().OnDialog = [fileName, filterIndex](TCommonDialog& d) {
      auto& dialog = dynamic_cast<TOpenDialog&>(d);
      dialog.NativeTypeChange(filterIndex);
      dialog.NativeAccept(fileName, filterIndex);
      return true;
    };
  }
  // Menu items and controls are unrelated to each other here, so each type is tried in turn.
  bool Enabled(const char* name) const {
    TComponent* c = form->FindComponent(name);
    if (auto* item = dynamic_cast<TMenuItem*>(c)) return item->IsEnabled();
    if (auto* control = dynamic_cast<TControl*>(c)) return control->IsEnabled();
    // Without this failure a misspelt name would pass every EXPECT_FALSE(Enabled(...)).
    ADD_FAILURE() << "no component " << name;
    return false;
  }
  TWorkSpace& Current() const { return *CurrentWorkSpace(); }

  TempFolder folder;
  TMainForm* form = nullptr;
};

TEST_F(MainWindowTest, WithoutAnArgumentItShowsOneEmptyNetwork) {
  Start();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "+"}));
  // The "+" tab has no workspace: two tabs, one network.
  EXPECT_EQ(form->WorkSpaceCount(), 1);
  EXPECT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(0));
  EXPECT_FALSE(Current().Graph);
  // Most of these need a network in the tab. The two close commands are off because this is the
  // only tab with a network, as the tab number test shows.
  for (const char* name : {"MenuSaveXML", "MenuImageSave", "MenuEdit", "MenuLayout", "SBSaveXML",
                           "SBReLayout", "MenuCloseTab", "ButtonCloseTab", "MenuAddObjects"})
    EXPECT_FALSE(Enabled(name)) << name;
  for (const char* name : {"MenuOpenXML", "SBOpenXML", "MenuRenameTab", "MenuExit"})
    EXPECT_TRUE(Enabled(name)) << name;
  EXPECT_EQ(form->StatusBar->PanelText(0), "Disconnected");
  EXPECT_EQ(form->StatusBar->PanelText(1), "StandAlong");
  EXPECT_EQ(form->ScaleBox->Text(), "100%");
}

TEST_F(MainWindowTest, StartUpMakesTheWindowsInTheirOrderAndFillsTheSplash) {
  auto* splash = new TStartForm(&Application());
  // The maximum is the position the splash must have reached when start-up ends. It is not the
  // number of windows: the list below has sixteen names, the splash's own included.
  splash->SetMax(17);
  // Takes the place of Start: it makes the main window together with the others and registers it
  // with the application.
  form = CreateWindows(Session(), splash, {folder.Path().string() + "/", {}});
  EXPECT_EQ(splash->Position(), 17);
  EXPECT_EQ(Application().MainForm(), form);
  EXPECT_NE(SaveOptionsForm, nullptr);
  std::vector<std::string> windows;
  // The application lists what it owns, and the comparison is exact, so a window added, dropped or
  // made in another order changes the result.
  for (int i = 0; i < Application().ComponentCount(); ++i)
    windows.push_back(Application().Components(i)->Name());
  EXPECT_EQ(windows,
            (std::vector<std::string>{
                "StartForm", "MainForm", "QueryWizardForm", "AddObjectsWizardForm", "FormLoadQuery",
                "OptionsForm", "FormEdgeStyle", "SelectQueryObjectsForm", "FormExpand",
                "FilterForm", "FormAbout", "LayoutOptionsForm", "SaveOptionsForm", "PathWizardForm",
                "SelectTabsForm", "FormIntelligentFilter"}));
  // The application frees the windows it owns.
  form = nullptr;
  // With form set to nullptr the fixture no longer frees the window, so the windows must go here,
  // before the destructor finalizes the units they use.
  Application().Shutdown();
}

TEST_F(MainWindowTest, StartUpGoesOnWithoutASplash) {
  form = CreateWindows(Session(), nullptr, {folder.Path().string() + "/", {kExample}});
  EXPECT_EQ(Tabs()[0], "signalling-network");
  // The application owns this window as well, and Shutdown frees it.
  form = nullptr;
  Application().Shutdown();
}

TEST_F(MainWindowTest, TheStatusBarNamesTheWebServiceInUse) {
  // Replaces the fixture's stand-alone configuration before the window reads it. The address is a
  // port of this machine where no service is expected, so the first panel stays "Disconnected"
  // while the second still names the target.
  WriteFileBytes(folder.File("Kavrino.cfg"),
                 "[Database]\nStandAlong=0\n[Webservice]\nUseWebservice=1\n"
                 "Address=http://127.0.0.1:9/services/ZELService\nPassword=ws-secret\n");
  Start();
  EXPECT_EQ(form->StatusBar->PanelText(0), "Disconnected");
  EXPECT_EQ(form->StatusBar->PanelText(1), "http://127.0.0.1:9/services/ZELService");
  // The password from the configuration must not reach any line of the log, including lines about
  // the failed connection.
  for (const std::string& line : Log())
    EXPECT_EQ(line.find("ws-secret"), std::string::npos) << line;
}

TEST_F(MainWindowTest, TheStatusBarNamesTheDatabaseWhenNoServerAnswers) {
  WriteFileBytes(folder.File("Kavrino.cfg"),
                 "[Database]\nStandAlong=0\nHost=127.0.0.1\nPort=9\nDatabase=kb\n"
                 "Password=db-secret\n");
  Start();
  EXPECT_EQ(form->StatusBar->PanelText(0), "Disconnected");
  // The panel shows the host and the database but leaves out the port.
  EXPECT_EQ(form->StatusBar->PanelText(1), "MySQL | 127.0.0.1/kb");
  // As for the web service, a failed connection must not log the password.
  for (const std::string& line : Log())
    EXPECT_EQ(line.find("db-secret"), std::string::npos) << line;
}

TEST_F(MainWindowTest, TheLogOfARunBeginsWithStartAndEndsWithStop) {
  Start();
  // The "Stop at" entry is written when the window is destroyed, so the window has to go before
  // the log is read.
  delete form;
  form = nullptr;
  const auto lines = Log();
  // The shortest log is an empty line, the start, the stop and an empty line. The check also keeps
  // the indexes below in range.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_TRUE(lines[1].starts_with("Start at ")) << lines[1];
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at ")) << lines[lines.size() - 2];
  EXPECT_EQ(lines.back(), "");
}

TEST_F(MainWindowTest, TheLayoutMenuListsEveryLayoutTheFirstChecked) {
  Start({kExample});
  TMenuItem* menu = form->MenuSelectLayout;
  // Three layouts are there from the start, so one that a test registers before Start lands at
  // index 3. The layout tests below pick it there.
  ASSERT_EQ(menu->Count(), 3);
  EXPECT_EQ(menu->Items(0)->Caption(), "Spring");
  EXPECT_EQ(menu->Items(1)->Caption(), "Slow");
  EXPECT_EQ(menu->Items(2)->Caption(), "Path layout");
  EXPECT_TRUE(menu->Items(0)->Checked());
  // Choosing an item stores its index in the settings and moves the mark, so that a single layout
  // is checked at a time.
  menu->Items(2)->Click();
  EXPECT_EQ(Settings().CurrentLayoutIndex, 2);
  EXPECT_TRUE(menu->Items(2)->Checked());
  EXPECT_FALSE(menu->Items(0)->Checked());
}

TEST_F(MainWindowTest, AFileOnTheCommandLineOpensIntoTheFirstTab) {
  Start({kExample});
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"signalling-network", "+"}));
  ASSERT_TRUE(Current().Graph);
  EXPECT_EQ(Current().Graph->VertexCount(), 519);
  // The file is completely open when Start returns, so no messages need processing before the
  // checks.
  EXPECT_FALSE(form->Loading());
  for (const char* name :
       {"MenuSaveXML", "MenuEdit", "MenuLayout", "SBSaveXML", "SBReLayout", "MenuAddObjects"})
    EXPECT_TRUE(Enabled(name)) << name;
  // Opening a file leaves nothing to undo.
  EXPECT_FALSE(Enabled("SBUndo"));
  EXPECT_TRUE(Errors().empty());
  // Without a knowledge base the file's dictionaries became the process's.
  EXPECT_GT(Dictionaries().EntityNames.Count(), 0);
  // The workspace has one type check for each entity name, so the two counts must agree after the
  // dictionaries have changed.
  EXPECT_EQ(Current().TypeChecks.Count(), Dictionaries().EntityNames.Count());
  EXPECT_FALSE(Current().FileDictionaries);
}

TEST_F(MainWindowTest, TheViewSwitchesFollowTheirItems) {
  Start({kExample});
  // The mark and the global switch are tested as a pair: && holds only if both are on, and the ||
  // below is false only if both are off. An item out of step with its switch fails either way.
  EXPECT_TRUE(form->MenuShowNames->Checked() && ShowNames());
  form->MenuShowNames->Click();
  EXPECT_FALSE(form->MenuShowNames->Checked() || ShowNames());
  form->MenuShowScore->Click();
  EXPECT_FALSE(form->MenuShowScore->Checked() || ShowScore());
  form->MenuShowNames->Click();
  form->MenuShowScore->Click();
  EXPECT_TRUE(ShowNames() && ShowScore());
}

// A file opens only when it is the single argument. With two, neither opens and the window starts
// as if it had none.
TEST_F(MainWindowTest, TwoArgumentsOpenNothing) {
  Start({kExample, kExample});
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "+"}));
  EXPECT_FALSE(Current().Graph);
}

TEST_F(MainWindowTest, AMissingFileShowsAnErrorAndLeavesTheTabEmpty) {
  const std::string missing = folder.File("missing.zel");
  Start({missing});
  // Runs what the failed open left in the queue, so that the box is recorded before Errors is
  // read.
  Application().ProcessMessages();
  EXPECT_EQ(Errors(), std::vector<std::string>{"Can not open file " + missing +
                                               "\nNo such file or directory"});
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "+"}));
  EXPECT_FALSE(Current().Graph);
  EXPECT_FALSE(form->Loading());
}

TEST_F(MainWindowTest, AnUnknownExtensionOpensWithTheFirstFormat) {
  // The content is a normal ZEL file and only the extension is unknown, so a successful open shows
  // that the first format was used. The caption drops the extension.
  std::filesystem::copy_file(kExample, folder.File("network.txt"));
  Start({folder.File("network.txt")});
  EXPECT_EQ(Tabs()[0], "network");
  ASSERT_TRUE(Current().Graph);
}

// A file that does not read keeps the network and the caption the tab had; the box, shown
// once the wait panel is gone, says where the file breaks.
TEST_F(MainWindowTest, AFailedOpenKeepsTheOldNetwork) {
  Start({kExample});
  // Kept only for comparison. The same address afterwards shows that the failed open never
  // replaced the graph, not even by an equal copy.
  const TGraph* before = Current().Graph.get();
  WriteFileBytes(folder.File("broken.zel"),
                 "<network version=\"2\">\n<entity><el id=\"1\"</entity>");
  AnswerDialog(folder.File("broken.zel"));
  std::vector<bool> panelShown;
  // The panel's state has to be taken while the box is up, since afterwards it would say nothing
  // about their order. A list also shows that exactly one box came.
  Headless().OnMessage = [this, &panelShown](const TMessageRequest&) {
    panelShown.push_back(form->PanelWait->Visible());
    return TModalResult::OK;
  };
  form->MenuOpenXML->Click();
  Application().ProcessMessages();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].starts_with("Can not open file " + folder.File("broken.zel") +
                                      "\nXML error at line 2, column "))
      << Errors()[0];
  EXPECT_EQ(panelShown, std::vector<bool>{false});
  EXPECT_EQ(Current().Graph.get(), before);
  EXPECT_EQ(Tabs()[0], "signalling-network");
  EXPECT_TRUE(Enabled("MenuSaveXML"));
}

// A file dialog starts in the folder of the current network's file, else in the folder last
// used, else in the working folder.
TEST_F(MainWindowTest, FileDialogsStartInTheNetworksFolderElseTheLastOneUsed) {
  std::filesystem::create_directory(folder.File("nets"));
  std::filesystem::copy_file(kExample, folder.File("nets/a.zel"));
  Start();
  std::vector<std::string> starts;
  const auto open = [&](const std::string& answer) {
    // Notes the folder each dialog starts in, then answers it. An empty answer cancels. The answer
    // is copied into the hook, while the list is shared by all the calls.
    Headless().OnDialog = [&starts, answer](TCommonDialog& d) {
      auto& dialog = dynamic_cast<TOpenDialog&>(d);
      starts.push_back(dialog.InitialDir());
      if (answer.empty()) return false;
      dialog.NativeAccept(answer, 1);
      return true;
    };
    form->MenuOpenXML->Click();
    Application().ProcessMessages();
  };
  // The five starts in turn: nothing used yet gives the working folder, and cancelling leaves it
  // so for the second dialog, which opens nets/a.zel. The new tab has no file, so the third starts
  // in nets, the last folder used. Its answer names a missing file, yet that folder counts as used
  // and the fourth starts in other. Back in the first tab, the network's own folder wins over the
  // last one used: nets.
  open("");
  open(folder.File("nets/a.zel"));
  ASSERT_EQ(Tabs()[0], "a");
  form->NewTab();
  open(folder.File("other/missing.zel"));
  open("");
  // The index is set from code here and the change handler called by hand. Other tests get both
  // from NativeSelect, which acts as the user's click.
  form->TabGraphWS->SetTabIndex(0);
  form->TabGraphWSChange(*form->TabGraphWS);
  open("");
  const std::string working = std::filesystem::current_path().string();
  EXPECT_EQ(starts, (std::vector<std::string>{working, working, folder.File("nets"),
                                              folder.File("other"), folder.File("nets")}));
}

TEST_F(MainWindowTest, TheOpenDialogListsTheFormatsAndCancelChangesNothing) {
  Start();
  std::string filter;
  Headless().OnDialog = [&](TCommonDialog& d) {
    filter = dynamic_cast<TOpenDialog&>(d).Filter();
    // False cancels the dialog, so the tab must stay as it was.
    return false;
  };
  form->MenuOpenXML->Click();
  // The filter is a row of description and pattern pairs parted by "|". The first pair joins the
  // patterns of all formats, so index 1 is not a format of its own when opening.
  EXPECT_EQ(filter,
            "All supported formats|*.zel;*.zelz|ZEL XML (.zel)|*.zel|ZEL XML Compressed "
            "(.zelz)|*.zelz");
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "+"}));
}

TEST_F(MainWindowTest, TabNumbersAreNeverReused) {
  Start();
  form->NewTab();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Graph 2", "+"}));
  EXPECT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(1));
  EXPECT_TRUE(Enabled("MenuCloseTab"));
  EXPECT_TRUE(Enabled("ButtonCloseTab"));
  // The confirmation's default is No, so without this hook the tab would stay open.
  Headless().OnMessage = [](const TMessageRequest&) { return TModalResult::Yes; };
  form->MenuCloseTab->Click();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "+"}));
  EXPECT_EQ(form->TabGraphWS->TabIndex(), 0);
  EXPECT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(0));
  EXPECT_FALSE(Enabled("MenuCloseTab"));
  EXPECT_FALSE(Enabled("ButtonCloseTab"));
  // Two tabs were numbered and the second was closed. The next one becomes "Graph 3", though only
  // one network is left.
  form->NewTab();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Graph 3", "+"}));
}

TEST_F(MainWindowTest, ClosingTheFirstTabMakesTheNextNetworkCurrent) {
  Start();
  form->NewTab();
  // Taken before the close, because this workspace moves from index 1 to 0 once the first tab is
  // gone.
  TWorkSpace* second = form->WorkSpaceAt(1);
  // Making a tab selects it, so the first has to be chosen again before the close command can act
  // on it.
  form->TabGraphWS->NativeSelect(0);
  ASSERT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(0));
  Headless().OnMessage = [](const TMessageRequest& m) {
    EXPECT_EQ(m.Caption, "Confirmation");
    EXPECT_EQ(m.Text, "Do you want to close the current tab?");
    EXPECT_EQ(m.Default, TModalResult::No);
    return TModalResult::Yes;
  };
  form->MenuCloseTab->Click();
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 2", "+"}));
  EXPECT_EQ(CurrentWorkSpace(), second);
}

TEST_F(MainWindowTest, AnsweringNoKeepsTheTab) {
  Start();
  form->NewTab();
  form->MenuCloseTab->Click();  // the box answers its default, No
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Graph 2", "+"}));
}

TEST_F(MainWindowTest, ATabCanBeRenamedEvenToNothing) {
  Start();
  // Value carries the current caption in and the answer out. Returning true accepts it, even when
  // it is empty.
  Headless().OnInput = [](TInputRequest& r) {
    EXPECT_EQ(r.Caption, "Enter new tab name");
    EXPECT_EQ(r.Value, "Graph 1");
    r.Value = "";
    return true;
  };
  form->MenuRenameTab->Click();
  EXPECT_EQ(Tabs()[0], "");
}

TEST_F(MainWindowTest, EachTabKeepsItsOwnOrientedFlagAndCommandState) {
  Start({kExample});
  // The flag belongs to the workspace and the menu mark only shows it. The mark must therefore go
  // off in the new tab and come back with the first one.
  form->MenuOrientedGraph->Click();
  EXPECT_TRUE(Current().Oriented);
  form->NewTab();
  EXPECT_FALSE(form->MenuOrientedGraph->Checked());
  EXPECT_FALSE(Enabled("MenuSaveXML"));
  EXPECT_FALSE(Enabled("MenuAddObjects"));
  form->TabGraphWS->NativeSelect(0);
  EXPECT_TRUE(form->MenuOrientedGraph->Checked());
  EXPECT_TRUE(Enabled("MenuSaveXML"));
  EXPECT_TRUE(Enabled("MenuAddObjects"));
}

TEST_F(MainWindowTest, SavingWritesTheChosenFormatAndNamesTheTab) {
  Start({kExample});
  // Start makes only the main window, while saving asks through this one. The main window owns it
  // and frees it.
  SaveOptionsForm.Set(new TSaveOptionsForm(form));
  std::string proposed;
  Headless().OnDialog = [&](TCommonDialog& d) {
    auto& dialog = dynamic_cast<TSaveDialog&>(d);
    proposed = dialog.FileName();
    EXPECT_EQ(dialog.DefaultExt(), "zel");
    // Changing the type has to change the default extension at once, while the dialog is still
    // open.
    dialog.NativeTypeChange(2);
    EXPECT_EQ(dialog.DefaultExt(), "zelz");
    // The name has no extension. The file checked below is copy.zelz, so the chosen type supplies
    // it.
    dialog.NativeAccept(folder.File("copy"), 2);
    // The save options window comes next; its OK closes it.
    Application().Post([] { SaveOptionsForm->ButtonOK->Click(); });
    return true;
  };
  form->MenuSaveXML->Click();
  EXPECT_EQ(proposed, "signalling-network");
  const std::string bytes = ReadFileBytes(folder.File("copy.zelz"));
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << "a gzip file";
  EXPECT_EQ(Tabs()[0], "copy");
  EXPECT_TRUE(SaveOptions().SaveLinksFlag && SaveOptions().SaveSentencesFlag);
  // Read straight after the save, when its entry is still the last line of the log.
  EXPECT_EQ(Log().back(), "Save (Kavrino)");
  EXPECT_TRUE(Enabled("MenuSaveXML"));
}

TEST_F(MainWindowTest, AFailedSaveShowsTheFileNameAndKeepsTheTabName) {
  Start({kExample});
  // None of these folders exist, so the file cannot be created.
  const std::string target = folder.File("no/such/folder/net.zel");
  AnswerDialog(target);
  form->MenuSaveXML->Click();
  Application().ProcessMessages();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Can not save file " + target)) << errors[0];
  EXPECT_EQ(Tabs()[0], "signalling-network");
  // A failed save must not leave the entry that a successful one writes.
  EXPECT_NE(Log().back(), "Save (Kavrino)");
}

// Writes as a plug-in format would, though its call of a host function failed.
void SaveWithFailedHostCall(TWorkSpace* ws, const char* fileName) {
  using TAddEdge = TEdge (*)(TGraph*, TVertex, TVertex, std::int8_t);
  // The lookup gives an address without a type, so this signature must match the host function's
  // exactly. The compiler cannot check it.
  const auto addEdge = reinterpret_cast<TAddEdge>(GetProcByName("AddEdge"));
  // This vertex was never added to the graph, which is what AddEdge refuses.
  TVertexRec foreign{};
  addEdge(ws->Graph.get(), ws->Graph->GetVertex(0), &foreign, 0);
  // The format still writes its file and returns normally. Only the failure noted by the host
  // function can tell the program that the save did not succeed.
  WriteFileBytes(fileName, "part");
}

TEST_F(MainWindowTest, ASaveWhoseHostCallFailedShowsTheFailureAndKeepsTheTabName) {
  Start({kExample});
  RegisterGrFormat({"Partial (.prt)", "prt", SaveWithFailedHostCall});
  const std::string target = folder.File("net.prt");
  // Indexes count from 1 and the new format is registered last, so the size of the list is its
  // index.
  AnswerDialog(target, int(GraphSaveFormats.size()));
  form->MenuSaveXML->Click();
  Application().ProcessMessages();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Can not save file " + target + "\nAddEdge: the vertex is not in the graph");
  EXPECT_EQ(Tabs()[0], "signalling-network");
  EXPECT_NE(Log().back(), "Save (Kavrino)");
}

TEST_F(MainWindowTest, AnImageIsSavedInTheChosenFormatAndTheTabKeepsItsName) {
  Start({kExample});
  std::string filter;
  Headless().OnDialog = [&](TCommonDialog& d) {
    auto& dialog = dynamic_cast<TSaveDialog&>(d);
    filter = dialog.Filter();
    EXPECT_EQ(dialog.DefaultExt(), "bmp");
    // The fourth pair of the filter is the SVG format. The name "picture" gets its extension from
    // this choice.
    dialog.NativeTypeChange(4);
    dialog.NativeAccept(folder.File("picture"), 4);
    return true;
  };
  form->MenuImageSave->Click();
  EXPECT_EQ(filter,
            "Bitmap (.bmp)|*.bmp|Portable Network Graphics (.png)|*.png|JPEG Image File (.jpg)|"
            "*.jpg|Vector image (.svg)|*.svg|Compressed vector image (.svgz)|*.svgz");
  // SVG is text, so finding its opening tag shows that the right format was written.
  EXPECT_NE(ReadFileBytes(folder.File("picture.svg")).find("<svg"), std::string::npos);
  EXPECT_EQ(Tabs()[0], "signalling-network");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MainWindowTest, AFailedExportShowsTheFileName) {
  Start({kExample});
  const std::string target = folder.File("missing/picture.svg");
  AnswerDialog(target, 4);
  form->MenuImageSave->Click();
  Application().ProcessMessages();
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Can not save file " + target)) << errors[0];
}

// Three paths found between A and C through the interactions i1..i3 with B1..B3.
class FoundPathsTest : public MainWindowTest {
 protected:
  // Makes A and C, three times a B with its two interactions, and one vertex on no path: 2 + 3 * 3
  // + 1 = 12 vertices. Each path has five, from A to C.
  void SetUp() override {
    Start();
    NetworkBuilder net(Current());
    const TVertex a = net.Object("A"), c = net.Object("C");
    for (const char* name : {"B1", "B2", "B3"}) {
      const TVertex b = net.Object(name);
      const TVertex i = net.Interaction({a, b});
      const TVertex j = net.Interaction({b, c});
      Current().PathVertices.push_back({a, i, b, j, c});
    }
    net.Object("lonely");
    net.Install();
    // The builder fills the workspace without the window knowing. This call brings the window's
    // commands up to date with the new network.
    form->AfterLayout();
  }
};

TEST_F(FoundPathsTest, EachPathIsSavedToANumberedFileAndTheNetworkStays) {
  AnswerDialog(folder.File("p.zel"));
  form->MenuSavePathways->Click();
  for (int i = 0; i < 3; ++i) {
    TWorkSpace saved;
    // The number goes before the extension and counts from 0: p.zel gives p0.zel, p1.zel and
    // p2.zel.
    ASSERT_TRUE(OpenZelXml(&saved, folder.File("p" + std::to_string(i) + ".zel").c_str())) << i;
    EXPECT_EQ(saved.Graph->VertexCount(), 5);
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("p3.zel")));
  // Each file holds only the five vertices of its path, yet the network must have all twelve back,
  // with no undo record left over and the found paths still listed.
  EXPECT_EQ(Current().Graph->VertexCount(), 12);
  EXPECT_EQ(Current().UndoCount, 0);
  EXPECT_EQ(Current().PathVertices.size(), 3u);
  EXPECT_TRUE(Enabled("MenuSaveXML"));
  EXPECT_FALSE(Enabled("SBUndo")) << "the controls follow the undo stack after the last undo";
}

// An earlier hide keeps its record and its undo controls through the saves.
TEST_F(FoundPathsTest, SavingRingsKeepsTheEarlierUndoRecordAndItsControls) {
  // A copy, because AfterGraphChanged drops the found paths once a vertex is hidden. It is put
  // back as the rings only after that call.
  const TMultiVertexList rings = Current().PathVertices;
  Current().SelectVertex(Current().Graph->GetVertex(Current().Graph->VertexCount() - 1));
  Current().HideSelected();
  form->AfterGraphChanged();
  Current().RingVertices = rings;
  AnswerDialog(folder.File("r.zel"));
  form->MenuSaveCycles->Click();
  EXPECT_TRUE(std::filesystem::exists(folder.File("r2.zel")));
  EXPECT_EQ(Current().Graph->VertexCount(), 11);
  // The one record is the earlier hide. The three saves must neither add to it nor use it up, so
  // 12 - 1 = 11 vertices remain.
  EXPECT_EQ(Current().UndoCount, 1);
  EXPECT_EQ(Current().SelectedCount(), 0);
  EXPECT_TRUE(Enabled("SBUndo"));
  EXPECT_TRUE(Enabled("MenuUndo"));
  EXPECT_TRUE(Enabled("MenuSaveXML"));
}

TEST_F(FoundPathsTest, WithoutFoundRingsNothingIsWritten) {
  // The fixture fills only the paths, not the rings. The dialog's answer is ready, so a file would
  // appear if the command wrote one.
  AnswerDialog(folder.File("r.zel"));
  form->MenuSaveCycles->Click();
  EXPECT_FALSE(std::filesystem::exists(folder.File("r0.zel")));
}

TEST_F(FoundPathsTest, APathOpensInATabOfItsOwn) {
  TWorkSpace* source = CurrentWorkSpace();
  // The index counts from 0 and the caption from 1, so path 1 opens as "Path  2", with two spaces.
  // The new tab gets a graph of its own, and the source keeps its twelve vertices and an empty
  // undo stack.
  form->File().OpenTabPath(true, 1);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Graph 1", "Path  2", "+"}));
  ASSERT_NE(CurrentWorkSpace(), source);
  EXPECT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(1));
  ASSERT_TRUE(Current().Graph);
  EXPECT_EQ(Current().Graph->VertexCount(), 5);
  EXPECT_EQ(Current().TypeChecks.Count(), Dictionaries().EntityNames.Count());
  EXPECT_EQ(source->Graph->VertexCount(), 12);
  EXPECT_EQ(source->UndoCount, 0);
  EXPECT_TRUE(Enabled("MenuSaveXML"));
}

TEST_F(FoundPathsTest, UndoRevertsAHideAndThenTurnsItselfOff) {
  Current().SelectVertex(Current().Graph->GetVertex(0));
  Current().HideSelected();
  form->AfterGraphChanged();
  EXPECT_TRUE(Enabled("MenuUndo"));
  EXPECT_TRUE(Current().PathVertices.empty()) << "a change of the network drops found paths";
  // Undo restores the hidden vertex. It was the only record, so both undo commands go off again.
  form->MenuUndo->Click();
  EXPECT_EQ(Current().Graph->VertexCount(), 12);
  EXPECT_FALSE(Enabled("MenuUndo"));
  EXPECT_FALSE(Enabled("SBUndo"));
}

// A search of some dialog: runs look on the UI thread while its worker waits.
TStep SearchLooking(std::function<void()> look) {
  return TStepOf<TNothing, TNothing>{"", nullptr,
                                     [look = std::move(look)](const TNothing&) {
                                       // Both this flag and look are used by reference from the UI
                                       // thread. That holds because the worker does not leave the
                                       // function before the flag is set, which is why setting it
                                       // is the posted call's last act.
                                       std::atomic<bool> looked{false};
                                       Application().Post([&] {
                                         look();
                                         looked = true;
                                       });
                                       // Keeps the search running until look is done. The UI
                                       // thread must process its queue meanwhile, so this step may
                                       // only run on a worker, or the wait would never end.
                                       while (!looked)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                       return TNothing{};
                                     },
                                     nullptr};
}

TEST_F(MainWindowTest, TheWindowsCommandsAreOffDuringADialogsSearch) {
  Start({kExample});
  TForm dialog(nullptr);
  std::vector<std::string> on;
  // Returns when the search is over, having run the posted look on this thread in between.
  const bool ran = Session().Runner()->RunQuery(
      dialog, SearchLooking([&] {
        for (const char* name : {"MenuOpenXML", "MenuSaveXML", "MenuLayoutAll", "SBReLayout",
                                 "ScaleBox", "HScroll", "VTreeView", "OpenGLControl"})
          if (Enabled(name)) on.push_back(name);
        // The search belongs to the dialog, so the main window's own panel must stay hidden.
        if (form->PanelWait->Visible()) on.push_back("the main window's wait panel");
      }));
  EXPECT_TRUE(ran);
  // The message after << is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(on.empty()) << on.front();
  for (const char* name : {"MenuOpenXML", "MenuSaveXML", "SBReLayout", "ScaleBox", "HScroll"})
    EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(MainWindowTest, ClosingTheWindowDuringASearchWaitsForIt) {
  Start();
  TForm dialog(nullptr);
  // Starts as true so that the test also fails if look never runs.
  bool closedEarly = true;
  Session().Runner()->RunQuery(dialog, SearchLooking([&] {
                                 // Closing during a search only asks it to stop. The window must
                                 // still be visible right after the call, and it goes when the
                                 // queue is processed after the run.
                                 form->Close();
                                 closedEarly = !form->Visible();
                               }));
  EXPECT_FALSE(closedEarly);
  EXPECT_TRUE(SearchCancelled());
  Application().ProcessMessages();
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application().Terminated());
}

// A layout that moves every vertex three times as far from the origin.
void SpreadLayout(TGraph* graph, const std::int32_t*, std::uint8_t, std::uint8_t, std::uint8_t) {
  for (std::int32_t i = 0; i < graph->VertexCount(); ++i) {
    graph->GetVertex(i)->Prop->X *= 3;
    graph->GetVertex(i)->Prop->Y *= 3;
  }
}

// The worker lays out; the view is fitted to the new positions on the UI thread.
TEST_F(MainWindowTest, ALayoutFitsTheViewOnTheUiThread) {
  // Registered before Start, so that the window's layout menu lists it, at index 3 after the
  // built-in ones.
  RegisterGrLayout({"Spread", "Spread", SpreadLayout, nullptr, nullptr});
  Start({kExample});
  form->MenuSelectLayout->Items(3)->Click();
  const double maxX = Current().MaxX, maxY = Current().MaxY;
  // With a box of size zero, the comparison with three times its size would prove nothing.
  ASSERT_GT(maxX, 0);
  const int range = form->HScroll->Max();
  std::vector<bool> onUiThread;
  const auto hook = ViewControlsHook;
  // Notes the thread of each update and passes it on to the saved hook, so the scroll bars are
  // still set.
  ViewControlsHook = [&](const TViewControls& c) {
    onUiThread.push_back(Application().IsUIThread());
    hook(c);
  };
  form->MenuLayoutAll->Click();
  // Put back before the locals captured by reference go out of scope.
  ViewControlsHook = hook;
  EXPECT_DOUBLE_EQ(Current().MaxX, 3 * maxX);
  EXPECT_DOUBLE_EQ(Current().MaxY, 3 * maxY);
  EXPECT_NEAR(form->HScroll->Max(), range, 1) << "the fit scales the new box to the same width";
  // An empty list would equal the empty list built on the next line and pass without a single
  // update.
  ASSERT_FALSE(onUiThread.empty());
  EXPECT_EQ(onUiThread, std::vector<bool>(onUiThread.size(), true));
}

// A layout that runs until it is cancelled.
void LayoutUntilCancelled(TGraph*, const std::int32_t*, std::uint8_t, std::uint8_t, std::uint8_t) {
  // The worker has to look at the flag itself. A test that starts this layout must therefore
  // cancel it, with the panel's button or by closing the window.
  PollUntil([] { return bool(LayoutCancelled()); }, "the layout was not cancelled");
}

class RunningLayoutTest : public MainWindowTest {
 protected:
  // The layout is registered before the window fills its menu and chosen after that, so each test
  // has only to start it.
  void SetUp() override {
    RegisterGrLayout({"Endless", "Endless", LayoutUntilCancelled, nullptr, nullptr});
    Start({kExample});
    form->MenuSelectLayout->Items(3)->Click();
  }
  // Runs the call on the UI thread while the layout runs.
  void DuringTheRun(std::function<void()> call) {
    // Only queues the call, so it comes before the click that starts the layout. The click's run
    // then processes the queue. Whatever the call captures by reference must live until that click
    // returns.
    Application().Post([this, call = std::move(call)] {
      EXPECT_TRUE(form->Runner().Running());
      call();
    });
  }
};

// The commands of the program's other windows that start work or change what a step uses.
std::vector<std::pair<std::string, TComponent*>> OtherWindowsCommands(TComponent* owner) {
  // The main window is passed as owner and frees these windows, so the pointers in the list are
  // good as long as it lives. The texts only name a command in a failure.
  auto* wizard = new TPathWizardForm(owner, Session());
  const TComponentPropertyForm& slot = *wizard->Objects[0]->PropertyForm;
  auto* query = new TQueryWizardForm(owner, Session(), TWizardUse::NewNetwork);
  auto* expand = new TFormExpand(owner, Session());
  auto* options = new TOptionsForm(owner, Session());
  auto* layout = new TLayoutOptionsForm(owner, Session());
  return {{"pathway length", wizard->PathLen},
          {"the wizard's first +", wizard->ButtonAddFirst},
          {"Find pathways", wizard->StartPathQuery},
          {"the wizard's New", wizard->MenuNew},
          {"the wizard's Open", wizard->MenuOpen},
          {"a slot's +", wizard->Objects[1]->AddButton},
          {"a slot's -", wizard->Objects[1]->DeleteButton},
          {"an object slot's overview box", wizard->Objects[0]->OverviewButton},
          {"an object slot's number", wizard->Objects[0]->NumberButton},
          {"an interaction slot's overview box", wizard->Interactions[0]->OverviewButton},
          {"an interaction slot's number", wizard->Interactions[0]->NumberButton},
          {"a slot's synonym search", slot.ButtonSynAdd},
          {"a slot's organism search", slot.ButtonOrganism},
          {"the query wizard's synonym search", query->ButtonSynAdd},
          {"the query wizard's organism search", query->ButtonOrganism},
          {"the query wizard's OK", query->ButtonOK},
          {"the expand dialog's organism search", expand->ButtonOrganism},
          {"the expand dialog's OK", expand->ButtonOK},
          {"the filter's OK", (new TFilterForm(owner, Session()))->ButtonOK},
          {"the intelligent filter's OK", (new TFormIntelligentFilter(owner, Session()))->ButtonOK},
          {"the options' Save", options->ButtonSave},
          {"the options' database list", options->ComboBoxDB},
          {"the layout properties' OK", layout->Button1}};
}

// Reads Enabled() where the fixture's lookup by name reads IsEnabled(). A component that is
// neither a menu item nor a control throws std::bad_cast.
bool EnabledOf(const TComponent* c) {
  if (auto* item = dynamic_cast<const TMenuItem*>(c)) return item->Enabled();
  return dynamic_cast<const TControl&>(*c).Enabled();
}

TEST_F(RunningLayoutTest, EveryCommandThatStartsWorkIsOffWhileItRuns) {
  // The windows are made before the run, so they have to follow its start and its end while
  // already open to use.
  const auto others = OtherWindowsCommands(form);
  std::vector<std::string> on;
  DuringTheRun([&] {
    for (const char* name : {"MenuOpenXML",        "MenuSaveXML",      "MenuImageSave",
                             "MenuSavePathways",   "MenuSaveCycles",   "MenuCloseTab",
                             "MenuRenameTab",      "MenuUndo",         "MenuLayoutAll",
                             "MenuLayoutSelected", "MenuItemStraight", "MenuFitOnScreen",
                             "MenuOrientedGraph",  "SBOpenXML",        "SBSaveXML",
                             "SBSaveImage",        "SBUndo",           "SBReLayout",
                             "SBFitOnScreen",      "ScaleBox",         "OpenGLControl",
                             "VTreeView",          "HScroll",          "VScroll"})
      if (Enabled(name)) on.push_back(name);
    for (const auto& [name, command] : others)
      if (EnabledOf(command)) on.push_back(name);
    // The handler refuses a tab change by setting this to false, so it has to start as true.
    bool allowed = true;
    form->TabGraphWSChanging(*form->TabGraphWS, allowed);
    if (allowed) on.push_back("tab change");
    EXPECT_TRUE(Enabled("MenuHelp"));
    EXPECT_TRUE(Enabled("ButtonWaitCancel"));
    // Ends the endless layout, and with it the click below that is waiting for the run. Help and
    // this button are the commands that must stay on.
    form->PanelWait->ButtonWaitCancel->Click();
  });
  form->MenuLayoutAll->Click();
  EXPECT_TRUE(on.empty()) << on.front();
  EXPECT_TRUE(Enabled("MenuOpenXML"));
  EXPECT_TRUE(Enabled("SBReLayout"));
  EXPECT_TRUE(Enabled("HScroll"));
  // The other windows' commands must come back as well, even though the run was cancelled.
  for (const auto& [name, command] : others)
    EXPECT_TRUE(EnabledOf(command)) << name;
  EXPECT_FALSE(form->Loading());
}

TEST_F(RunningLayoutTest, ClosingTheWindowCancelsAndWaitsForTheWorker) {
  TWorkSpace* ws = CurrentWorkSpace();
  bool closedEarly = false;
  DuringTheRun([&] {
    // Cancels the layout but leaves the window up, since the worker still uses its network. The
    // workspace must be the same after the run, and the window goes once the queue is processed.
    form->Close();
    closedEarly = !form->Visible();
  });
  form->MenuLayoutAll->Click();
  EXPECT_FALSE(closedEarly);
  EXPECT_TRUE(LayoutCancelled());
  EXPECT_EQ(CurrentWorkSpace(), ws);
  Application().ProcessMessages();
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application().Terminated());
  // Destroying the window writes the "Stop at" entry, which an empty last line follows.
  delete form;
  form = nullptr;
  EXPECT_TRUE(Log()[Log().size() - 2].starts_with("Stop at "));
}

}  // namespace
}  // namespace kavrino
