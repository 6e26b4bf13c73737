#pragma once

#include <string>

namespace kavrino {

enum class TQueryStatus {
  Done,          ///< the result waits under QueryId
  Failed,        ///< the server refused a statement or the connection broke; see Message
  Cancelled,     ///< the user cancelled it
  NotConnected,  ///< no knowledge base to ask
};

/// What the query step of a run hands to the loading step of the same run.
struct TQueryOutcome {
  TQueryStatus Status = TQueryStatus::NotConnected;
  std::string QueryId;  ///< names the query in the log and for the loading step
  std::string Message;  ///< the server's message when Failed
  bool Succeeded() const { return Status == TQueryStatus::Done; }
};

enum class TLoadStatus {
  Loaded,        ///< the network was loaded or merged
  NothingFound,  ///< the result held no object; the network is unchanged
  Failed,        ///< see Message; the network is unchanged
  Cancelled,     ///< the network is unchanged
  NoResult,      ///< the query step did not succeed; its outcome says why
};

/// What a loading step reports to the user-interface thread.
struct TLoadOutcome {
  TLoadStatus Status = TLoadStatus::NoResult;
  std::string Message;  ///< the server's message when Failed
};

}  // namespace kavrino
