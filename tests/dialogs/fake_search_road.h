#pragma once

// A stand-in knowledge source for the searches: answers by the test's functions and records
// what it was asked. The synonym search runs on a worker; read the record after it ended.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kb/knowledge_source.h"
#include "model/common_variables.h"

namespace kavrino {

class TFakeSearchRoad final : public TKnowledgeSource {
 public:
  struct TSearch {
    std::string Mask;
    bool AnyType = false;
    std::int32_t Type = 0;
    std::int32_t Limit = 0;
  };

  /// The hits of a synonym search; throw to fail it.
  std::function<std::vector<TComponentMatch>()> Components = [] {
    return std::vector<TComponentMatch>{};
  };
  std::function<std::vector<TOrganismMatch>()> Organisms = [] {
    return std::vector<TOrganismMatch>{};
  };
  bool Connected = true;
  std::vector<TSearch> Searches;
  std::vector<std::string> OrganismMasks;

  bool CheckConnection() override { return Connected; }
  bool OpenConnection() override { return Connected; }
  bool ReadInitInfo() override { return true; }
  TQueryOutcome RunNetworkQuery(const TNetworkQuery&, const TKbContext&) override { return {}; }
  TQueryOutcome RunPathQuery(const TPathQuery&, const TKbContext&) override { return {}; }
  TLoadStatus LoadResult(const TQueryOutcome&, TGraph&, const TKbContext&) override {
    return TLoadStatus::NothingFound;
  }
  TLoadStatus MergeResult(const TQueryOutcome&, TGraph&, TExpandMerge&,
                          const TKbContext&) override {
    return TLoadStatus::NothingFound;
  }
  std::vector<TComponentMatch> FindComponentsBySynonym(std::string_view mask, bool anyType,
                                                       std::int32_t type, std::int32_t limit,
                                                       const std::atomic<bool>&) override {
    Searches.push_back({std::string(mask), anyType, type, limit});
    return Components();
  }
  std::vector<TOrganismMatch> FindOrganismsBySynonym(std::string_view mask) override {
    OrganismMasks.emplace_back(mask);
    return Organisms();
  }
};

/// Installs a fake road as the web-service road and makes it the active one; returns it.
inline TFakeSearchRoad& InstallFakeSearchRoad() {
  auto road = std::make_unique<TFakeSearchRoad>();
  TFakeSearchRoad& installed = *road;
  SetWebServiceSource(std::move(road));
  Settings().StandAlong = false;
  Settings().UseWebservice = true;
  return installed;
}

/// n hits P0, P1, ...: proteins (type 1) with ids from 100, the even ones human.
inline std::vector<TComponentMatch> ProteinHits(int n) {
  std::vector<TComponentMatch> hits;
  for (int i = 0; i < n; ++i) {
    const bool human = i % 2 == 0;
    hits.push_back({100 + i,
                    1,
                    "P" + std::to_string(i),
                    "Protein",
                    human ? 501 : -1,
                    human ? "Homo sapiens" : "",
                    {"P" + std::to_string(i)}});
  }
  return hits;
}

}  // namespace kavrino
