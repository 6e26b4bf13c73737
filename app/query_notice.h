#pragma once

#include <string>

#include "kb/query_outcome.h"
#include "ui/message_box.h"

namespace kavrino {

/// What the user is told at the end of a knowledge-base query: a message and its kind.
struct TNotice {
  ui::TMsgDlgType Type = ui::TMsgDlgType::Information;
  std::string Text;
};

/// The notice of a query and its loading; no text after a success or a cancel.
TNotice NoticeOf(const TQueryOutcome& query, const TLoadOutcome& load);

}  // namespace kavrino
