#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavrino {

/// The input or the result of a step that needs none.
struct TNothing {};

/// One step of long work in three parts, so that the worker never shares the UI thread's
/// state: Prepare captures the step's input by value on the UI thread before the run, Work
/// runs on the worker with that input and yields a result, Apply takes the result on the UI
/// thread, the only thread that writes widgets and process-wide state. Apply runs only when
/// Work returned. An empty Prepare gives a default input; an empty Apply drops the result.
template <class Input, class Result>
struct TStepOf {
  std::string Caption;
  std::function<Input()> Prepare;
  std::function<Result(const Input&)> Work;
  std::function<void(Result&)> Apply;
};

/// A step of any input and result types, as the step runner holds it: three calls that share
/// the step's input and result. The runner calls Prepare and Apply on the UI thread, Work on
/// its worker, Work only after Prepare returned and Apply only after Work returned.
class TStep {
 public:
  template <class Input, class Result>
  TStep(TStepOf<Input, Result> step);  // implicit, so that step lists can be braced

  const std::string& Caption() const { return caption_; }
  void Prepare() const { prepare_(); }
  void Work() const { work_(); }
  void Apply() const { apply_(); }

 private:
  std::string caption_;
  std::function<void()> prepare_, work_, apply_;
};

using TStepList = std::vector<TStep>;
using TAfterProc = std::function<void()>;

template <class Input, class Result>
TStep::TStep(TStepOf<Input, Result> step) : caption_(std::move(step.Caption)) {
  struct TState {
    std::optional<Input> In;
    std::optional<Result> Out;
  };
  auto state = std::make_shared<TState>();
  prepare_ = [state, prepare = std::move(step.Prepare)] {
    state->Out.reset();
    state->In.reset();
    state->In.emplace(prepare ? prepare() : Input{});
  };
  work_ = [state, work = std::move(step.Work)] { state->Out.emplace(work(*state->In)); };
  apply_ = [state, apply = std::move(step.Apply)] {
    if (apply && state->Out) apply(*state->Out);
  };
}

}  // namespace kavrino
