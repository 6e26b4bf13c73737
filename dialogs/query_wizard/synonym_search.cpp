/*
 * Finds objects by a typed synonym and returns those to take over. SearchSynonyms() checks the
 * runner, the connection, the text and the source, then RunSearch() does the query through the
 * step runner and notes how it ended, which Succeeded() reports to the user. A single hit is
 * returned at once, while several go through ChooseAmong() and the picker. An empty answer stands
 * for refusal, failure, cancelling and no hit alike, so callers need no error handling of their
 * own for these.
 */
#include "dialogs/query_wizard/synonym_search.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "dialogs/query_wizard/hit_picker.h"
#include "kb/db_connection.h"
#include "kb/mysql_data_module.h"
#include "kb/ws_errors.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/resource_strings.h"
#include "session/step_runner.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

// How a search on the worker ended.
enum class TSearchEnd { Found, Refused, Cancelled, Unreachable, Failed };

// Hits count only when End is Found: a search cancelled late may have delivered some. Found with
// no hits is possible and is handled by SearchSynonyms().
struct TSearchOutcome {
  TSearchEnd End = TSearchEnd::Found;
  std::vector<TComponentMatch> Hits;
  std::string Failure;  ///< the failure's message
};

// Why the work failed: written on the worker, read after the runner has joined it.
struct TFailure {
  bool Unreachable = false;
  std::string Message;
};

TSearchOutcome RunSearch(TStepRunner* runner, TWinControl& host, TKnowledgeSource& source,
                         const std::string& mask, std::int32_t type) {
  TFailure failure;
  TSearchOutcome outcome;
  bool returned = false;
  // The step refers to locals of this function, so RunQuery() must not return before the step has
  // ended. The mask and the type are copied into the work.
  TStepOf<const std::atomic<bool>*, std::vector<TComponentMatch>> search{
      "", [] { return &SearchCancelled(); },
      [&source, &failure, mask, type](const std::atomic<bool>* const& cancelled) {
        try {
          return source.FindComponentsBySynonym(mask, type == 0, type, kSynonymSearchLimit,
                                                *cancelled);
        } catch (const TWsNoSession& e) {
          // Caught ahead of the general handler so that Unreachable is set. Both handlers only
          // take a note and throw again, which lets the runner see the failure too.
          failure = {true, e.what()};
          throw;
        } catch (const std::exception& e) {
          failure.Message = e.what();
          throw;
        }
      },
      [&](std::vector<TComponentMatch>& hits) {
        outcome.Hits = std::move(hits);
        returned = true;
      }};
  // The order decides what is reported. Cancelling is asked before the failures, so an error
  // raised by the interruption counts as cancelled. The flag returned tells an empty result from
  // none at all.
  if (!runner || !runner->RunQuery(host, std::move(search)))
    outcome.End = TSearchEnd::Refused;
  else if (SearchCancelled())
    outcome.End = TSearchEnd::Cancelled;
  else if (failure.Unreachable)
    outcome.End = TSearchEnd::Unreachable;
  else if (!returned)
    outcome.End = TSearchEnd::Failed;
  outcome.Failure = failure.Message;
  return outcome;
}

void ShowError(const std::string& text) {
  MessageDlg("", text, TMsgDlgType::Error, mbOK);
}

// Whether the search found something to take over; tells the user why not.
bool Succeeded(const TSearchOutcome& outcome) {
  switch (outcome.End) {
    case TSearchEnd::Found:
      return true;
    case TSearchEnd::Refused:
      // No search has run, so there is nothing to tell the user.
      break;
    case TSearchEnd::Cancelled:
      ShowMessage(ResourceText(rssearchcancelled));
      break;
    case TSearchEnd::Unreachable:
      ShowError(ResourceText(rsserverconnectionfail));
      break;
    case TSearchEnd::Failed:
      ShowError(outcome.Failure.empty() ? ResourceText(rsunknownerror) : outcome.Failure);
      break;
  }
  return false;
}

// The object's synonyms: the web service sends them with the hit, MySQL is asked per hit.
std::vector<std::string> SynonymsOf(const TComponentMatch& hit) {
  if (Settings().UseWebservice) return hit.Synonyms;
  std::vector<std::string> synonyms;
  const auto list = MySQL().GetSynonyms(hit.ComponentId, hit.ComponentType);
  for (int i = 0; i < list->Count(); ++i)
    synonyms.push_back(list->Strings(i));
  return synonyms;
}

// The picker's nodes, one per hit with its index as data. Throws when the synonyms could
// not be read.
std::vector<TPickerHit> PickerHits(const std::vector<TComponentMatch>& hits) {
  std::vector<TPickerHit> nodes;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const TComponentMatch& hit = hits[i];
    std::string text = hit.Name;
    if (!hit.ScientificName.empty()) text += " - " + hit.ScientificName;
    // The position of the type in EntityIds serves as the index of its icon in the picker.
    const int image = Dictionaries().EntityIds.IndexOf(std::to_string(hit.ComponentType));
    nodes.push_back({std::move(text), std::int32_t(i), image, SynonymsOf(hit)});
  }
  return nodes;
}

// Shows the hourglass over a control while it lives.
class TBusyCursor {
 public:
  explicit TBusyCursor(TControl& control) : control_(control), old_(control.Cursor()) {
    control_.SetCursor(TCursor::HourGlass);
  }
  // Restores the cursor also when an exception leaves the block. The control has to outlive this
  // object.
  ~TBusyCursor() { control_.SetCursor(old_); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  TControl& control_;
  TCursor old_;
};

std::vector<TComponentMatch> ChooseAmong(TWinControl& host, std::vector<TComponentMatch> hits) {
  std::vector<TPickerHit> nodes;
  try {
    // Both guards end with this block, so neither the hourglass nor the short wait lasts into the
    // messages or the picker below.
    TBusyCursor busy(host);
    const TShortWait quick(TShortWait::WindowRead);
    nodes = PickerHits(hits);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return {};
  }
  // Exactly as many hits as the limit allows means there may be more. The user is told so and
  // still gets these to choose from.
  if (hits.size() == std::size_t(kSynonymSearchLimit))
    ShowMessage(ResourceText(rsmanyobjectsfoundconcreteyourquery));
  std::vector<TComponentMatch> chosen;
  // The picker answers with positions in hits. No answer counts as an empty choice, and a position
  // outside hits is skipped.
  for (const std::int32_t i : PickHits(std::move(nodes)).value_or(std::vector<std::int32_t>{}))
    if (i >= 0 && std::size_t(i) < hits.size()) chosen.push_back(hits[std::size_t(i)]);
  return chosen;
}

}  // namespace

std::optional<std::string> SynonymMask(std::string_view text) {
  std::string mask;
  for (const char c : text) {
    // Escaped before the wildcards are replaced, so a typed % or _ is taken literally while those
    // put in for * and ? keep their effect: "a_bc*" becomes "a\_bc%".
    if (c == '%' || c == '_') mask += '\\';
    mask += c;
  }
  const auto stars = std::count(text.begin(), text.end(), '*');
  const auto marks = std::count(text.begin(), text.end(), '?');
  const auto length = std::ptrdiff_t(mask.size());
  if (stars > 0 && (length - stars < 3 || length - stars - marks < 2)) return std::nullopt;
  std::replace(mask.begin(), mask.end(), '*', '%');
  std::replace(mask.begin(), mask.end(), '?', '_');
  return mask;
}

std::vector<TComponentMatch> SearchSynonyms(TSession& session, TWinControl& host,
                                            std::string_view text, std::int32_t componentType,
                                            bool* offered) {
  // A search or a run under way owns the connection; the runner would refuse anyway.
  TStepRunner* runner = session.Runner();
  if (runner && runner->Busy()) return {};
  if (!KnowledgeBase().CheckConnection()) return {};
  if (text.empty()) {
    ShowMessage(ResourceText(rsentersynonym));
    return {};
  }
  const std::optional<std::string> mask = SynonymMask(text);
  if (!mask) {
    ShowMessage(ResourceText(rsconcreteyourquery));
    return {};
  }
  TKnowledgeSource* source = ActiveSource();
  if (!source) {
    ShowError(ResourceText(rsserverconnectionfail));
    return {};
  }
  // Taken before the search, because the host may be destroyed while it runs. The handle then
  // tells so, and neither a message nor the picker is shown.
  const auto hostAlive = host.Handle();
  TSearchOutcome outcome = RunSearch(runner, host, *source, *mask, componentType);
  if (!*hostAlive || !Succeeded(outcome)) return {};
  if (outcome.Hits.size() == 1) return outcome.Hits;
  if (outcome.Hits.empty()) {
    ShowMessage(ResourceText(rsnoobjectfound));
    return {};
  }
  // Set once several hits are there, and not touched otherwise, so the caller has to give it a
  // starting value.
  if (offered) *offered = true;
  return ChooseAmong(host, std::move(outcome.Hits));
}

}  // namespace kavrino
