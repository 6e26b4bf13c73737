#pragma once

#include <atomic>
#include <cstdint>

#include "model/cancel_flags.h"

namespace kavrino {

/// The layout a step runs and how, and the view it is fitted into, as the session had them
/// when the step was prepared.
struct TLayoutChoice {
  std::int32_t Index = 0;  ///< into GraphLayouts; no layout there, no layout run
  bool GPU = false;
  std::uint16_t CPUCount = 1;  ///< layout worker threads
  /// The session's layout cancel flag, set by Cancel while the layout runs.
  const std::atomic<bool>* Cancelled = &NeverCancelled;
  /// The usable drawing area that a fit after the layout fills.
  std::int32_t ViewWidth = 640, ViewHeight = 480;
};

}  // namespace kavrino
