// The pathway query's run: "Prepare graph ..." asks the road, "Loading graph ..." replaces the
// current network by the result.

#include <exception>
#include <memory>

#include "app/main_form.h"
#include "app/query_notice.h"
#include "kb/loading_mark.h"
#include "kb/path_query.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/workspace.h"

namespace kavrino {

using namespace ui;

// Runs the query as two steps that share one outcome: the search writes it and the loading step
// reads it. Both steps use the workspace that was current at the start.
void TMainForm::RunPathwaySteps(const TPathQuery& query) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || runner_->Busy()) return;
  ShowSideTab(stAll);
  // Held by shared pointer because the lambdas of both steps keep it.
  auto outcome = std::make_shared<TQueryOutcome>();
  // The query is captured by value, so the step does not depend on the caller's reference.
  TStepOf<TPathQuery, TNothing> search{ResourceText(rspreparegraph), [query] { return query; },
                                       [this, outcome](const TPathQuery& q) {
                                         TLoadingMark loading(loading_);
                                         try {
                                           *outcome = RunPathQuery(q);
                                         } catch (const std::exception& e) {
                                           // A failed outcome keeps the loading step from loading
                                           // an earlier query's result.
                                           *outcome = {TQueryStatus::Failed, {}, e.what()};
                                           // The exception ends here, so the loading step still
                                           // runs. It gets the Failed outcome, whose message
                                           // NoticeOf can then pass on to the user.
                                           Log("BUG: RunStartPathQuery");
                                         }
                                         return TNothing{};
                                       },
                                       nullptr};
  // The loading step's last function fills this local by reference, and it is read after
  // RunProcedures returns, so it has to be declared outside the steps.
  TNotice notice;
  TStepOf<TWorkSpace*, TLoadOutcome> load{
      ResourceText(rsloadinggraph), [ws] { return ws; },
      [this, outcome](TWorkSpace* const& w) { return RunLoadQuery(*w, *outcome, loading_); },
      [&notice, outcome](TLoadOutcome& loaded) { notice = NoticeOf(*outcome, loaded); }};
  // When the run is refused or fails, no notice follows.
  if (!runner_->RunProcedures({std::move(search), std::move(load)},
                              [this] { AfterGraphChanged(); }))
    return;
  // An empty text means there is nothing to tell, and a stopped run shows no box even if a text
  // was set.
  if (!notice.Text.empty() && !runner_->Stopped()) MessageDlg("", notice.Text, notice.Type, mbOK);
}

}  // namespace kavrino
