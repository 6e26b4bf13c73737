#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/abandon.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/timer.h"

namespace kavrino::ui::testing {

namespace {

using Clock = std::chrono::steady_clock;

struct PendingWait {
  Clock::time_point Deadline;
  std::function<bool()> Ready;
  std::function<void()> Act;
  std::string What;
};

// Runs a call at the end of every test; the test runner frees it.
class AtTestEnd : public ::testing::EmptyTestEventListener {
 public:
  explicit AtTestEnd(std::function<void()> call) : call_(std::move(call)) {}
  void OnTestEnd(const ::testing::TestInfo&) override { call_(); }

 private:
  std::function<void()> call_;
};

// The pending waits are looked at on a timer. A queued call that queues itself again would
// keep a loop that handles whatever is pending (ProcessMessages) from ever returning.
class Waits {
 public:
  Waits() : timer_(new TTimer(nullptr)) {
    timer_->SetInterval(20);
    timer_->SetEnabled(false);
    timer_->OnTimer = [this](TComponent&) { Tick(); };
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new AtTestEnd([this] { DropLeftovers(); }));
  }
  void Add(PendingWait wait) {
    waits_.push_back(std::move(wait));
    timer_->SetEnabled(true);
  }

 private:
  // A wait left at a test's end was for something that never came; it must not act in the
  // next test of the process.
  void DropLeftovers() {
    for (const PendingWait& wait : waits_)
      ADD_FAILURE() << wait.What << " before the test ended";
    waits_.clear();
    timer_->SetEnabled(false);
  }

  // Acts on one ready wait at a time: its act may run a loop that ticks again.
  void Tick() {
    for (std::size_t i = 0; i < waits_.size(); ++i) {
      bool ready = waits_[i].Ready();
      if (!ready && Clock::now() <= waits_[i].Deadline) continue;
      PendingWait wait = std::move(waits_[i]);
      waits_.erase(waits_.begin() + std::ptrdiff_t(i));
      timer_->SetEnabled(!waits_.empty());
      // What the act would have answered may be up and waiting: the test can not go on.
      if (!ready) kavrino::testing::AbandonTest(wait.What + " within 10 s");
      try {
        wait.Act();
      } catch (const std::exception& e) {
        // Thrown on, it would reach the program's error box, which nobody answers.
        kavrino::testing::AbandonTest(std::string("a user's step failed: ") + e.what());
      }
      return;
    }
  }
  // Never freed: it must outlive every test, and the application keeps a pointer to it.
  TTimer* timer_;
  std::vector<PendingWait> waits_;
};

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
  auto deadline = Clock::now() + std::chrono::seconds(5);
  while (true) {
    Application().ProcessMessages();
    if (condition()) return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Settle() {
  auto until = Clock::now() + std::chrono::milliseconds(User().Real() ? 300 : 0);
  do {
    Application().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (Clock::now() < until);
}

void WhenReady(std::function<bool()> ready, std::function<void()> act, std::string what) {
  static Waits waits;
  waits.Add(
      {Clock::now() + std::chrono::seconds(10), std::move(ready), std::move(act), std::move(what)});
}

TForm* ShownModalForm(const std::string& caption) {
  for (TForm* form : TForm::All())
    if (form->Modal() && form->Visible() && form->Caption() == caption) return form;
  return nullptr;
}

}  // namespace kavrino::ui::testing
