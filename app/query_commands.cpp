// The knowledge-base commands: connect, and the queries that make, extend or expand a network.

#include "app/query_commands.h"

#include <atomic>
#include <charconv>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/filters/filter_choices.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "dialogs/query_wizard/expand_form.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "kb/knowledge_source.h"
#include "kb/loading_mark.h"
#include "kb/query_outcome.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

namespace {

// What the query step needs, taken on the UI thread before the run.
struct TQueryInput {
  TNetworkQuery Query;
  TWorkSpace* WorkSpace = nullptr;
  bool JoinGraph = false;
};

// What the loading step needs, taken on the UI thread when it is prepared.
struct TLoadInput {
  TWorkSpace* WorkSpace = nullptr;
  TKbContext Context;
};

std::intptr_t SpeciesId(const std::string& text) {
  std::intptr_t id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id);
  return id;
}

// The organisms of a new network's query become the workspace's species, all checked.
void SetSpecies(TWorkSpace& ws, const std::vector<TOrganismRow>& organisms) {
  ws.SpeciesNames.Clear();
  ws.SpeciesChecks.Clear();
  for (const TOrganismRow& row : organisms) {
    ws.SpeciesNames.Add(row.Name, SpeciesId(row.Id));
    ws.SpeciesChecks.Add("1");
  }
}

// Added objects bring their organisms to the workspace's species; none clears them.
void AddSpecies(TWorkSpace& ws, const std::vector<TOrganismRow>& organisms) {
  if (organisms.empty()) {
    ws.SpeciesNames.Clear();
    ws.SpeciesChecks.Clear();
    return;
  }
  for (const TOrganismRow& row : organisms) {
    const std::intptr_t id = SpeciesId(row.Id);
    if (ws.SpeciesNames.IndexOfObject(id) >= 0) continue;
    ws.SpeciesNames.Add(row.Name, id);
    ws.SpeciesChecks.Add("1");
  }
}

// What the user is told at the end of a knowledge-base query: a message and its kind.
struct TNotice {
  TMsgDlgType Type = TMsgDlgType::Information;
  std::string Text;
};

// The notice of a query and its loading; no text after a success or a cancel.
TNotice NoticeOf(const TQueryOutcome& query, const TLoadOutcome& load) {
  switch (load.Status) {
    case TLoadStatus::Loaded:
    case TLoadStatus::Cancelled:
      return {};
    case TLoadStatus::NothingFound:
      return {TMsgDlgType::Information, ResourceText(rsnothingwasfound)};
    case TLoadStatus::Failed:
      return {TMsgDlgType::Error, load.Message};
    case TLoadStatus::NoResult:
      break;
  }
  switch (query.Status) {
    case TQueryStatus::Failed:
      return {TMsgDlgType::Error, query.Message};
    case TQueryStatus::NotConnected:
      return {TMsgDlgType::Warning, ResourceText(rscannotconnecttodatabase)};
    case TQueryStatus::Done:
    case TQueryStatus::Cancelled:
      break;
  }
  return {};
}

}  // namespace

void TQueryCommands::Connect() {
  if (host_.Runner().Busy()) return;
  if (!host_.ConnectAndShowState()) {
    MessageDlg("", ResourceText(rscannotconnecttodatabase), TMsgDlgType::Warning, mbOK);
    return;
  }
  // The base brings its own object types: their pictures, and the scene built with them.
  host_.RebuildScene();
  host_.AfterConnect();
}

void TQueryCommands::QueryWizard() {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!QueryWizardForm || !ws || host_.Runner().Busy() || !KnowledgeBase().CheckConnection())
    return;
  if (QueryWizardForm->ShowModal() != TModalResult::OK || !KnowledgeBase().CheckConnection())
    return;
  const TQueryChoices choices = QueryWizardForm->Choices();
  CopyChecks(choices.DatabaseChecks, ws->DatabaseChecks);
  CopyChecks(choices.TypeChecks, ws->TypeChecks);
  CopyChecks(choices.InteractionTypeChecks, ws->InteractionTypeChecks);
  SetSpecies(*ws, choices.Organisms);
  RunQuerySteps(choices, false, "BUG: RunStartQuery");
}

void TQueryCommands::AddObjects() {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!AddObjectsWizardForm || !ws || !ws->Graph || host_.Runner().Busy() ||
      !KnowledgeBase().CheckConnection())
    return;
  AddObjectsWizardForm->Reset();
  if (AddObjectsWizardForm->ShowModal() != TModalResult::OK) return;
  const TQueryChoices choices = AddObjectsWizardForm->Choices();
  AddSpecies(*ws, choices.Organisms);
  RunQuerySteps(choices, true, "");
}

void TQueryCommands::Expand() {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!FormExpand || !ws || !ws->Graph || ws->SelectedCount() == 0 || host_.Runner().Busy() ||
      !KnowledgeBase().CheckConnection())
    return;
  if (FormExpand->ShowModal() != TModalResult::OK || !KnowledgeBase().CheckConnection()) return;
  RunQuerySteps(FormExpand->Choices(), true, "BUG: RunStartExpandQuery");
}

void TQueryCommands::PathwayWizard() {
  if (!PathWizardForm || host_.Runner().Busy()) return;
  PathWizardForm->OnFindPathways = [this](const TPathQuery& query) { FindPathways(query); };
  PathWizardForm->SetVisible(true);
  PathWizardForm->BringToFront();
}

void TQueryCommands::FindPathways(const TPathQuery& query) {
  if (!CurrentWorkSpace() || host_.Runner().Busy()) return;
  RunSearchSteps([query](const TKbContext& context) { return RunPathQuery(query, context); }, false,
                 "BUG: RunStartPathQuery");
}

void TQueryCommands::RunQuerySteps(const TQueryChoices& choices, bool merge,
                                   std::string_view failureLog) {
  const TQueryInput input{choices.Query, CurrentWorkSpace(), merge && choices.ConnectWithExisting};
  RunSearchSteps(
      [input](const TKbContext& context) {
        TNetworkQuery q = input.Query;
        if (input.JoinGraph && input.WorkSpace->Graph) AddGraphToQuery(q, *input.WorkSpace->Graph);
        return RunNetworkQuery(q, context);
      },
      merge, failureLog);
}

void TQueryCommands::RunSearchSteps(std::function<TQueryOutcome(const TKbContext&)> search,
                                    bool merge, std::string_view failureLog) {
  TWorkSpace* ws = CurrentWorkSpace();
  host_.ShowAllObjectsTab();
  std::atomic<bool>& loading = host_.LoadingFlag();
  // The search step's outcome, for the loading step on the same worker.
  auto outcome = std::make_shared<TQueryOutcome>();
  TStepOf<TKbContext, TNothing> query{
      ResourceText(rspreparegraph), KbContext,
      [&loading, outcome, search = std::move(search),
       failureLog = std::string(failureLog)](const TKbContext& context) {
        TLoadingMark mark(loading);
        try {
          *outcome = search(context);
        } catch (const std::exception& e) {
          // A failed outcome keeps the loading step from loading an
          // earlier query's result.
          *outcome = {TQueryStatus::Failed, {}, e.what()};
          if (failureLog.empty()) throw;
          Log(failureLog);
        }
        return TNothing{};
      },
      nullptr};
  TNotice notice;
  TStepOf<TLoadInput, TLoadOutcome> load{
      ResourceText(rsloadinggraph),
      [ws] {
        return TLoadInput{ws, KbContext()};
      },
      [&loading, outcome, merge](const TLoadInput& in) {
        return merge ? RunExpandQuery(*in.WorkSpace, *outcome, loading, in.Context)
                     : RunLoadQuery(*in.WorkSpace, *outcome, loading, in.Context);
      },
      [&notice, outcome](TLoadOutcome& loaded) { notice = NoticeOf(*outcome, loaded); }};
  TStepRunner& runner = host_.Runner();
  if (!runner.RunProcedures({std::move(query), std::move(load)},
                            [this] { host_.AfterGraphChanged(); }))
    return;
  if (!notice.Text.empty() && !runner.Stopped()) MessageDlg("", notice.Text, notice.Type, mbOK);
}

}  // namespace kavrino
