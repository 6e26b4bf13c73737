#pragma once

#include <cstdint>

#include "model/cancel_flags.h"
#include "model/layout_choice.h"

namespace kavrino {

class TKnowledgeSource;

/// Which details a loader reads besides the ones every vertex gets.
struct TDetailChoice {
  std::int32_t InteractionEntityId = 0;
  bool Links = true;      ///< LoadLinksEnabled
  bool Sentences = true;  ///< LoadSentencesEnabled
};

/// What the work of a knowledge-base step reads, captured on the user-interface thread when
/// the step is prepared (KbContext): the road and the settings' choices by value, the
/// session's cancel flags by reference.
struct TKbContext {
  TKnowledgeSource* Source = nullptr;  ///< the road the settings chose; null when none
  TCancelFlags Cancel;
  TDetailChoice Details;
  TLayoutChoice Layout;  ///< of the layout that follows a load
};

}  // namespace kavrino
