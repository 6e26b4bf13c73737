// The session: the windows it keeps by name, the runner the main window starts in it, and the
// commands that windows made before the runner register.
#include "session/session.h"

#include <gtest/gtest.h>

#include "model/common_variables.h"
#include "session/step_runner.h"
#include "session/wait_panel.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"

namespace kavrino {
namespace {

using namespace ui;

// The constant holds no window, only the name; the pointer sits in the current session, so the
// same constant can answer differently inside a nested one.
constexpr TSessionWindow<TForm> Wizard{"Wizard"};

TEST(SessionTest, AWindowIsFoundByNameUntilItIsFreedOrForgotten) {
  EXPECT_EQ(Wizard.Get(), nullptr);
  auto* wizard = new TForm(nullptr);
  EXPECT_EQ(Wizard.Set(wizard), wizard);
  EXPECT_EQ(Wizard.Get(), wizard);
  // The plain delete, with no Set(nullptr), must be enough to empty the slot.
  delete wizard;
  EXPECT_EQ(Wizard.Get(), nullptr) << "a freed window is never handed out";

  TForm kept(nullptr);
  Wizard.Set(&kept);
  Wizard.Set(nullptr);
  EXPECT_EQ(Wizard.Get(), nullptr);
}

TEST(SessionTest, ASessionMadeInsideAnotherHasItsOwnStateAndWindows) {
  TForm outer(nullptr);
  Wizard.Set(&outer);
  Settings().Lang = "ru";
  TSession& before = Session();
  {
    // The new session becomes the current one on construction and hands back to the earlier one at
    // the closing brace. The window declared after it is destroyed first.
    TSession inner;
    EXPECT_EQ(&Session(), &inner);
    EXPECT_EQ(Wizard.Get(), nullptr);
    EXPECT_EQ(Settings().Lang, "");
    TForm second(nullptr);
    Wizard.Set(&second);
    EXPECT_EQ(Wizard.Get(), &second);
  }
  EXPECT_EQ(&Session(), &before);
  EXPECT_EQ(Wizard.Get(), &outer);
  EXPECT_EQ(Settings().Lang, "ru");
}

TEST(SessionTest, CommandsRegisteredBeforeTheRunnerStartsAreOffDuringItsRuns) {
  TForm wizard(nullptr);
  auto* ok = New<TButton>(&wizard, "ButtonOK");
  // No runner exists yet, so the guard has to remember these controls for the one started below.
  const TCommandGuard::TRegistration commands = Session().Guard().RegisterControls({ok});
  EXPECT_EQ(Session().Runner(), nullptr);

  TForm main(nullptr);
  auto* panel = new TWaitPanel(&main);
  panel->SetParent(&main);
  TStepRunner& runner = Session().StartRunner(*panel);
  EXPECT_EQ(Session().Runner(), &runner);
  // Starts as true, so a callback that is not run fails the test as well.
  bool enabledDuringRun = true;
  runner.RunProcedures({}, [&] { enabledDuringRun = ok->Enabled(); });
  EXPECT_FALSE(enabledDuringRun);
  EXPECT_TRUE(ok->Enabled());

  // Ended while the panel the runner was given still exists.
  Session().EndRunner();
  EXPECT_EQ(Session().Runner(), nullptr);
}

}  // namespace
}  // namespace kavrino
