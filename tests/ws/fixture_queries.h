#pragma once

// Network queries of the fixture knowledge base with the result rows the MySQL scripts give
// (tests/kb/network_query_db_test.cpp checks the same rows against the server).

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kb/network_query.h"

namespace kavrino::ws_test {

using TResultRow = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  ///< id, type, step
using TResultRows = std::set<TResultRow>;

struct TFixtureQuery {
  std::string Name;
  TNetworkQuery Query;
  TResultRows Rows;
};

/// Every canned query; the test service answers these and no others.
const std::vector<TFixtureQuery>& FixtureQueries();
/// The canned query of that name; throws std::out_of_range for another name.
const TFixtureQuery& FixtureQuery(const std::string& name);

}  // namespace kavrino::ws_test
