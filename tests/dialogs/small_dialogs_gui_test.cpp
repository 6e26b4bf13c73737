// The edge style dialog, the layout parameter dialog and the about box driven as a user
// would, from the main window's commands: without a display and on each widget set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "app/main_form.h"
#include "dialogs/options/options_form.h"
#include "dialogs/small/about_form.h"
#include "dialogs/small/edge_style_form.h"
#include "dialogs/small/layout_options_form.h"
#include "dialogs/small/mail_link.h"
#include "dialogs/small/select_tabs_form.h"
#include "kb/db_connection.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "session/session.h"
#include "session/settings.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/support/x_window.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/headless_backend.h"
#include "view/force_params.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;

// Operates the edge style, layout parameter and about dialogs through menus, clicks and keys, then
// checks what reached the edges, ForceParams, the settings file, the log or the mail program. The
// fixture starts the main window first and creates the dialogs with it as owner. Modal dialogs
// block the command that opens them, so a test registers its answer with AnswerModal before giving
// the command. Where the toolkit works through events, the tests poll with WaitUntil. Real()
// separates a real widget set from the headless backend, whose colour choices and message boxes
// are scripted or recorded.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/p53-pathway.zel";

// The dialogs are reached through global holders such as LayoutOptionsForm, so the tests and the
// main window's commands work on the same objects.
class SmallDialogsGuiTest : public MainWindowGuiFixture {
 protected:
  ~SmallDialogsGuiTest() override {
    // ForceParams and the backend's dialog hook outlive a test, so both are put back here;
    // otherwise edited parameters would be the starting values of the next test. HeadlessBackend()
    // is null on a real widget set, hence the check.
    ForceParams = {};
    if (THeadlessBackend* headless = HeadlessBackend()) headless->OnDialog = nullptr;
  }
  /// The main window with the three dialogs, which it owns.
  TMainForm& StartWithDialogs(std::vector<std::string> params = {}) {
    // Start has to run first, because it provides the form that becomes the owner of the dialogs
    // below.
    Start(std::move(params));
    FormEdgeStyle.Set(new TFormEdgeStyle(form));
    LayoutOptionsForm.Set(new TLayoutOptionsForm(form, Session()));
    FormAbout.Set(new TFormAbout(form));
    return *form;
  }
  /// The Layout menu serves a network: the example opened.
  void StartWithLayoutMenu() {
    StartWithDialogs({kExample});
    ASSERT_TRUE(WaitUntil([&] { return form->MenuLayoutProperties->IsEnabled(); }));
  }
  // Reads the file anew at each call, so that a test can poll it until an expected line appears.
  std::vector<std::string> Log() const { return ReadLines(folder.File("Kavrino.log")); }
  /// Through the side tree: ATM and CHEK2 picked, the shortest paths between them found.
  void FindPaths() {
    TTreeView& tree = *form->VTreeView;
    // The tree fills after the start, so its first group is awaited before Items(0) is used.
    ASSERT_TRUE(WaitUntil(
        [&] { return tree.Count() > 0 && tree.Items(0)->Text.starts_with("Protein ("); }));
    TTreeNode& proteins = *tree.Items(0);
    User().ClickExpander(tree, proteins);
    ASSERT_TRUE(WaitUntil([&] { return proteins.Expanded() && proteins.Count() > 2; }));
    // ATM is clicked plainly and starts a new selection; CHEK2 is clicked with Ctrl and joins it.
    // A plain second click would leave one node selected, and the path search needs two ends.
    for (const char* name : {"ATM", "CHEK2"})
      for (int i = 0; i < proteins.Count(); ++i)
        if (proteins.Items(i)->Text == name)
          User().ClickTreeNode(tree, *proteins.Items(i), name[0] == 'A' ? 0 : ssCtrl);
    // The tree's selection has to reach the workspace before the command runs, because the search
    // works on the workspace.
    ASSERT_TRUE(WaitUntil([&] { return CurrentWorkSpace()->SelectedCount() == 2; }));
    form->MenuFindPaths->Click();
    ASSERT_TRUE(WaitUntil([&] { return form->TabControl->TabIndex() == stPaths; }));
    ASSERT_FALSE(CurrentWorkSpace()->PathEdges.empty());
  }
  /// Opens the side tree's menu on the first path and chooses Highlight.
  void HighlightFirstPath() {
    // Once FindPaths has switched the side tree to the paths tab, Items(0) is the first path and
    // no longer the protein group.
    User().RightClickTreeNode(*form->VTreeView, *form->VTreeView->Items(0));
    User().ChooseOpenMenuItem(*form->TreePopupMenu, 1);
  }
  // Gives a point x pixels from the item's left edge and at half its height, so a click or a
  // colour probe hits the row whatever the widget set's item height is.
  static TPoint InItem(const TListBox& list, int index, int x) {
    const TRect r = list.ItemRect(index);
    return {r.Left + x, r.Top + r.Height / 2};
  }
};

// Runs the dialog twice on the same path: a cancelled round must leave the edges unselected, and
// only then does an OK round have something to prove.
TEST_F(SmallDialogsGuiTest, HighlightStylesTheFoundPathsEdgesAsChosenInTheDialog) {
  StartWithDialogs({kExample});
  ASSERT_NO_FATAL_FAILURE(FindPaths());
  // A copy of the path's edge list, so the counts and checks below refer to the same edges
  // throughout.
  const TEdgeList edges = CurrentWorkSpace()->PathEdges[0];
  const auto selected = [&] {
    return std::count_if(edges.begin(), edges.end(), [](TEdge e) { return e->Prop->Selected; });
  };

  TFormEdgeStyle& dialog = *FormEdgeStyle;
  User().AnswerModal("Select style", [&](TForm&) { User().ClickButton(*dialog.ButtonCancel); });
  HighlightFirstPath();
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible(); }));
  EXPECT_EQ(selected(), 0);

  // Real colour dialogs are answered as they open; headless the choice is scripted.
  const bool real = User().Real();
  bool colourChosen = false;
  // The button's own handler is kept and wrapped, so the colour is still chosen in the normal way
  // while the flag tells when that handler has returned.
  const TNotifyEvent chooseColour = dialog.ButtonColor->OnClick;
  dialog.ButtonColor->OnClick = [&](TComponent& sender) {
    chooseColour(sender);
    colourChosen = true;
  };
  // Accepts the colour dialog with pure green, which differs from the red the style dialog opens
  // with, so a lost choice would be noticed.
  if (!real)
    HeadlessBackend()->OnDialog = [](TCommonDialog& d) {
      static_cast<TColorDialog&>(d).SetColor(0x00FF00);
      return true;
    };
  User().AnswerModal("Select style", [&](TForm&) {
    // Several edges open with width 3, solid, red.
    EXPECT_EQ(dialog.WidthList->ItemIndex(), 2);
    EXPECT_EQ(dialog.StyleList->ItemIndex(), 0);
    EXPECT_EQ(dialog.LabelColor->Color(), clRed);
    // The dashed item as drawn: a dash, then a gap, in its unselected background.
    EXPECT_EQ(User().ColorAt(*dialog.StyleList, InItem(*dialog.StyleList, 1, 8)), clBlack);
    EXPECT_EQ(User().ColorAt(*dialog.StyleList, InItem(*dialog.StyleList, 1, 15)), clWhite);
    // Item 0 stands for width 1 and item 2 for width 3, which is why the edges end with a
    // SelectWidth of 1.0.
    User().ClickAt(*dialog.WidthList, InItem(*dialog.WidthList, 0, 50));
    User().ClickAt(*dialog.StyleList, InItem(*dialog.StyleList, 2, 50));
    // The answer is registered before the click, since the colour dialog opens inside the button's
    // handler. Return accepts the colour already set, so on a real widget set the result stays
    // red.
    if (real) User().AnswerMessageBox("Select color", vk::Return);
    User().ClickButton(*dialog.ButtonColor);
    EXPECT_TRUE(WaitUntil([&] { return colourChosen; }));
    Settle();
    EXPECT_EQ(dialog.Choice().WidthItem, 0);
    EXPECT_EQ(dialog.Choice().StyleItem, 2);
    User().ClickButton(*dialog.ButtonOK);
  });
  HighlightFirstPath();
  // Waits for both conditions, because the edges' styles are worth reading only after the choice
  // has been applied to all of them.
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible() && selected() == int(edges.size()); }));
  const TGLColor3 expected = real ? TGLColor3{1, 0, 0} : TGLColor3{0, 1, 0};
  for (const TEdge e : edges) {
    EXPECT_EQ(e->Prop->SelectWidth, 1.0);
    EXPECT_EQ(e->Prop->SelectStyle, 0xFE10);
    EXPECT_EQ(e->Prop->SelectColor.R, expected.R);
    EXPECT_EQ(e->Prop->SelectColor.G, expected.G);
  }
  // The dialog opened where the menu was.
  EXPECT_EQ(dialog.Left(), form->TreePopupMenu->PopupPoint().X);
}

TEST_F(SmallDialogsGuiTest, LayoutPropertiesStoresTypedAndTrackedValuesAndSavesThem) {
  StartWithLayoutMenu();
  // The dialog must show 1000, the upper bound, for this value.
  ForceParams.Fq_K = 5000;  // beyond the edit's range
  TLayoutOptionsForm& dialog = *LayoutOptionsForm;
  struct Entry {
    TFloatSpinEdit* Spin;
    std::string Text;
  };
  // Whatever fails on the way, the dialog is left with OK, so that the test goes on.
  const auto edit = [&] {
    EXPECT_EQ(dialog.Layout_Fq_K->Value(), 1000);
    EXPECT_EQ(dialog.Layout_F_k->Value(), 0.0125);  // five decimals
    // These three fields lie on the first page; the fields typed below are on the second and can
    // be reached only after the tab has changed.
    for (const Entry& e : {Entry{dialog.Layout_Fq_K, "12"}, Entry{dialog.Layout_Fi_L, "2.5"},
                           Entry{dialog.Layout_Fp_P, "-3"}})
      User().TypeIntoSpinEdit(*e.Spin, e.Text);
    User().SelectTab(*dialog.PageControl1, 1);
    if (!WaitUntil([&] { return dialog.PageControl1->ActivePageIndex() == 1; }))
      return ADD_FAILURE() << "page Quick layout not shown";
    Settle();
    for (const Entry& e : {Entry{dialog.Layout_F_k, "0.33333"}, Entry{dialog.Layout_F_m, "7"},
                           Entry{dialog.Layout_F_p, "4"}, Entry{dialog.Layout_F_l, "40"},
                           Entry{dialog.Layout_Fr_R0, "900"}})
      User().TypeIntoSpinEdit(*e.Spin, e.Text);
    // Steps with the spin buttons where the other fields are typed into, so both ways of entering
    // a value are covered.
    User().StepSpinEdit(*dialog.Layout_Fr_L, -2);
    EXPECT_TRUE(WaitUntil([&] { return dialog.Layout_F_l->Value() == 40; }))
        << dialog.Layout_F_l->Value();
    // The field takes the bar's own position: after typing 40, two steps lead to 5 and not to 42.
    User().StepTrackBar(*dialog.TrackBar_F_l, 2);
    EXPECT_TRUE(WaitUntil([&] { return dialog.Layout_F_l->Value() == 5; }))
        << dialog.Layout_F_l->Value();
    EXPECT_TRUE(WaitUntil([&] { return dialog.Layout_Fr_L->Value() == -12; }))
        << dialog.Layout_Fr_L->Value();
  };
  User().AnswerModal("Layout properties", [&](TForm&) {
    edit();
    User().ClickButton(*dialog.Button1);
  });
  form->MenuLayoutProperties->Click();
  EXPECT_FALSE(dialog.Visible());
  // Copied before ForceParams is emptied below, so the comparison is with what OK stored.
  const TForceParams stored = ForceParams;
  EXPECT_EQ(stored.Fq_K, 12);
  EXPECT_EQ(stored.Fi_L, 2.5);
  EXPECT_EQ(stored.Fp_P, -3);
  EXPECT_EQ(stored.F_l, 5);
  EXPECT_EQ(stored.F_k, 0.33333);
  EXPECT_EQ(stored.F_m, 7);
  EXPECT_EQ(stored.F_p, 4);
  EXPECT_EQ(stored.Fr_R0, 900);
  EXPECT_EQ(stored.Fr_L, -12);
  // Without this the values still in memory would satisfy the checks, and nothing would show that
  // they came back from the file.
  ForceParams = {};
  TDbParams db;
  LoadSettings(folder.Path().string() + "/", db);
  EXPECT_EQ(ForceParams.Fi_L, 2.5);
  EXPECT_EQ(ForceParams.F_k, 0.33333);
  EXPECT_EQ(ForceParams.Fr_L, -12);

  // Cancel keeps the parameters and the file.
  const std::string saved = ReadFileBytes(folder.File("Kavrino.cfg"));
  User().AnswerModal("Layout properties", [&](TForm&) {
    EXPECT_EQ(dialog.Layout_Fi_L->Value(), 2.5);
    User().SelectTab(*dialog.PageControl1, 0);
    User().TypeIntoSpinEdit(*dialog.Layout_Fi_L, "99");
    // Makes sure the edit really reached the field; otherwise unchanged parameters after Cancel
    // would prove nothing. The bar now starts from the stored 5, so one step gives 6.
    EXPECT_TRUE(WaitUntil([&] { return dialog.Layout_Fi_L->Value() == 99; }));
    User().SelectTab(*dialog.PageControl1, 1);
    EXPECT_TRUE(WaitUntil([&] { return dialog.PageControl1->ActivePageIndex() == 1; }));
    Settle();
    User().StepTrackBar(*dialog.TrackBar_F_l, 1);
    EXPECT_TRUE(WaitUntil([&] { return dialog.Layout_F_l->Value() == 6; }));
    User().ClickButton(*dialog.ButtonCancel);
  });
  form->MenuLayoutProperties->Click();
  EXPECT_EQ(ForceParams.Fi_L, 2.5);
  EXPECT_EQ(ForceParams.F_l, 5);
  EXPECT_EQ(ReadFileBytes(folder.File("Kavrino.cfg")), saved);
}

// Escape leaves the dialog as Cancel does, with the focus in a number field. A text typed
// without Enter shows no more on the next showing.
TEST_F(SmallDialogsGuiTest, EscapeClosesLayoutPropertiesWithoutStoring) {
  StartWithLayoutMenu();
  TLayoutOptionsForm& dialog = *LayoutOptionsForm;
  User().AnswerModal("Layout properties", [&](TForm& shown) {
    // This value is entered completely, while the next one is left as pending text. Escape must
    // drop both, leaving the defaults 4 and 1.
    User().TypeIntoSpinEdit(*dialog.Layout_Fq_K, "77");
    User().TypeOverSpinEdit(*dialog.Layout_Fi_L, "7");
    User().PressKey(shown, vk::Escape, 0);
  });
  form->MenuLayoutProperties->Click();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(ForceParams.Fq_K, 4);
  EXPECT_EQ(ForceParams.Fi_L, 1);
  // The second showing proves that the fields are filled again from ForceParams, and that neither
  // 77 nor the pending 7 lingers.
  User().AnswerModal("Layout properties", [&](TForm&) {
    EXPECT_EQ(User().ShownText(*dialog.Layout_Fq_K), "4.00");
    EXPECT_EQ(User().ShownText(*dialog.Layout_Fi_L), "1.00");
    User().ClickButton(*dialog.ButtonCancel);
  });
  form->MenuLayoutProperties->Click();
  EXPECT_FALSE(dialog.Visible());
}

// Typed over without Enter and taken by OK: a number past the range keeps the digits that
// fit; a word, or a number past the range's far end, leaves the value before it. The next
// showing shows the values stored.
TEST_F(SmallDialogsGuiTest, LayoutPropertiesTakesOnlyValuesWithinTheFieldsRanges) {
  StartWithLayoutMenu();
  TLayoutOptionsForm& dialog = *LayoutOptionsForm;
  struct Entry {
    TFloatSpinEdit* Spin;
    const char* Typed;
    double Stored;
    const char* Shown;
  };
  // For the first field the limit is 1000: typing 999999 gets as far as 999, as a fourth 9 would
  // exceed it. The other two keep their defaults, 1 and -1.
  const Entry entries[] = {{dialog.Layout_Fq_K, "999999", 999, "999.00"},
                           {dialog.Layout_Fi_L, "xyz", 1, "1.00"},
                           {dialog.Layout_Fp_P, "5", -1, "-1.00"}};
  User().AnswerModal("Layout properties", [&](TForm&) {
    for (const Entry& e : entries)
      User().TypeOverSpinEdit(*e.Spin, e.Typed);
    User().ClickButton(*dialog.Button1);
  });
  form->MenuLayoutProperties->Click();
  EXPECT_FALSE(dialog.Visible());
  // Must list the fields in the order of the entries table, because the loop pairs them by index.
  const double stored[] = {ForceParams.Fq_K, ForceParams.Fi_L, ForceParams.Fp_P};
  for (std::size_t i = 0; i < std::size(entries); ++i)
    EXPECT_EQ(stored[i], entries[i].Stored) << entries[i].Typed;
  User().AnswerModal("Layout properties", [&](TForm&) {
    for (const Entry& e : entries)
      EXPECT_EQ(User().ShownText(*e.Spin), e.Shown) << e.Typed;
    User().ClickButton(*dialog.ButtonCancel);
  });
  form->MenuLayoutProperties->Click();
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(SmallDialogsGuiTest, AFailedSaveOfTheLayoutParametersSaysSo) {
  if (User().Real()) GTEST_SKIP() << "the box's text is read from the headless backend";
  StartWithLayoutMenu();
  // A folder where the file should be: the new file cannot take its place.
  std::filesystem::remove(folder.File("Kavrino.cfg"));
  std::filesystem::create_directory(folder.File("Kavrino.cfg"));
  // Empties the record so that the single message expected below can come only from this save.
  HeadlessBackend()->Messages.clear();
  User().AnswerModal("Layout properties",
                     [&](TForm&) { User().ClickButton(*LayoutOptionsForm->Button1); });
  form->MenuLayoutProperties->Click();
  ASSERT_EQ(HeadlessBackend()->Messages.size(), 1u);
  // The text goes on after the line end, so just its fixed beginning is compared.
  EXPECT_TRUE(HeadlessBackend()->Messages[0].Text.starts_with("Can not save configuration\n"))
      << HeadlessBackend()->Messages[0].Text;
  // The failed save must leave what stood at the target path in place.
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("Kavrino.cfg")));
}

// The main window's dialogs open centred on it at every showing, also after it moved: the X
// server draws them where the toolkit says, and a click where a button is drawn reaches it.
TEST_F(SmallDialogsGuiTest, DialogsOpenCentredOnTheMainWindowAtEveryShowing) {
  StartWithLayoutMenu();
  OptionsForm.Set(new TOptionsForm(form, Session()));
  SelectTabsForm.Set(new TSelectTabsForm(form));
  form->NewTab();
  // Opens into the tab just created, so the caption awaited is that of tab 1.
  form->File().OpenFile(kExample);
  ASSERT_TRUE(WaitUntil([&] { return form->TabGraphWS->TabCaption(1) == "p53-pathway"; }))
      << form->TabGraphWS->TabCount() << " tabs";
  User().Show(*form);
  // Close is the button that ends the dialog. Modal tells whether the menu command returns only
  // after closing, which decides how the test has to answer it.
  struct TDialog {
    TMenuItem* Item;
    TForm* Form;
    TButton* Close;
    bool Modal = true;
  };
  const TDialog dialogs[] = {
      {form->MenuLayoutProperties, LayoutOptionsForm, LayoutOptionsForm->ButtonCancel},
      {form->MenuSettings, OptionsForm, OptionsForm->ButtonCancel},
      {form->MenuUnion, SelectTabsForm, SelectTabsForm->ButtonCancel},
      {form->MenuAbout, FormAbout, FormAbout->ButtonClose, false}};
  // The offset is half of the difference in size: a window at 40, 1000 wide, with a dialog of 400
  // gives 40 + 300 = 340. On a real display the position drawn must agree with the toolkit's too.
  const auto expectCentred = [&](TForm& dialog) {
    const TRect m = form->BoundsRect();
    EXPECT_EQ(dialog.Left(), m.Left + (m.Width - dialog.Width()) / 2);
    EXPECT_EQ(dialog.Top(), m.Top + (m.Height - dialog.Height()) / 2);
    if (!User().Real()) return;
    const TScreenRect drawn = ScreenRectOf(dialog.Caption());
    EXPECT_EQ((TPoint{drawn.Left, drawn.Top}), (TPoint{dialog.Left(), dialog.Top()}));
    EXPECT_EQ((TPoint{drawn.Left, drawn.Top}), dialog.ClientToScreen({0, 0}));
  };
  // The repeated first place shows the dialogs again without a move, and the third shows them
  // after one, so a position remembered from an earlier showing would be caught.
  for (TPoint place : {TPoint{0, 0}, TPoint{0, 0}, TPoint{40, 30}}) {
    form->SetBounds(place.X, place.Y, form->Width(), form->Height());
    // A real window moves some time after SetBounds, so the test waits for the drawn position
    // before comparing dialogs with it.
    if (User().Real())
      ASSERT_TRUE(WaitUntil([&] { return ScreenRectOf(form->Caption()).Left == place.X; }));
    for (const TDialog& d : dialogs) {
      SCOPED_TRACE(d.Form->Caption() + " with the main window at " + std::to_string(place.X));
      // Catches a dialog that never opened: its checks sit in the callback and would otherwise be
      // skipped without a failure.
      bool answered = false;
      const auto answer = [&](TForm& dialog) {
        answered = true;
        expectCentred(dialog);
        User().ClickWhereDrawn(dialog, *d.Close);
      };
      if (d.Modal) User().AnswerModal(d.Form->Caption(), answer);
      User().ChooseMainMenuItem(*form, *d.Item);
      // The about box does not block the command, so it is brought up and answered here, after the
      // menu choice, and not through AnswerModal.
      if (!d.Modal) {
        User().Show(*d.Form);
        answer(*d.Form);
      }
      EXPECT_TRUE(answered);
      ASSERT_TRUE(WaitUntil([&] { return !d.Form->Visible(); }));
      // Brings the main window back before the next menu choice, as the closed dialog had been in
      // front of it.
      User().Show(*form);
    }
  }
}

// Takes the mail link through three outcomes in turn: a program that starts, one that cannot be
// started, and none set. The last two differ in the log line.
TEST_F(SmallDialogsGuiTest, AboutOpensClosesAndItsLinkStartsTheMailProgram) {
  StartWithDialogs();
  // Boxes take the application's title; the main window's is another.
  Application().SetTitle("Kavrino box");
  TFormAbout& about = *FormAbout;
  EXPECT_EQ(about.LabelName->Caption(), "Kavrino");
  EXPECT_FALSE(about.LabelVersion->Caption().empty());
  form->MenuAbout->Click();
  ASSERT_TRUE(about.Visible());
  User().Show(about);
  User().ClickButton(*about.ButtonClose);
  ASSERT_TRUE(WaitUntil([&] { return !about.Visible(); }));

  // The script writes its arguments to a file beside it with ".out" added. That file's appearance
  // shows that the program ran, and its content shows that the contact address was the sole
  // argument.
  const std::string mailer = WriteArgumentRecorder(folder, "mailer.sh");
  Settings().MailCommand = mailer;
  form->MenuAbout->Click();
  User().Show(about);
  User().ClickAt(*about.e_mail, {10, about.e_mail->Height() / 2});
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(mailer + ".out"); }));
  EXPECT_EQ(ReadFileBytes(mailer + ".out"), std::string(kContactAddress) + "\n");

  // Nothing is created under this name, so the start has to fail, and the logged line must quote
  // the whole command with the address.
  const std::string missing = folder.File("no-mailer");
  Settings().MailCommand = missing;
  about.BringToFront();  // the main window took the focus after the mail program started
  User().Show(about);
  User().ClickAt(*about.e_mail, {10, about.e_mail->Height() / 2});
  const std::string line = "ERROR: Can not start \"" + missing + " " + kContactAddress + "\"";
  ASSERT_TRUE(WaitUntil([&] {
    const auto lines = Log();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }));

  Settings().MailCommand = "";
  if (!User().Real()) HeadlessBackend()->Messages.clear();
  // Registered before the click because the warning box would otherwise hold up the test; its
  // title is the application title set at the start.
  User().AnswerMessageBox("Kavrino box", vk::Return);
  about.BringToFront();
  User().Show(about);
  User().ClickAt(*about.e_mail, {10, about.e_mail->Height() / 2});
  ASSERT_TRUE(WaitUntil([&] {
    const auto lines = Log();
    return std::find(lines.begin(), lines.end(), "ERROR: No mail program set") != lines.end();
  }));
  // The recorded list exists on the headless backend alone. It was cleared before the click, so
  // one entry means that one box was shown.
  if (!User().Real()) {
    ASSERT_EQ(HeadlessBackend()->Messages.size(), 1u);
    EXPECT_EQ(HeadlessBackend()->Messages[0].Type, TMsgDlgType::Warning);
  }
  Settle();
}

}  // namespace
}  // namespace kavrino
