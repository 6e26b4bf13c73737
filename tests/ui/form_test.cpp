/*
 * Tests windows as a whole: modal results, placement and size on screen, closing and freeing, menu
 * shortcuts, the path of a key press and lookup by name. ShowModal blocks its caller until the
 * dialog ends, so user actions are posted or registered before it is called and run from inside
 * its loop. Checks of what is really drawn need a display; without one they are skipped or reduced
 * to what the form reports about itself.
 */
#include "ui/form.h"

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/x_window.h"
#include "tests/ui/support/ui_test.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/float_spin_edit.h"
#include "ui/menu.h"
#include "ui/panel.h"
#include "ui/track_bar.h"

namespace kavrino::ui::testing {
namespace {

using FormTest = UiTest;

TEST_F(FormTest, AModalDialogReturnsTheResultOfItsButton) {
  auto dialog = NewForm(240, 120);
  auto* ok = New<TButton>(dialog.get(), "ButtonOK");
  ok->SetCaption("OK");
  ok->SetModalResult(TModalResult::OK);
  ok->SetBounds(80, 40, 80, 30);
  ok->SetParent(dialog.get());
  int clicks = 0;
  ok->OnClick = [&](TComponent&) { ++clicks; };
  bool shownModal = false;
  dialog->OnShow = [&](TComponent&) {
    // Read during the showing, because Modal is false again once ShowModal has returned.
    shownModal = dialog->Modal();
    // The user acts once the dialog is up, from inside its loop.
    Application().Post([&] {
      user().Show(*dialog);
      user().ClickButton(*ok);
    });
  };
  // The click handler only counts; the button's own modal result ends the loop and becomes the
  // return value. The dialog is then hidden but not destroyed, so its state can still be read.
  EXPECT_EQ(dialog->ShowModal(), TModalResult::OK);
  EXPECT_TRUE(shownModal);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->Modal());
}

// A dialog with an edit, OK and Cancel, as a handler builds it.
std::unique_ptr<TForm> NewNameDialog() {
  // Without an owner, the returned pointer alone frees the dialog; the edit and the buttons belong
  // to the dialog and go with it.
  auto dialog = std::make_unique<TForm>(nullptr);
  dialog->SetCaption("Rename network");
  dialog->SetBounds(60, 60, 300, 120);
  auto* edit = New<TEdit>(dialog.get(), "EditName");
  edit->SetBounds(10, 10, 280, 28);
  edit->SetParent(dialog.get());
  for (auto [name, result, left] : {std::tuple{"ButtonOK", TModalResult::OK, 10},
                                    std::tuple{"ButtonCancel", TModalResult::Cancel, 110}}) {
    auto* button = New<TButton>(dialog.get(), name);
    button->SetCaption(result == TModalResult::OK ? "OK" : "Cancel");
    button->SetModalResult(result);
    button->SetBounds(left, 60, 90, 30);
    button->SetParent(dialog.get());
  }
  return dialog;
}

TEST_F(FormTest, AModalDialogShownByAHandlerCanBeFilledInAndAccepted) {
  auto form = NewForm();
  auto* rename = New<TButton>(form.get(), "ButtonRename");
  rename->SetCaption("Rename");
  rename->SetBounds(10, 10, 100, 30);
  rename->SetParent(form.get());
  TModalResult result = TModalResult::None;
  std::string name;
  rename->OnClick = [&](TComponent&) {
    auto dialog = NewNameDialog();
    dialog->Find<TEdit>("EditName")->SetText("net");
    result = dialog->ShowModal();
    // The dialog is only hidden after ShowModal, so its edit can still be read until the handler
    // ends.
    name = dialog->Find<TEdit>("EditName")->Text();
  };
  // Registered before the click, since the click's handler stays in ShowModal until the dialog is
  // answered. Typing "work" after the preset "net" gives "network".
  user().AnswerModal("Rename network", [&](TForm& dialog) {
    user().Type(*dialog.Find<TEdit>("EditName"), "work");
    user().ClickButton(*dialog.Find<TButton>("ButtonOK"));
  });
  user().Show(*form);
  user().ClickButton(*rename);
  ASSERT_TRUE(WaitUntil([&] { return result != TModalResult::None; }));
  EXPECT_EQ(result, TModalResult::OK);
  EXPECT_EQ(name, "network");
}

TEST_F(FormTest, ClosingAModalDialogAnswersCancel) {
  auto dialog = NewForm();
  // Posted and not called directly, so that the close comes from the modal loop and not in the
  // middle of OnShow. No button supplies a result, and closing counts as Cancel.
  dialog->OnShow = [&](TComponent&) { Application().Post([&] { dialog->NativeClose(); }); };
  EXPECT_EQ(dialog->ShowModal(), TModalResult::Cancel);
}

// The size of the window on screen, as the X server has it; 0 x 0 when it is not found.
TSize ScreenSizeOf(const std::string& caption) {
  // The pattern is anchored at both ends, so a longer caption does not match. The caption enters
  // the shell command and the pattern as it is, so it must contain no quotes or pattern
  // characters. The time limit keeps a hanging search from blocking the test: it is stopped after
  // 20 seconds and killed 2 seconds later if it is still running.
  const std::string command = "timeout -k 2 20 xdotool search --onlyvisible --name '^" + caption +
                              "$' getwindowgeometry --shell";
  TSize size;
  if (FILE* out = ::popen(command.c_str(), "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, out)) {
      // Each output line is tried against both formats; sscanf leaves the number untouched when
      // the words before it do not match.
      std::sscanf(line, "WIDTH=%d", &size.Width);
      std::sscanf(line, "HEIGHT=%d", &size.Height);
    }
    ::pclose(out);
  }
  return size;
}

// A window the user cannot resize still shows at the size the form gives it.
TEST_F(FormTest, FixedSizeWindowsShowAtTheirSize) {
  if (!user().Real()) GTEST_SKIP() << "needs a display";
  for (TBorderStyle style : {TBorderStyle::Dialog, TBorderStyle::None}) {
    auto form = NewForm(240, 120);
    form->SetBorderStyle(style);
    user().Show(*form);
    EXPECT_EQ(ScreenSizeOf(form->Caption()), (TSize{240, 120}));
  }
}

// A dialog centred on the main window is centred on it again at every showing, modal or not
// and after the main window moved: the X server draws it there, the toolkit reports that
// place, and a click meant for its button lands on it.
TEST_F(FormTest, ADialogIsCentredOnTheMainWindowAtEveryShowing) {
  auto main = NewForm(600, 400);
  Application().SetMainForm(main.get());
  user().Show(*main);
  auto dialog = std::make_unique<TForm>(nullptr);
  dialog->SetCaption("Centred dialog");
  dialog->SetBorderStyle(TBorderStyle::Dialog);
  dialog->SetPosition(TPosition::MainFormCenter);
  dialog->SetBounds(0, 0, 240, 120);
  auto* ok = New<TButton>(dialog.get(), "ButtonOK");
  ok->SetCaption("OK");
  ok->SetBounds(80, 45, 80, 30);
  ok->SetParent(dialog.get());
  int clicks = 0;
  ok->OnClick = [&](TComponent&) {
    ++clicks;
    // One button serves both kinds of showing: it ends a modal one, while a plain one is hidden by
    // the test itself.
    if (dialog->Modal()) dialog->SetModalResult(TModalResult::OK);
  };
  const auto expectCentred = [&] {
    const TRect m = main->BoundsRect();
    // With the main window at 20, 20 this expects left 20 + (600 - 240) / 2 = 200 and top 20 +
    // (400 - 120) / 2 = 160; at 140, 90 it expects 320 and 230.
    EXPECT_EQ(dialog->Left(), m.Left + (m.Width - 240) / 2);
    EXPECT_EQ(dialog->Top(), m.Top + (m.Height - 120) / 2);
    if (!user().Real()) return;
    const TScreenRect drawn = ScreenRectOf("Centred dialog");
    EXPECT_EQ((TPoint{drawn.Left, drawn.Top}), (TPoint{dialog->Left(), dialog->Top()}));
    EXPECT_EQ((TPoint{drawn.Left, drawn.Top}), dialog->ClientToScreen({0, 0}));
  };
  int showings = 0;
  // The repeated first place gives a round without a move, and the last gives one after a move.
  // With a modal and a plain showing in each round, the same dialog is shown six times.
  for (TPoint place : {TPoint{20, 20}, TPoint{20, 20}, TPoint{140, 90}}) {
    main->SetBounds(place.X, place.Y, 600, 400);
    if (user().Real())
      ASSERT_TRUE(WaitUntil([&] { return ScreenRectOf(main->Caption()).Left == place.X; }));
    for (bool modal : {true, false}) {
      SCOPED_TRACE("showing " + std::to_string(++showings) + (modal ? ", modal" : ""));
      if (modal) {
        user().AnswerModal("Centred dialog", [&](TForm&) {
          expectCentred();
          user().ClickWhereDrawn(*dialog, *ok);
        });
        EXPECT_EQ(dialog->ShowModal(), TModalResult::OK);
      } else {
        user().Show(*dialog);
        expectCentred();
        user().ClickWhereDrawn(*dialog, *ok);
        EXPECT_TRUE(WaitUntil([&] { return clicks == showings; }));
        dialog->Hide();
      }
      // Both numbers grow over the whole test, so a lost or doubled click is noticed in the
      // showing where it happens.
      EXPECT_EQ(clicks, showings);
    }
  }
}

// A window moved while shown shows again where it was moved to, on screen as in the form.
TEST_F(FormTest, AWindowMovedWhileShownShowsAgainWhereItWasMoved) {
  if (!user().Real()) GTEST_SKIP() << "needs a display";
  auto form = NewForm(240, 120);
  user().Show(*form);
  form->SetBounds(220, 160, 240, 120);
  // The move must have reached the screen before the form is hidden; otherwise the second showing
  // would not be that of a window moved while shown.
  ASSERT_TRUE(WaitUntil([&] { return ScreenRectOf(form->Caption()).Left == 220; }));
  form->Hide();
  user().Show(*form);
  const TScreenRect drawn = ScreenRectOf(form->Caption());
  EXPECT_EQ((TPoint{drawn.Left, drawn.Top}), (TPoint{220, 160}));
  EXPECT_EQ((TPoint{form->Left(), form->Top()}), (TPoint{220, 160}));
}

TEST_F(FormTest, OnCloseQueryCanKeepTheFormOpen) {
  auto form = NewForm();
  bool allow = false;
  // Captures allow by reference, so the same handler refuses the first Close and permits the
  // second.
  form->OnCloseQuery = [&](TComponent&, bool& canClose) { canClose = allow; };
  form->Show();
  form->Close();
  EXPECT_TRUE(form->Visible());
  allow = true;
  form->Close();
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, AFormClosedToBeFreedGoesAfterTheEventAndOnlyOnceIfItsOwnerGoesFirst) {
  auto owner = NewForm();
  const auto closeFreeing = [&] {
    // Held by a plain pointer because the child is freed elsewhere, either after its close or by
    // its owner.
    auto* child = new TForm(owner.get());
    child->SetBounds(40, 40, 200, 100);
    child->OnClose = [](TComponent&, TCloseAction& action) { action = TCloseAction::Free; };
    child->Show();
    // The handle outlives the form and reads null once the form is destroyed, so the tests can ask
    // about a form that is gone without touching it.
    const auto handle = child->Handle();
    child->Close();
    EXPECT_FALSE(child->Visible());
    // Close hides the form at once, but freeing it waits until the current event is over, so the
    // form still exists here.
    EXPECT_NE(*handle, nullptr);
    return handle;
  };
  const auto freed = closeFreeing();
  EXPECT_TRUE(WaitUntil([&] { return *freed == nullptr; }));
  const auto ownedOnly = closeFreeing();
  // No events run between the close and this line, so the owner destroys the child while its
  // delayed freeing is still pending. Settle then lets that pending step run, and it must not free
  // the child a second time.
  owner.reset();
  EXPECT_EQ(*ownedOnly, nullptr);
  Settle();
}

class ShortCutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    auto* menu = New<TMainMenu>(form.get(), "MainMenu");
    auto* file = New<TMenuItem>(form.get(), "MenuFile");
    file->SetCaption("File");
    menu->Items()->Add(file);
    open = New<TMenuItem>(form.get(), "MenuOpenXML");
    open->SetCaption("Open ...");
    open->SetShortCut({'O', ssCtrl});
    open->OnClick = [this](TComponent&) { ++opens; };
    file->Add(open);
    // These two items use key combinations that also edit text. They share one counter, which
    // shows whether the menu took a key meant for a text field.
    for (TShortCut keys : {TShortCut{'A', ssCtrl}, TShortCut{'X', ssCtrl}}) {
      auto* item = New<TMenuItem>(form.get(), "");
      item->SetCaption(ShortCutToText(keys));
      item->SetShortCut(keys);
      item->OnClick = [this](TComponent&) { ++graphCommands; };
      file->Add(item);
    }
    form->SetMenu(menu);
    edit = New<TEdit>(form.get(), "EditSearch");
    edit->SetBounds(10, 10, 200, 26);
    edit->SetParent(form.get());
  }
  std::unique_ptr<TForm> form;
  TMenuItem* open = nullptr;
  TEdit* edit = nullptr;
  int opens = 0;
  int graphCommands = 0;
};

TEST_F(ShortCutTest, AShortcutChoosesItsMenuItem) {
  user().Show(*form);
  edit->SetFocus();
  user().PressKey(*form, 'O', ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return opens == 1; }));
  // The same letter without Ctrl is ordinary typing, so opens must stay at 1.
  user().PressKey(*form, 'O', 0);
  Settle();
  EXPECT_EQ(opens, 1);
}

TEST_F(ShortCutTest, ADisabledItemIgnoresItsShortcut) {
  open->SetEnabled(false);
  int keys = 0;
  edit->OnKeyDown = [&](TComponent&, TKey& key, TShiftState) {
    if (key == 'O') ++keys;
  };
  user().Show(*form);
  edit->SetFocus();
  user().PressKey(*form, 'O', ssCtrl);
  // Seeing the key arrive at the edit proves that the press was handled; without this wait, opens
  // could be 0 merely because nothing had happened yet.
  ASSERT_TRUE(WaitUntil([&] { return keys == 1; }));
  EXPECT_EQ(opens, 0);
}

// Select all and cut typed into a text field edit its text, though the menu has them as
// shortcuts; a shortcut that edits no text still chooses its item.
TEST_F(ShortCutTest, ATextFieldKeepsItsEditingKeys) {
  auto* combo = New<TComboBox>(form.get(), "ScaleBox");
  combo->SetEditable(true);
  combo->SetBounds(10, 50, 120, 26);
  combo->SetParent(form.get());
  user().Show(*form);
  // The two arrays share an index: 0 is the edit and 1 the editable combo box.
  const std::function<void()> typeInto[] = {[&] { user().Type(*edit, "abc"); },
                                            [&] { user().TypeIntoComboBox(*combo, "150%"); }};
  const std::function<std::string()> textOf[] = {[&] { return edit->Text(); },
                                                 [&] { return combo->Text(); }};
  for (int field = 0; field < 2; ++field) {
    typeInto[field]();
    ASSERT_TRUE(WaitUntil([&] { return !textOf[field]().empty(); })) << field;
    user().PressKey(*form, 'A', ssCtrl);
    user().PressKey(*form, 'X', ssCtrl);
    // The cut is expected to empty the field only on a display; elsewhere the loop checks just
    // that the menu leaves both keys alone.
    if (user().Real()) {
      EXPECT_TRUE(WaitUntil([&] { return textOf[field]().empty(); })) << field;
    }
    user().PressKey(*form, 'O', ssCtrl);
    // opens carries over between the rounds, so it should be 1 after the edit and 2 after the
    // combo box. Ctrl+O is pressed last, so once it has been counted the two editing keys before
    // it have had their turn, and graphCommands can be checked.
    ASSERT_TRUE(WaitUntil([&] { return opens == field + 1; })) << field;
    EXPECT_EQ(graphCommands, 0) << field;
  }
}

// A key goes to the window first and then, unless the window took it, to the control with
// the focus, once each, whatever kind of control has the focus.
TEST_F(FormTest, KeysReachTheWindowAndThenTheFocusedControlOnce) {
  auto form = NewForm();
  auto* edit = New<TEdit>(form.get(), "EditSearch");
  auto* spin = New<TFloatSpinEdit>(form.get(), "Layout_Fq_K");
  auto* bar = New<TTrackBar>(form.get(), "TrackBar_F_l");
  auto* combo = New<TComboBox>(form.get(), "ScaleBox");
  combo->SetEditable(true);
  std::vector<std::string> seen;
  const auto record = [&](TComponent& sender, TKey& key, TShiftState) {
    seen.push_back(sender.Name() + " " + std::to_string(key));
    // The key is passed by reference, and setting it to 0 marks it as taken, so Escape stops at
    // the form.
    if (&sender == form.get() && key == vk::Escape) key = 0;
  };
  form->SetName("LayoutOptionsForm");
  form->OnKeyDown = record;
  TWinControl* const controls[] = {edit, spin, bar, combo};
  int top = 10;
  for (TWinControl* c : controls) {
    c->SetBounds(10, top, 200, 28);
    c->SetParent(form.get());
    c->OnKeyDown = record;
    top += 40;
  }
  user().Show(*form);
  for (TWinControl* c : controls) {
    // The form takes Escape and lets the other key pass, so one entry is expected for the first
    // and two, the form's before the control's, for the second.
    for (TKey key : {vk::Escape, TKey(vk::F1 + 4)}) {
      seen.clear();
      c->SetFocus();
      // The key goes to whichever control has the focus, so pressing it before the focus has moved
      // would credit the previous control.
      ASSERT_TRUE(WaitUntil([&] { return c->Focused(); })) << c->Name();
      user().PressKey(*form, key, 0);
      std::vector<std::string> expected{"LayoutOptionsForm " + std::to_string(key)};
      if (key != vk::Escape) expected.push_back(c->Name() + " " + std::to_string(key));
      EXPECT_TRUE(WaitUntil([&] { return seen.size() >= expected.size(); })) << c->Name();
      // The wait above ends as soon as enough entries are there; this gives a surplus one time to
      // arrive, so that the exact comparison can catch it.
      Settle();
      EXPECT_EQ(seen, expected) << c->Name();
    }
  }
}

TEST_F(FormTest, ComponentsAreFoundByName) {
  auto form = NewForm();
  auto* panel = New<TPanel>(form.get(), "TreePanel");
  New<TButton>(form.get(), "SBQueryWizard");
  // Lookup ignores case. Find also checks the type, so a button asked for as a panel gives null.
  EXPECT_EQ(form->FindComponent("treepanel"), panel);
  EXPECT_EQ(form->Find<TPanel>("SBQueryWizard"), nullptr);
  EXPECT_NE(form->Find<TButton>("SBQueryWizard"), nullptr);
  EXPECT_EQ(form->FindComponent("Missing"), nullptr);
  // Deleting an owned component directly also takes it off its owner's list, so the form no longer
  // finds it.
  delete panel;
  EXPECT_EQ(form->FindComponent("TreePanel"), nullptr);
}

}  // namespace
}  // namespace kavrino::ui::testing
