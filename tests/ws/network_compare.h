#pragma once

#include <gtest/gtest.h>

#include "model/graph.h"

namespace kavrino::ws_test {

/// Whether a and b hold the same visible network: the same vertices by component id and
/// type, each with the same name, level, mark, interaction type and details (lists compared
/// whatever their order), and the same edges between the same vertices with the same
/// direction, style and weight. Positions and slot order do not count.
::testing::AssertionResult SameNetwork(const TGraph& a, const TGraph& b);

}  // namespace kavrino::ws_test
