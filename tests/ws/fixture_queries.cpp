/*
 * Builds a fixed table of network queries, each paired with the set of rows it must give, and
 * looks entries up by name. Build starts each query from Query, which sets the usual filters, and
 * then narrows a filter where the case needs it. FixtureQueries builds the table once, on first
 * use, and FixtureQuery searches that same table, so the references they return stay valid for the
 * length of a test.
 */
#include "fixture_queries.h"

#include <stdexcept>

namespace kavrino::ws_test {

namespace {

TNetworkQuery Query(std::vector<TQueryObject> objects) {
  TNetworkQuery q;
  q.Components = std::move(objects);
  q.TypeFilter = {1, 2};
  q.DatabaseFilter = {1, 2};
  q.InteractionTypeFilter = {1, 2};
  return q;
}

TResultRow P(int n, std::int32_t step) {
  return {100 + n, 1, step};
}
TResultRow G1(std::int32_t step) {
  return {201, 2, step};
}
// Interaction rows carry step 10 whatever the depth of the query.
TResultRow I(int n) {
  return {1000 + n, 9, 10};
}

std::vector<TFixtureQuery> Build() {
  std::vector<TFixtureQuery> all;
  all.push_back({"depth 1", Query({{101, 1, 1}}), {P(1, 0), P(2, 1), P(4, 1), I(1), I(4), I(5)}});
  all.push_back({"depth 0", Query({{101, 1, 0}}), {P(1, 0)}});
  TNetworkQuery oneDatabase = Query({{101, 1, 1}});
  oneDatabase.DatabaseFilter = {1};
  all.push_back({"one database", oneDatabase, {P(1, 0), P(2, 1), I(1)}});
  all.push_back({"depth 2",
                 Query({{102, 1, 2}}),
                 {P(2, 0), P(1, 1), P(3, 1), P(4, 1), G1(2), I(1), I(2), I(3), I(4), I(5), I(6)}});
  // Only interactions in which the start P2 takes part remain: I3 joins P3 to P4 and I6 joins P4
  // to G1, so both go, while G1 itself keeps its row.
  TNetworkQuery direct = Query({{102, 1, 2}});
  direct.OnlyDirect = true;
  all.push_back(
      {"direct only", direct, {P(2, 0), P(1, 1), P(3, 1), P(4, 1), G1(2), I(1), I(2), I(4), I(5)}});
  TNetworkQuery species = Query({{101, 1, 2}});
  species.SpeciesFilter = {501};
  all.push_back(
      {"species", species, {P(1, 0), P(2, 1), P(4, 1), P(3, 2), I(1), I(2), I(3), I(4), I(5)}});
  TNetworkQuery interactionType = Query({{103, 1, 1}});
  interactionType.InteractionTypeFilter = {2};
  all.push_back({"interaction type", interactionType, {P(3, 0), P(4, 1), I(3)}});
  TNetworkQuery byId = Query({});
  byId.ComponentsByDatabaseId = {{1, "Q'1;x\\", 1}};
  all.push_back(
      {"identifier in its database", byId, {P(3, 0), P(2, 1), P(4, 1), I(2), I(3), I(5)}});
  // The identifier belongs to P3 in database 1, so the same text looked up in database 2 gives no
  // rows.
  TNetworkQuery nothing = Query({});
  nothing.ComponentsByDatabaseId = {{2, "Q'1;x\\", 0}};
  all.push_back({"nothing found", nothing, {}});
  // Objects given with depth -1 come back with step -1. I1 is absent because it joins only P1 and
  // P2, both at -1, while I4 also has P4.
  all.push_back({"add objects",
                 Query({{201, 2, 1}, {101, 1, -1}, {102, 1, -1}}),
                 {G1(0), P(4, 1), P(1, -1), P(2, -1), I(4), I(5), I(6)}});
  // I4 is left out because its participant P2 is not among the rows.
  all.push_back(
      {"expand from P1", Query({{201, 2, 1}, {101, 1, -1}}), {G1(0), P(4, 1), P(1, -1), I(6)}});
  all.push_back(
      {"participant outside", Query({{101, 1, 0}, {102, 1, -1}}), {P(1, 0), P(2, -1), I(1)}});
  return all;
}

}  // namespace

const std::vector<TFixtureQuery>& FixtureQueries() {
  static const std::vector<TFixtureQuery> all = Build();
  return all;
}

const TFixtureQuery& FixtureQuery(const std::string& name) {
  for (const TFixtureQuery& q : FixtureQueries())
    if (q.Name == name) return q;
  throw std::out_of_range("no fixture query " + name);
}

}  // namespace kavrino::ws_test
