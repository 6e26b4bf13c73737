// The step runner on the headless backend: order and threads, failures, cancel, the guard
// against a second piece of work, registered windows, typed steps, error boxes from workers,
// the search wait and the wait panel.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/common_variables.h"
#include "model/property_records.h"
#include "model/workspace.h"
#include "session/session.h"
#include "session/step_runner.h"
#include "session/wait_panel.h"
#include "tests/app/app_test_support.h"
#include "tests/files/files_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/headless_backend.h"
#include "ui/recording_canvas.h"

namespace kavrino {
namespace {

using namespace ui;

// The cast to a reference throws std::bad_cast if the application runs on another backend.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class StepRunnerTest : public ::testing::Test {
 protected:
  // The panel needs the form as its parent before the form is shown. The registered callback
  // writes down each switch of the controls, false for off and true for on, so one undisturbed run
  // leaves {false, true}.
  StepRunnerTest() {
    form.SetBounds(0, 0, 600, 400);
    panel->SetParent(&form);
    form.Show();
    registration = Session().Guard().Register([this](bool on, TWork) { controls.push_back(on); });
    Headless().Messages.clear();
  }
  // Runs on the UI thread while the runner waits.
  static void OnUiThread(std::function<void()> call) { Application().Post(std::move(call)); }

  // The order of these members matters. The log capture is built on the folder, the panel on the
  // form and the runner on the panel. The registration stands last and is destroyed first, so its
  // callback cannot reach the list of switches after that list is gone.
  TempFolder folder;
  LogCapture log{folder};
  TForm form{nullptr};
  // Owned by the form it is constructed with, so the fixture does not delete it.
  TWaitPanel* panel = new TWaitPanel(&form);
  TStepRunner& runner = Session().StartRunner(*panel);
  std::vector<bool> controls;
  TCommandGuard::TRegistration registration;
};

// A step with nothing to prepare or apply.
TStep WorkStep(std::string caption, std::function<void()> work) {
  // Null stands for a missing Prepare and a missing Apply. The work is moved into the lambda,
  // since it has to live until the worker calls it, long after this function has returned.
  return TStepOf<TNothing, TNothing>{std::move(caption), nullptr,
                                     [work = std::move(work)](const TNothing&) {
                                       work();
                                       return TNothing{};
                                     },
                                     nullptr};
}

TEST_F(StepRunnerTest, StepsRunInOrderOnAWorkerThenTheAfterProcedureOnTheUiThread) {
  // The thread that runs the test is the UI thread. Its id is kept here to compare with the ids
  // seen inside the steps.
  const auto ui = std::this_thread::get_id();
  std::vector<std::string> trace;
  std::size_t stack = 0;
  // RunProcedures returns only when the steps and the after procedure are done. The trace
  // therefore needs no lock: the steps write it one after the other, and the test reads it when
  // they have ended.
  ASSERT_TRUE(runner.RunProcedures({WorkStep("one",
                                             [&] {
                                               EXPECT_NE(std::this_thread::get_id(), ui);
                                               EXPECT_TRUE(panel->Visible());
                                               pthread_attr_t attr;
                                               // Asks for the attributes of the running thread
                                               // itself, which gives the stack size it really has.
                                               // The call fills attr with resources that
                                               // pthread_attr_destroy has to release.
                                               pthread_getattr_np(pthread_self(), &attr);
                                               pthread_attr_getstacksize(&attr, &stack);
                                               pthread_attr_destroy(&attr);
                                               trace.push_back("one");
                                             }),
                                    WorkStep("two", [&] { trace.push_back("two"); })},
                                   [&] {
                                     EXPECT_EQ(std::this_thread::get_id(), ui);
                                     trace.push_back("after");
                                   }));
  EXPECT_EQ(trace, (std::vector<std::string>{"one", "two", "after"}));
  // The worker's stack is set to 4 MiB, that is 4194304 bytes, and does not depend on the system's
  // default.
  EXPECT_EQ(stack, 4u * 1024 * 1024);
  // The controls go off once and come back once for the whole run, not once for each step.
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(panel->TimerWait->Enabled());
  EXPECT_FALSE(runner.Running());
  EXPECT_EQ(Session().Runner(), &runner);
}

// Prepare and Apply on the UI thread, Work on the worker; each step's result is applied
// before the next step works, and the next step's input was taken before the run.
TEST_F(StepRunnerTest, ATypedStepPreparesAndAppliesOnTheUiThreadAndWorksOnTheWorker) {
  const auto ui = std::this_thread::get_id();
  // A default-constructed id stands for no thread. That is why the test below also compares worked
  // with it: a step that never ran would differ from the UI thread too.
  std::thread::id prepared, worked, applied;
  int shown = 0;
  std::vector<std::string> trace;
  // Follows one value through the three parts: Prepare returns 20, Work turns it into the text
  // "21", and Apply receives that text and sets shown to 21.
  TStepOf<int, std::string> first{"first",
                                  [&] {
                                    prepared = std::this_thread::get_id();
                                    return 20;
                                  },
                                  [&](const int& in) {
                                    worked = std::this_thread::get_id();
                                    return std::to_string(in + 1);
                                  },
                                  [&](std::string& result) {
                                    applied = std::this_thread::get_id();
                                    trace.push_back("apply " + result);
                                    shown = 21;
                                  }};
  // Reads shown when it is prepared, which happens before the first step is applied. It therefore
  // works with 0 and not with 21, as the trace shows.
  TStepOf<int, int> second{"second", [&] { return shown; },
                           [&](const int& in) {
                             trace.push_back("work " + std::to_string(in));
                             return in;
                           },
                           nullptr};
  runner.RunProcedures({std::move(first), std::move(second)}, [&] { trace.push_back("after"); });
  EXPECT_EQ(prepared, ui);
  EXPECT_NE(worked, ui);
  EXPECT_NE(worked, std::thread::id());
  EXPECT_EQ(applied, ui);
  EXPECT_EQ(trace, (std::vector<std::string>{"apply 21", "work 0", "after"}));
}

TEST_F(StepRunnerTest, EachStepsWorkSeesTheInteractionTypeOfTheDictionariesWhenItStarted) {
  // The vertex has component type 9, and IsInteraction compares that type with the interaction
  // type in force. With the entity id at 6 the first look must say no.
  TWorkSpace ws;
  ws.NewGraph();
  const TVertex v = ws.Graph->AddVertex();
  v->Prop = new TVertexProperty;
  v->Prop->ComponentType = 9;
  Dictionaries().InteractionEntityId = 6;
  std::vector<bool> seen;
  TStepOf<TNothing, TNothing> load{"load", nullptr,
                                   [&](const TNothing&) {
                                     seen.push_back(IsInteraction(v));
                                     return TNothing{};
                                   },
                                   [](TNothing&) { Dictionaries().InteractionEntityId = 9; }};
  // Written on the UI thread and polled by the worker, hence atomic.
  std::atomic<bool> changed{false};
  // The id is 9 by now, through the Apply of the step before, so the first look says yes. The
  // second look comes after the dictionaries have changed to 5 and must still say yes.
  const TStep layout = WorkStep("layout", [&] {
    seen.push_back(IsInteraction(v));
    OnUiThread([&] {
      Dictionaries().InteractionEntityId = 5;  // a change the running work must not see
      changed = true;
    });
    // The step waits until the UI thread has really made the change, because otherwise the second
    // look would prove nothing. The deadline of five seconds keeps a blocked UI thread from
    // hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!changed && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The assertion leaves only this lambda when it fails, and it compiles because the lambda
    // returns void.
    ASSERT_TRUE(changed) << "the UI thread did not take the change";
    seen.push_back(IsInteraction(v));
  });
  // The typed step is moved into the list, while layout is const and is copied.
  ASSERT_TRUE(runner.RunProcedures({std::move(load), layout}, nullptr));
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
  // Outside a run the value 5 counts, and the vertex's type 9 no longer matches.
  EXPECT_FALSE(IsInteraction(v));  // the UI thread reads the dictionaries
}

TEST_F(StepRunnerTest, AFailingStepIsLoggedNotAppliedAndTheNextStepStillRuns) {
  // The lambda of the failing step needs its return type spelled out: a body that only throws
  // would be deduced as void and not fit a step that returns int.
  bool second = false, after = false, applied = false;
  TStepOf<TNothing, int> failing{
      "Opening ...", nullptr, [](const TNothing&) -> int { throw std::runtime_error("bad file"); },
      [&](int&) { applied = true; }};
  runner.RunProcedures({std::move(failing), WorkStep("next", [&] { second = true; })},
                       [&] { after = true; });
  EXPECT_TRUE(second);
  EXPECT_TRUE(after);
  EXPECT_FALSE(applied);
  // Three lines for one failure: the headline, the exception's type with its text, and the caption
  // of the step that failed.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR: Thread procedure failed",
                                                   "std::runtime_error: bad file", "Opening ..."}));
}

TEST_F(StepRunnerTest, AFailingApplyIsLoggedAndTheNextStepStillRuns) {
  bool second = false;
  TStepOf<TNothing, TNothing> step{"step", nullptr, [](const TNothing&) { return TNothing{}; },
                                   [](TNothing&) { throw std::logic_error("no tab"); }};
  runner.RunProcedures({std::move(step), WorkStep("next", [&] { second = true; })}, nullptr);
  EXPECT_TRUE(second);
  // A failure while applying has a headline of its own and no caption line, unlike a failure in
  // the work.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR: Synchronize procedure failed",
                                                   "std::logic_error: no tab"}));
}

TEST_F(StepRunnerTest, AnEmptyListRunsOnlyTheAfterProcedure) {
  int after = 0;
  // An empty list is not an error: the call succeeds, runs the after procedure once and still
  // switches the controls off and on.
  EXPECT_TRUE(runner.RunProcedures({}, [&] { ++after; }));
  EXPECT_EQ(after, 1);
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
}

TEST_F(StepRunnerTest, AFailingAfterProcedureIsLoggedAndTheControlsComeBack) {
  // The after procedure throws when the work is already done. The exception must not leave
  // RunProcedures, or the switch back to enabled controls would be skipped.
  runner.RunProcedures({WorkStep("step", [] {})}, [] { throw std::logic_error("no tree"); });
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR: Synchronize procedure failed",
                                                   "std::logic_error: no tree"}));
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(runner.Running());
}

TEST_F(StepRunnerTest, CancelSetsEveryFlagAndTheNextRunClearsAllButTheSearchFlag) {
  bool stopped = false;
  runner.RunProcedures({WorkStep("Graph layout ...",
                                 [&] {
                                   // The click is posted to the UI thread while the step is still
                                   // at work. The step then polls the layout flag, as a long
                                   // calculation would do to notice a cancel.
                                   OnUiThread([this] { panel->ButtonWaitCancel->Click(); });
                                   stopped = PollUntil([] { return bool(LayoutCancelled()); },
                                                       "the cancel button set no flag");
                                 })},
                       nullptr);
  EXPECT_TRUE(stopped);
  // One click sets all four flags, although only the layout was running.
  EXPECT_TRUE(LayoutCancelled() && GraphLoadCancelled() && NetworkQueryCancelled() &&
              SearchCancelled());
  EXPECT_EQ(panel->Cursor(), TCursor::HourGlass);
  runner.RunProcedures({WorkStep("next", [] {})}, nullptr);
  // The new run clears three flags at its start. The search flag is left alone here, so it still
  // shows the cancel of the run before.
  EXPECT_FALSE(LayoutCancelled() || GraphLoadCancelled() || NetworkQueryCancelled());
  EXPECT_TRUE(SearchCancelled());
  EXPECT_EQ(panel->Cursor(), TCursor::HourGlass) << "the hourglass stays for the next run";
}

// While a run is under way, a second run and a search are refused, and nothing of them runs.
TEST_F(StepRunnerTest, ASecondRunOrASearchIsRefusedWhileARunIsUnderWay) {
  // Set only after both nested calls have returned, so the first step cannot end before they have
  // been answered. Both answers start as true, which lets a refusal show up as a change.
  std::atomic<int> answers{0};
  bool runAnswer = true, searchAnswer = true, nestedRan = false;
  TForm dialog(nullptr);
  runner.RunProcedures(
      {WorkStep("first",
                [&] {
                  OnUiThread([&] {
                    // Both the step and the after procedure would set nestedRan, so the refused
                    // run must not carry out even its last part.
                    runAnswer = runner.RunProcedures(
                        {WorkStep("second", [&] { nestedRan = true; })}, [&] { nestedRan = true; });
                    searchAnswer = runner.RunQuery(dialog, WorkStep("", [&] { nestedRan = true; }));
                    answers = 2;
                  });
                  PollUntil([&] { return answers >= 2; }, "the second run got no answer");
                })},
      nullptr);
  EXPECT_FALSE(runAnswer);
  EXPECT_FALSE(searchAnswer);
  EXPECT_FALSE(nestedRan);
  EXPECT_EQ(dialog.ControlCount(), 0) << "no wait panel for the refused search";
  // The refusals must leave nothing behind that blocks the runner once the first run is over.
  EXPECT_TRUE(runner.RunProcedures({}, nullptr)) << "the runner is free again";
}

TEST_F(StepRunnerTest, ARunOrASecondSearchIsRefusedWhileASearchIsUnderWay) {
  std::atomic<int> answers{0};
  bool runAnswer = true, searchAnswer = true, nestedRan = false;
  TForm dialog(nullptr);
  EXPECT_TRUE(runner.RunQuery(
      dialog, WorkStep("", [&] {
        OnUiThread([&] {
          // Busy covers a search as well as a run of procedures, while Running speaks only of the
          // latter. Code that wants to know whether new work can start has to ask Busy.
          EXPECT_TRUE(runner.Busy());
          EXPECT_FALSE(runner.Running());
          runAnswer = runner.RunProcedures({WorkStep("run", [&] { nestedRan = true; })},
                                           [&] { nestedRan = true; });
          searchAnswer = runner.RunQuery(dialog, WorkStep("", [&] { nestedRan = true; }));
          answers = 2;
        });
        PollUntil([&] { return answers >= 2; }, "waited in vain for answers");
      })));
  EXPECT_FALSE(runAnswer);
  EXPECT_FALSE(searchAnswer);
  EXPECT_FALSE(nestedRan);
  EXPECT_FALSE(runner.Busy());
  // One pair only: the two refused calls must not have touched the controls, or more switches
  // would be recorded.
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
}

// A window other than the main one registers its commands; they are off during a run and
// during a search and come back as they were.
TEST_F(StepRunnerTest, ARegisteredWindowsCommandsAreOffWhileWorkIsUnderWay) {
  TForm wizard(nullptr);
  auto* run = New<TButton>(&wizard, "ButtonRun");
  run->SetParent(&wizard);
  auto* off = New<TButton>(&wizard, "ButtonOff");
  off->SetParent(&wizard);
  // Disabled before the registration, so that the guard finds one command on and one off and has
  // to bring back each as it was.
  off->SetEnabled(false);
  TCommandGuard::TRegistration wizardCommands = Session().Guard().RegisterControls({run, off});
  std::vector<bool> during;
  // Runs as the work of a step. The buttons are read on the UI thread, and the step waits for
  // that, so the states are those in the middle of the work. Each call has its own flag, which
  // lets the same lambda serve the run and the search.
  const auto look = [&] {
    std::atomic<bool> looked{false};
    OnUiThread([&] {
      during.push_back(run->Enabled());
      during.push_back(off->Enabled());
      looked = true;
    });
    PollUntil([&] { return bool(looked); }, "waited in vain for looked");
  };
  runner.RunProcedures({WorkStep("run", look)}, nullptr);
  EXPECT_EQ(during, (std::vector<bool>{false, false}));
  EXPECT_TRUE(run->Enabled());
  EXPECT_FALSE(off->Enabled()) << "a command that was off stays off";
  during.clear();
  TForm dialog(nullptr);
  runner.RunQuery(dialog, WorkStep("", look));
  EXPECT_EQ(during, (std::vector<bool>{false, false}));
  EXPECT_TRUE(run->Enabled());
  // Assigning an empty registration gives up the old one and so removes the wizard's commands from
  // the guard.
  wizardCommands = {};
  runner.RunProcedures({}, nullptr);
  EXPECT_TRUE(run->Enabled()) << "an unregistered window is left alone";
}

TEST(CommandGuardTest, AWindowUnregisteredByAnotherSwitchIsNotThrown) {
  TCommandGuard guard;
  std::vector<std::string> thrown;
  // Declared before the first registration because that one's callback captures it by reference,
  // and so it also outlives that callback.
  TCommandGuard::TRegistration second;
  // This callback ends the other registration in the middle of a switch, while the guard is still
  // going through its windows.
  const TCommandGuard::TRegistration first = guard.Register([&](bool enabled, TWork) {
    thrown.push_back(enabled ? "first on" : "first off");
    second = {};
  });
  second = guard.Register([&](bool, TWork) { thrown.push_back("second"); });
  // The first switch turns the commands off, and the empty value turns them on again. The second
  // callback must be missing from both, although it was registered when the first switch began.
  guard.Switch(TWork::Run);
  guard.Switch(std::nullopt);
  EXPECT_EQ(thrown, (std::vector<std::string>{"first off", "first on"}));
}

TEST_F(StepRunnerTest, AWindowMadeDuringARunStartsWithItsCommandsOff) {
  TForm wizard(nullptr);
  auto* run = New<TButton>(&wizard, "ButtonRun");
  // Declared outside the step, so that the registration is still alive when the run ends and the
  // guard can enable the button again.
  TCommandGuard::TRegistration commands;
  bool offAtOnce = false;
  std::atomic<bool> registered{false};
  runner.RunProcedures({WorkStep("run",
                                 [&] {
                                   OnUiThread([&] {
                                     // Registered on the UI thread in the middle of a run. The
                                     // button is looked at in the very next statement, so the
                                     // guard has to disable it during the registration and cannot
                                     // wait for a later switch.
                                     commands = Session().Guard().RegisterControls({run});
                                     offAtOnce = !run->Enabled();
                                     registered = true;
                                   });
                                   PollUntil([&] { return bool(registered); },
                                             "waited in vain for registered");
                                 })},
                       nullptr);
  EXPECT_TRUE(offAtOnce);
  EXPECT_TRUE(run->Enabled());
}

TEST_F(StepRunnerTest, AStoppedRunnerEndsItsRunAndRefusesEveryLaterOne) {
  int idle = 0;
  // Counts the calls, since a stopped runner has to report just once that its work has ended.
  runner.OnIdle = [&] { ++idle; };
  runner.RunProcedures({WorkStep("long",
                                 [&] {
                                   // Stopping is asked for from the UI thread while the step
                                   // works. It sets the cancel flags, which is how the step learns
                                   // that it should end.
                                   OnUiThread([this] { runner.CancelAndStop(); });
                                   PollUntil([] { return bool(LayoutCancelled()); },
                                             "stopping the runner cancelled nothing");
                                 })},
                       nullptr);
  EXPECT_EQ(idle, 1);
  EXPECT_TRUE(runner.Stopped());
  // FAIL in the step's work makes the test fail should the refused run start anyway.
  EXPECT_FALSE(runner.RunProcedures({WorkStep("more", [] { FAIL(); })}, nullptr));
  TForm dialog(nullptr);
  EXPECT_FALSE(runner.RunQuery(dialog, WorkStep("", [] { FAIL(); })));
}

TEST_F(StepRunnerTest, AStoppedSearchEndsAtOnceAndWaitsForItsWorker) {
  int idle = 0;
  std::atomic<bool> finished{false};
  runner.OnIdle = [&] { ++idle; };
  TForm dialog(nullptr);
  runner.RunQuery(dialog, WorkStep("", [&] {
                    OnUiThread([this] { runner.CancelAndStop(); });
                    PollUntil([&] { return bool(SearchCancelled()); },
                              "waited in vain for SearchCancelled");
                    // Set by the worker after it has seen the cancel. The check after RunQuery can
                    // hold only if the runner waited for the worker to get this far.
                    finished = true;
                  }));
  EXPECT_TRUE(finished);
  EXPECT_EQ(idle, 1);
}

TEST_F(StepRunnerTest, EachErrorOfAWorkerShowsItsOwnBox) {
  // The title belongs to the application, which the tests share. It is kept here and put back at
  // the end.
  const std::string title = Application().Title();
  Application().SetTitle("Kavrino");
  // Both errors come from the worker, one from each step. They must not be merged or replace each
  // other.
  runner.RunProcedures({WorkStep("one", [] { QueueErrorText("Can not open file a.zel"); }),
                        WorkStep("two", [] { QueueErrorText("Can not open file b.zel"); })},
                       nullptr);
  // Works off what is still queued for the UI thread before the boxes are counted.
  Application().ProcessMessages();
  const auto& boxes = Headless().Messages;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Text, "Can not open file a.zel");
  EXPECT_EQ(boxes[1].Text, "Can not open file b.zel");
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(boxes[0].Buttons, mbOK);
  // A box for an error from a worker takes the application's title as its caption.
  EXPECT_EQ(boxes[0].Caption, "Kavrino");
  EXPECT_EQ(boxes[1].Caption, "Kavrino");
  Application().SetTitle(title);
}

TEST_F(StepRunnerTest, TheCaptionOfTheRunningStepIsShown) {
  std::string shown;
  runner.RunProcedures({WorkStep("Saving ...",
                                 [&] {
                                   // The first pause gives the panel time to take the step's
                                   // caption. The second keeps the step alive while the UI thread
                                   // reads the label, so the caption read is that of a running
                                   // step.
                                   std::this_thread::sleep_for(std::chrono::milliseconds(60));
                                   OnUiThread([&] { shown = panel->LabelWait->Caption(); });
                                   std::this_thread::sleep_for(std::chrono::milliseconds(60));
                                 })},
                       nullptr);
  EXPECT_EQ(shown, "Saving ...");
}

// The wait panel of the search: the dialog's own, in its host, with Cancel; host's controls
// are off meanwhile; the main panel stays put.
TEST_F(StepRunnerTest, ASearchWaitsWithAPanelOfItsOwnInTheDialog) {
  TForm dialog(nullptr);
  auto* host = New<TPanel>(&dialog, "Host");
  host->SetBounds(0, 0, 500, 300);
  host->SetParent(&dialog);
  auto* on = New<TButton>(&dialog, "ButtonOn");
  on->SetParent(host);
  auto* off = New<TButton>(&dialog, "ButtonOff");
  off->SetParent(host);
  off->SetEnabled(false);
  // Set beforehand, as a cancelled run would leave it, so that the check at the end can tell a
  // reset from a cursor that was never changed.
  panel->SetCursor(TCursor::HourGlass);
  // Points to a panel that exists only during the search. After the search it is compared with
  // null and nothing more, which is why its caption and visibility are copied out while it is
  // there.
  TWaitPanel* own = nullptr;
  std::string caption;
  bool cancelShown = false, shown = false, mainShown = true, applied = false, hostOn = true;
  TWinControl* mainParent = nullptr;
  std::atomic<bool> looked{false};
  const auto lookAtThePanels = [&] {
    // The host has two buttons of its own, so the panel of the search is the third control, at
    // index 2.
    if (host->ControlCount() == 3) own = dynamic_cast<TWaitPanel*>(host->Controls(2));
    // True if either button is still enabled, so the check for false covers both at once.
    hostOn = on->Enabled() || off->Enabled();
    if (own) {
      caption = own->LabelWait->Caption();
      cancelShown = own->ButtonWaitCancel->Visible();
      shown = own->Visible();
    }
    mainShown = panel->Visible();
    mainParent = panel->Parent();
    looked = true;
  };
  TStepOf<TNothing, int> search{"", nullptr,
                                [&](const TNothing&) {
                                  OnUiThread(lookAtThePanels);
                                  PollUntil([&] { return bool(looked); },
                                            "waited in vain for looked");
                                  // The value is handed to Apply, which checks that the 7 arrived
                                  // unchanged from the worker.
                                  return 7;
                                },
                                [&](int& found) { applied = found == 7; }};
  EXPECT_TRUE(runner.RunQuery(*host, std::move(search)));
  EXPECT_TRUE(applied);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(caption, "Loading information ...");
  EXPECT_TRUE(cancelShown);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(hostOn);
  EXPECT_FALSE(mainShown);
  EXPECT_EQ(mainParent, &form);
  EXPECT_EQ(host->ControlCount(), 2) << "the search's panel goes with the search";
  EXPECT_TRUE(on->Enabled());
  EXPECT_FALSE(off->Enabled()) << "a control that was off stays off";
  // The main panel must keep its parent and its Cancel button, as the next run uses it again.
  EXPECT_EQ(panel->Parent(), &form);
  EXPECT_TRUE(panel->ButtonWaitCancel->Visible());
  EXPECT_EQ(panel->Cursor(), TCursor::Default) << "a search resets the hourglass";
}

// Cancel on the search's panel sets SearchCancelled; the runner waits for the work to end.
TEST_F(StepRunnerTest, TheCancelOfTheSearchPanelEndsTheSearch) {
  TForm dialog(nullptr);
  dialog.Show();
  bool applied = false;
  std::atomic<bool> ended{false};
  TStepOf<TNothing, int> search{"", nullptr,
                                [&](const TNothing&) {
                                  OnUiThread([&] {
                                    // The dialog has no controls of its own, so the search's panel
                                    // is the one at index 0.
                                    auto* own = dynamic_cast<TWaitPanel*>(dialog.Controls(0));
                                    ASSERT_NE(own, nullptr);
                                    own->ButtonWaitCancel->Click();
                                  });
                                  PollUntil([] { return bool(SearchCancelled()); },
                                            "the search's Cancel set no flag");
                                  // Delays the end of the work after the cancel. A runner that
                                  // returned as soon as Cancel was pressed would come back before
                                  // ended is set, and the test would notice.
                                  std::this_thread::sleep_for(std::chrono::milliseconds(60));
                                  ended = true;
                                  return 1;
                                },
                                [&](int&) { applied = true; }};
  EXPECT_TRUE(runner.RunQuery(dialog, std::move(search)));
  EXPECT_TRUE(ended) << "the runner waited for the cancelled work";
  EXPECT_TRUE(SearchCancelled());
  // A cancelled search still goes through Apply if its work returns normally. An Apply that must
  // ignore partial results has to look at SearchCancelled itself.
  EXPECT_TRUE(applied) << "what the work returned is the caller's to drop";
  EXPECT_EQ(dialog.ControlCount(), 0);
  EXPECT_FALSE(runner.Busy());
}

TEST_F(StepRunnerTest, AFailingSearchIsLoggedAndNotApplied) {
  TForm dialog(nullptr);
  bool applied = false;
  // Work that throws has no result to hand over, so Apply is left out, unlike after a cancel.
  // RunQuery still returns true, because that answer says only that the search was accepted.
  TStepOf<TNothing, int> search{
      "", nullptr, [](const TNothing&) -> int { throw std::runtime_error("server gone"); },
      [&](int&) { applied = true; }};
  EXPECT_TRUE(runner.RunQuery(dialog, std::move(search)));
  EXPECT_FALSE(applied);
  const auto lines = log.Lines();
  // Protects the two index accesses below; further lines in the log are allowed.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ERROR: Query procedure failed");
  EXPECT_EQ(lines[1], "std::runtime_error: server gone");
}

TEST_F(StepRunnerTest, TheBlockSlidesThroughTheBarAndComesBackFromTheLeft) {
  // Enabling the timer puts the block at -90, to the left of the bar's edge. The ticks are then
  // made by calling OnTimer directly, so the test does not depend on the clock.
  panel->TimerWait->SetEnabled(true);
  EXPECT_EQ(panel->ImageBlock->Left(), -90);
  panel->TimerWait->OnTimer(*panel->TimerWait);
  // One tick moves the block by 3 pixels, from -90 to -87.
  EXPECT_EQ(panel->ImageBlock->Left(), -87);
  int cycle = 0;
  // The tick comes before the comparison, because the block already stands at -87 and a loop that
  // tested first would end at once. The limit of 1000 stops the loop if the block never returns
  // there.
  do {
    panel->TimerWait->OnTimer(*panel->TimerWait);
    ++cycle;
  } while (panel->ImageBlock->Left() != -87 && cycle < 1000);
  // At 3 pixels a tick, 158 ticks make 474 pixels: the 384 of the bar plus the 90 by which the
  // block starts outside it. A change to the step, the bar's width or the start position changes
  // this number.
  EXPECT_EQ(cycle, 158);
  panel->TimerWait->SetEnabled(false);
}

// A grey rounded frame of pen width 2 around the bar, which sits at (15, 50) of the panel.
TEST_F(StepRunnerTest, TheBarSitsInARoundedGreyFrame) {
  TControl& shape = *panel->BorderShape;
  // The four numbers are left, top, width and height, as the sums for the bar below also show.
  EXPECT_EQ(shape.BoundsRect(), (TRect{13, 48, 390, 28}));
  EXPECT_EQ(panel->Panel2->BevelOuter(), TBevel::None);
  const TRect bar = panel->Panel2->BoundsRect();
  // The bar's position is relative to the shape, so both are added: 13 + 2 gives 15 and 48 + 2
  // gives 50.
  EXPECT_EQ((TRect{shape.Left() + bar.Left, shape.Top() + bar.Top, bar.Width, bar.Height}),
            (TRect{15, 50, 384, 22}));

  // The canvas has the size of the shape and starts at 0, 0, so the coordinates below are those of
  // the shape and not of the panel.
  TRecordingCanvas canvas({0, 0, shape.Width(), shape.Height()});
  panel->BorderShape->NativePaint(canvas);
  // The frame must be a single drawing operation; the assertion also protects the access to the
  // first one.
  ASSERT_EQ(canvas.Ops().size(), 1u);
  const TCanvasOp& frame = canvas.Ops()[0];
  EXPECT_EQ(frame.Kind, TCanvasOp::TKind::RoundRect);
  EXPECT_EQ(frame.Pen.Color, TColor(0x9E9E9E));
  EXPECT_EQ(frame.Pen.Width, 2);
  EXPECT_EQ(frame.Brush.Style, TBrushStyle::Clear);
  // The outline is set in by 1, half the pen's width. A pen 2 wide along coordinate 1 then covers
  // the pixels 0 and 1 and is not cut off at the shape's edge.
  EXPECT_EQ(frame.Rect, (TRect{1, 1, 389, 27}));
  // The pen covers the shape's two outer pixel rows and columns, and nothing inside.
  for (TPoint p : {TPoint{0, 14}, TPoint{1, 14}, TPoint{388, 14}, TPoint{389, 14}, TPoint{100, 0},
                   TPoint{100, 27}})
    EXPECT_EQ(canvas.ColorAt(p), TColor(0x9E9E9E)) << p.X << "," << p.Y;
  // These points lie one pixel further in than the frame. They keep the default colour because the
  // clear brush leaves the inside unpainted.
  for (TPoint p : {TPoint{2, 14}, TPoint{387, 14}, TPoint{100, 2}, TPoint{100, 25}})
    EXPECT_EQ(canvas.ColorAt(p), clDefault) << p.X << "," << p.Y;
}

}  // namespace
}  // namespace kavrino
