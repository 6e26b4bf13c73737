#pragma once

#include <atomic>
#include <cstdint>

#include "model/cancel_flags.h"

namespace kavrino {

/// The layout a step runs and how, as the settings chose them when the step was prepared.
struct TLayoutChoice {
  std::int32_t Index = 0;  ///< into GraphLayouts; no layout there, no layout run
  bool GPU = false;
  std::uint16_t CPUCount = 1;  ///< layout worker threads
  /// The session's layout cancel flag, set by Cancel while the layout runs.
  const std::atomic<bool>* Cancelled = &NeverCancelled;
};

}  // namespace kavrino
