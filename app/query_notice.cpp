/*
 * Merges the results of a query's two steps into one message for the user. The loading status
 * decides first, and only NoResult passes the question on to the query's own status. So NoResult
 * with NotConnected gives the connection warning, while NothingFound is reported whatever the
 * query says.
 */
#include "app/query_notice.h"

#include "model/resource_strings.h"

namespace kavrino {

using ui::TMsgDlgType;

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

}  // namespace kavrino
