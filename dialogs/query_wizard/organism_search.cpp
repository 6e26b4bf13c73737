/*
 * Looks up organisms by a typed name and returns the ones to use. SearchOrganisms passes its
 * checks first, then asks the active source with a LIKE mask; a single hit is returned at once,
 * and several go through the picker in ChooseAmong. Failures end in a message box and an empty
 * result, so callers see no difference between an error, no hit and a cancelled choice.
 */
#include "dialogs/query_wizard/organism_search.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "dialogs/query_wizard/hit_picker.h"
#include "kb/db_connection.h"
#include "kb/ws_errors.h"
#include "model/knowledge_base.h"
#include "model/resource_strings.h"
#include "session/step_runner.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

// Only the wildcards are turned into LIKE's: "%" and "_" typed by the user stay wildcards.
std::string OrganismMask(std::string_view text) {
  // For example, "h?m*" becomes "h_m%".
  std::string mask(text);
  std::replace(mask.begin(), mask.end(), '*', '%');
  std::replace(mask.begin(), mask.end(), '?', '_');
  return mask;
}

void ShowError(const std::string& text) {
  MessageDlg("", text, TMsgDlgType::Error, mbOK);
}

std::vector<TOrganismMatch> ChooseAmong(std::vector<TOrganismMatch> hits) {
  std::vector<TPickerHit> nodes;
  // The node's data is the hit's index, which leads from the picker's answer back to the full
  // match; -1 means no icon.
  for (std::size_t i = 0; i < hits.size(); ++i)
    nodes.push_back({hits[i].Name, std::int32_t(i), -1, {}});
  std::vector<TOrganismMatch> chosen;
  // A picker closed without a result counts as an empty choice.
  for (const std::int32_t i : PickHits(std::move(nodes)).value_or(std::vector<std::int32_t>{}))
    if (i >= 0 && std::size_t(i) < hits.size()) chosen.push_back(hits[std::size_t(i)]);
  return chosen;
}

}  // namespace

std::vector<TOrganismMatch> SearchOrganisms(TSession& session, std::string_view text) {
  // A search or a run under way owns the connection.
  if (session.Runner() && session.Runner()->Busy()) return {};
  if (!KnowledgeBase().CheckConnection()) return {};
  if (text.empty()) {
    ShowMessage(ResourceText(rsenterorganism));
    return {};
  }
  TKnowledgeSource* source = ActiveSource();
  std::vector<TOrganismMatch> hits;
  try {
    // A missing source is thrown as a lost session so that both share the handler below.
    if (!source) throw TWsNoSession("no road to the knowledge base");
    // The short wait lasts until the try block ends, so it is over before an error box or the
    // picker opens.
    const TShortWait quick(TShortWait::WindowRead);
    hits = source->FindOrganismsBySynonym(OrganismMask(text));
  } catch (const TWsNoSession&) {
    ShowError(ResourceText(rsserverconnectionfail));
    return {};
  } catch (const std::exception& e) {
    ShowError(e.what());
    return {};
  }
  if (hits.size() == 1) return hits;
  if (hits.empty()) {
    ShowMessage(ResourceText(rsfoundnothing));
    return {};
  }
  return ChooseAmong(std::move(hits));
}

}  // namespace kavrino
