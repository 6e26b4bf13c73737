// The step runner on the headless backend: order and threads, failures, cancel, the guard
// against a second run, error boxes from workers, the query wait and the wait panel.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/step_runner.h"
#include "app/wait_panel.h"
#include "model/common_variables.h"
#include "tests/app/app_test_support.h"
#include "tests/files/files_test_support.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_backend.h"

namespace kavrino {
namespace {

using namespace ui;

THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class StepRunnerTest : public ::testing::Test {
 protected:
  StepRunnerTest() {
    form.SetBounds(0, 0, 600, 400);
    panel->SetParent(&form);
    form.Show();
    runner.OnControls = [this](bool on) { controls.push_back(on); };
    Headless().Messages.clear();
  }
  ~StepRunnerTest() override {
    LayoutCancelled = GraphLoadCancelled = NetworkQueryCancelled = SearchCancelled = false;
  }
  // Runs on the UI thread while the runner waits.
  static void OnUiThread(std::function<void()> call) { Application().Post(std::move(call)); }

  TempFolder folder;
  LogCapture log{folder};
  TForm form{nullptr};
  TWaitPanel* panel = new TWaitPanel(&form);
  TStepRunner runner{*panel};
  std::vector<bool> controls;
};

TEST_F(StepRunnerTest, StepsRunInOrderOnAWorkerThenTheAfterProcedureOnTheUiThread) {
  const auto ui = std::this_thread::get_id();
  std::vector<std::string> trace;
  std::size_t stack = 0;
  ASSERT_TRUE(runner.RunProcedures({{"one",
                                     [&] {
                                       EXPECT_NE(std::this_thread::get_id(), ui);
                                       EXPECT_TRUE(panel->Visible());
                                       pthread_attr_t attr;
                                       pthread_getattr_np(pthread_self(), &attr);
                                       pthread_attr_getstacksize(&attr, &stack);
                                       pthread_attr_destroy(&attr);
                                       trace.push_back("one");
                                     }},
                                    {"two", [&] { trace.push_back("two"); }}},
                                   [&] {
                                     EXPECT_EQ(std::this_thread::get_id(), ui);
                                     trace.push_back("after");
                                   }));
  EXPECT_EQ(trace, (std::vector<std::string>{"one", "two", "after"}));
  EXPECT_EQ(stack, 4u * 1024 * 1024);
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(panel->TimerWait->Enabled());
  EXPECT_FALSE(runner.Running());
}

TEST_F(StepRunnerTest, AFailingStepIsLoggedAndTheNextStepStillRuns) {
  bool second = false, after = false;
  runner.RunProcedures({{"Opening ...", [] { throw std::runtime_error("bad file"); }},
                        {"next", [&] { second = true; }}},
                       [&] { after = true; });
  EXPECT_TRUE(second);
  EXPECT_TRUE(after);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR: Thread procedure failed",
                                                   "std::runtime_error: bad file", "Opening ..."}));
}

TEST_F(StepRunnerTest, AnEmptyListRunsOnlyTheAfterProcedure) {
  int after = 0;
  EXPECT_TRUE(runner.RunProcedures({}, [&] { ++after; }));
  EXPECT_EQ(after, 1);
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
}

TEST_F(StepRunnerTest, AFailingAfterProcedureIsLoggedAndTheControlsComeBack) {
  runner.RunProcedures({{"step", [] {}}}, [] { throw std::logic_error("no tree"); });
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ERROR: Synchronize procedure failed",
                                                   "std::logic_error: no tree"}));
  EXPECT_EQ(controls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(runner.Running());
}

TEST_F(StepRunnerTest, CancelSetsEveryFlagAndTheNextRunClearsAllButTheSearchFlag) {
  bool stopped = false;
  runner.RunProcedures({{"Graph layout ...",
                         [&] {
                           OnUiThread([this] { panel->ButtonWaitCancel->Click(); });
                           stopped = PollUntil([] { return bool(LayoutCancelled); },
                                               "the cancel button set no flag");
                         }}},
                       nullptr);
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(LayoutCancelled && GraphLoadCancelled && NetworkQueryCancelled && SearchCancelled);
  EXPECT_EQ(panel->Cursor(), TCursor::HourGlass);
  runner.RunProcedures({{"next", [] {}}}, nullptr);
  EXPECT_FALSE(LayoutCancelled || GraphLoadCancelled || NetworkQueryCancelled);
  EXPECT_TRUE(SearchCancelled);
  EXPECT_EQ(panel->Cursor(), TCursor::HourGlass) << "the hourglass stays for the next run";
}

TEST_F(StepRunnerTest, ASecondRunIsRefusedWhileOneIsUnderWay) {
  std::atomic<int> answer{-1};
  bool nestedRan = false;
  runner.RunProcedures({{"first",
                         [&] {
                           OnUiThread([&] {
                             answer = runner.RunProcedures({{"second", [&] { nestedRan = true; }}},
                                                           [&] { nestedRan = true; });
                           });
                           PollUntil([&] { return answer >= 0; }, "the second run got no answer");
                         }}},
                       nullptr);
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(nestedRan);
  EXPECT_TRUE(runner.RunProcedures({}, nullptr)) << "the runner is free again";
}

TEST_F(StepRunnerTest, AStoppedRunnerEndsItsRunAndRefusesEveryLaterOne) {
  int idle = 0;
  runner.OnIdle = [&] { ++idle; };
  runner.RunProcedures({{"long",
                         [&] {
                           OnUiThread([this] { runner.CancelAndStop(); });
                           PollUntil([] { return bool(LayoutCancelled); },
                                     "stopping the runner cancelled nothing");
                         }}},
                       nullptr);
  EXPECT_EQ(idle, 1);
  EXPECT_TRUE(runner.Stopped());
  EXPECT_FALSE(runner.RunProcedures({{"more", [] { FAIL(); }}}, nullptr));
}

TEST_F(StepRunnerTest, EachErrorOfAWorkerShowsItsOwnBox) {
  runner.RunProcedures({{"one", [] { QueueErrorText("Can not open file a.zel"); }},
                        {"two", [] { QueueErrorText("Can not open file b.zel"); }}},
                       nullptr);
  Application().ProcessMessages();
  const auto& boxes = Headless().Messages;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Text, "Can not open file a.zel");
  EXPECT_EQ(boxes[1].Text, "Can not open file b.zel");
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(boxes[0].Buttons, mbOK);
}

TEST_F(StepRunnerTest, TheCaptionOfTheRunningStepIsShown) {
  std::string shown;
  runner.RunProcedures({{"Saving ...",
                         [&] {
                           std::this_thread::sleep_for(std::chrono::milliseconds(60));
                           OnUiThread([&] { shown = panel->LabelWait->Caption(); });
                           std::this_thread::sleep_for(std::chrono::milliseconds(60));
                         }}},
                       nullptr);
  EXPECT_EQ(shown, "Saving ...");
}

TEST_F(StepRunnerTest, AQueryWaitsInTheDialogWithoutCancel) {
  TForm dialog(nullptr);
  bool ran = false, panelInDialog = false, cancelHidden = false;
  runner.RunQuery(dialog, [&] {
    ran = true;
    throw std::runtime_error("server gone");
  });
  OnUiThread([] {});
  runner.RunQuery(dialog, [&] {
    // Read on the worker while the UI thread only waits: the panel is not being changed.
    panelInDialog = panel->Parent() == &dialog;
    cancelHidden = !panel->ButtonWaitCancel->Visible();
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(panelInDialog);
  EXPECT_TRUE(cancelHidden);
  EXPECT_EQ(panel->Parent(), &form);
  EXPECT_TRUE(panel->ButtonWaitCancel->Visible());
  EXPECT_FALSE(panel->Visible());
  const auto lines = log.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ERROR: Query procedure failed");
  EXPECT_EQ(lines[1], "std::runtime_error: server gone");
}

TEST_F(StepRunnerTest, TheBlockSlidesThroughTheBarAndComesBackFromTheLeft) {
  panel->TimerWait->SetEnabled(true);
  EXPECT_EQ(panel->ImageBlock->Left(), -90);
  panel->TimerWait->OnTimer(*panel->TimerWait);
  EXPECT_EQ(panel->ImageBlock->Left(), -87);
  int cycle = 0;
  do {
    panel->TimerWait->OnTimer(*panel->TimerWait);
    ++cycle;
  } while (panel->ImageBlock->Left() != -87 && cycle < 1000);
  EXPECT_EQ(cycle, 158);
  panel->TimerWait->SetEnabled(false);
}

}  // namespace
}  // namespace kavrino
