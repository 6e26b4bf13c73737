// The main window driven as a user would, without a display and on each widget set: a
// network given at start in its tab, the new-tab tab, opening and saving through the commands
// and the file dialogs, the wait panel over the view, and closing during a layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/main_form.h"
#include "app/program_units.h"
#include "dialogs/small/save_options_form.h"
#include "files/graph_formats.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/support/indirect_gl.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;
using ui::testing::WhenReady;

const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";

class MainWindowGuiTest : public MainWindowGuiFixture {
 protected:
  std::string Tab(int i) const { return form->TabGraphWS->TabCaption(i); }
  /// The share of the view's pixels on screen unlike its background, once it exceeds 5 % or
  /// after a few seconds.
  double ViewInk() const {
    const TControl& view = *form->OpenGLControl;
    const TPoint corner = view.ClientToScreen({0, 0});
    double ink = 0;
    WaitUntil([&] {
      TScreenshot shot;
      if (TakeScreenshot("root", shot))
        ink = shot.ShareUnlikeBackground({corner.X, corner.Y, view.Width(), view.Height()});
      return ink > 0.05;
    });
    return ink;
  }
  bool Logged(const std::string& text) const {
    const auto lines = Log();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  std::vector<std::string> Log() const { return ReadLines(folder.File("Kavrino.log")); }
};

TEST_F(MainWindowGuiTest, ANetworkGivenAtStartShowsInItsTab) {
  Start({kExample});
  EXPECT_EQ(Tab(0), "signalling-network");
  ASSERT_TRUE(CurrentWorkSpace()->Graph);
  EXPECT_EQ(CurrentWorkSpace()->Graph->VertexCount(), 519);
  EXPECT_TRUE(form->SBSaveXML->IsEnabled());
  if (!User().Real()) return;
  // The view shows the network: icons, edges and labels over the background.
  EXPECT_GT(ViewInk(), 0.05);
}

// The "+" tab rebuilds the strip inside the strip's own change event: clicked again and
// again, with networks open in the tabs it leaves.
TEST_F(MainWindowGuiTest, ThePlusTabMakesNewTabsAgainAndAgain) {
  Start({kExample});
  TTabControl& tabs = *form->TabGraphWS;
  for (int round = 0; round < 4; ++round) {
    const int plus = tabs.TabCount() - 1;
    User().SelectTab(tabs, plus);
    ASSERT_TRUE(WaitUntil([&] { return tabs.TabCount() == plus + 2; })) << "round " << round;
    EXPECT_EQ(tabs.TabIndex(), plus);
    EXPECT_EQ(Tab(plus), "Graph " + std::to_string(plus + 1));
    EXPECT_EQ(CurrentWorkSpace(), form->WorkSpaceAt(plus));
    if (round == 1) {
      form->File().OpenFile(kExample);
      ASSERT_TRUE(WaitUntil([&] { return Tab(plus) == "signalling-network"; }));
    }
  }
  EXPECT_EQ(tabs.TabCount(), 6);
  User().SelectTab(tabs, 0);
  ASSERT_TRUE(WaitUntil([&] { return tabs.TabIndex() == 0; }));
  ASSERT_TRUE(CurrentWorkSpace()->Graph);
  EXPECT_EQ(CurrentWorkSpace()->Graph->VertexCount(), 519);
  User().SelectTab(tabs, 2);
  ASSERT_TRUE(WaitUntil([&] { return tabs.TabIndex() == 2; }));
  ASSERT_TRUE(CurrentWorkSpace()->Graph);
  EXPECT_EQ(CurrentWorkSpace()->Graph->VertexCount(), 519);
}

// The dialogs start in the folder of the network shown.
TEST_F(MainWindowGuiTest, OpenAndSaveGoThroughTheFileDialogs) {
  std::filesystem::copy_file(kExample, folder.File("net.zel"));
  WriteRingNetwork(folder.File("ring.zel"), 12);
  Start({folder.File("ring.zel")});
  SaveOptionsForm.Set(new TSaveOptionsForm(form));
  // Each answer is set up before the key that opens its dialog: without a display the dialog
  // runs within the key press.
  User().AnswerFileDialog("Open file", "net.zel");
  User().PressKey(*form, 'O', ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return Tab(0) == "net"; }));
  ASSERT_TRUE(CurrentWorkSpace()->Graph);
  EXPECT_EQ(CurrentWorkSpace()->Graph->VertexCount(), 519);

  User().Show(*form);  // without a window manager the focus does not come back by itself
  User().AnswerFileDialog("Save file as", "saved");
  // The save properties come next; their OK lets the save go on.
  WhenReady([] { return SaveOptionsForm->Visible(); },
            [] { User().ClickButton(*SaveOptionsForm->ButtonOK); }, "no save properties showed");
  User().PressKey(*form, 'S', ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return Tab(0) == "saved"; }));
  TWorkSpace saved;
  ASSERT_TRUE(OpenZelXml(&saved, folder.File("saved.zel").c_str()));
  EXPECT_EQ(saved.Graph->VertexCount(), 519);
  EXPECT_TRUE(SaveOptionsForm->Choices().SaveLinksFlag);

  if (!User().Real()) return;  // the picture is drawn on the display
  // The picture of the network, in the dialog's first image format.
  User().AnswerFileDialog("Save file as", "picture");
  User().ClickButton(*form->SBSaveImage);
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(folder.File("picture.bmp")).size() > 54; }));
  EXPECT_EQ(ReadFileBytes(folder.File("picture.bmp")).substr(0, 2), "BM");
  EXPECT_EQ(Tab(0), "saved");
}

TEST_F(MainWindowGuiTest, AZoomPickedFromTheListAppliesAtOnce) {
  Start({kExample});
  const double before = GetZoom();
  User().ChooseComboItem(*form->ScaleBox, 6);
  ASSERT_TRUE(WaitUntil([] { return GetZoom() == 2.0; })) << "zoom stayed " << GetZoom();
  EXPECT_NE(before, 2.0);
  EXPECT_EQ(form->ScaleBox->Text(), "200%");
}

// Typed and taken with Enter as typed, never completed from the list: below 10 % the zoom
// stops at 10 %, and a text that is no number gives the zoom's text back.
TEST_F(MainWindowGuiTest, AZoomTypedIntoTheBoxAppliesAsTyped) {
  Start({kExample});
  struct Case {
    const char* Typed;
    double Zoom;
    const char* Shown;
  };
  for (const Case& c : {Case{"8", 0.1, "10%"}, Case{"20", 0.2, "20%"}, Case{"1,5e2", 1.5, "150%"},
                        Case{"abc", 1.5, "150%"}}) {
    User().TypeIntoComboBox(*form->ScaleBox, c.Typed);
    User().PressKey(*form, vk::Return, 0);
    EXPECT_TRUE(WaitUntil([&] { return GetZoom() == c.Zoom && form->ScaleBox->Text() == c.Shown; }))
        << c.Typed << ": zoom " << GetZoom() << ", box " << form->ScaleBox->Text();
  }
  EXPECT_EQ(form->ScaleBox->Items().Count(), 10);
}

// The View menu's switches show their marks on the menu, chosen through the menu bar.
TEST_F(MainWindowGuiTest, TheViewMenuShowsTheMarksOfItsSwitches) {
  Start({kExample});
  TMenuItem* const switches[] = {form->MenuShowNames, form->MenuShowScore};
  for (TMenuItem* item : switches) {
    EXPECT_TRUE(item->Checked()) << item->Caption();
    EXPECT_TRUE(item->ShowsCheckMark()) << item->Caption();
  }
  for (bool on : {false, true}) {
    for (TMenuItem* item : switches) {
      User().ChooseMainMenuItem(*form, *item);
      EXPECT_TRUE(WaitUntil([&] { return item->Checked() == on; })) << item->Caption();
      EXPECT_EQ(item->ShowsCheckMark(), on) << item->Caption();
    }
    EXPECT_EQ(ShowNames(), on);
    EXPECT_EQ(ShowScore(), on);
  }
}

// A name typed with ".png" while the filter stays at the first format, the bitmap, gives a PNG.
TEST_F(MainWindowGuiTest, ATypedPngExtensionWinsOverTheBitmapFilter) {
  if (!User().Real()) GTEST_SKIP() << "the picture is drawn on the display";
  std::filesystem::copy_file(kExample, folder.File("net.zel"));
  Start({folder.File("net.zel")});
  User().AnswerFileDialog("Save file as", "pic.png");
  User().ClickButton(*form->SBSaveImage);
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(folder.File("pic.png")).size() > 8; }));
  ASSERT_TRUE(WaitUntil([&] { return !form->Runner().Running(); }));
  EXPECT_EQ(ReadFileBytes(folder.File("pic.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("pic.png.bmp")));
}

// The X server answers the picture export's off-screen context with X errors (as a remote
// display without indirect OpenGL does): the user reads why, the view stays, and the program
// goes on to export once the server draws again.
TEST_F(MainWindowGuiTest, APictureExportTheXServerRefusesFailsWithItsReason) {
  if (!User().Real()) GTEST_SKIP() << "the picture is drawn on the display";
  std::filesystem::copy_file(kExample, folder.File("net.zel"));
  Start({folder.File("net.zel")});
  // The error box's caption, told apart from the main window's.
  Application().SetTitle("Kavrino message");
  const std::string reason = "kavrino::EPictureError: No off-screen OpenGL context: GLX refused";
  {
    const kavrino::testing::IndirectGL indirect;
    User().AnswerFileDialog("Save file as", "picture");
    // The error box comes once the failure is logged; Return closes it.
    bool answered = false;
    WhenReady([&] { return Logged(reason); },
              [&] {
                User().AnswerMessageBox("Kavrino message", vk::Return);
                answered = true;
              },
              "the export logged no failure");
    User().ClickButton(*form->SBSaveImage);
    ASSERT_TRUE(WaitUntil([&] { return answered && !form->Runner().Running(); }));
  }
  EXPECT_TRUE(Logged("(X error Bad"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("picture.bmp")));
  ui::testing::Settle();
  EXPECT_TRUE(form->Visible());
  EXPECT_GT(ViewInk(), 0.05);

  User().Show(*form);
  User().AnswerFileDialog("Save file as", "picture");
  User().ClickButton(*form->SBSaveImage);
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(folder.File("picture.bmp")).size() > 54; }));
  Application().SetTitle("");
}

// The wait panel over the view: the bar's grey frame with straight sides and round corners.
TEST_F(MainWindowGuiTest, TheWaitPanelFramesItsBarInGrey) {
  Start({kExample});
  form->PanelWait->ShowRunning(true);
  TControl& shape = *form->PanelWait->BorderShape;
  constexpr TColor kGrey = 0x9E9E9E;
  for (TPoint p : {TPoint{0, 14}, TPoint{389, 14}, TPoint{100, 0}, TPoint{100, 27}})
    EXPECT_EQ(User().ColorAt(shape, p), kGrey) << p.X << "," << p.Y;
  EXPECT_NE(User().ColorAt(shape, {100, 12}), kGrey);
  if (User().Real()) {
    EXPECT_NE(User().ColorAt(shape, {0, 0}), kGrey) << "a rounded corner";
  }
  form->PanelWait->ShowRunning(false);
}

TEST_F(MainWindowGuiTest, ClosingTheWindowDuringALayoutEndsCleanly) {
  WriteRingNetwork(folder.File("ring.zel"), 1500);
  Start({folder.File("ring.zel")});
  ASSERT_TRUE(CurrentWorkSpace()->Graph);
  // As the close box does, once the layout runs.
  WhenReady([&] { return form->Runner().Running(); }, [&] { form->NativeClose(); },
            "no layout ran");
  User().ClickButton(*form->SBReLayout);
  ASSERT_TRUE(WaitUntil([&] { return !form->Visible(); }));
  EXPECT_TRUE(LayoutCancelled());
  EXPECT_FALSE(form->Runner().Running());
  delete form;
  form = nullptr;
  const auto lines = Log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at "));
}

}  // namespace
}  // namespace kavrino
