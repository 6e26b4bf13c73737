// Writes an example network of data/examples from the demo knowledge base, found, loaded,
// laid out and saved by the program's own query, loading, layout and file code: the
// neighbourhood of the proteins named by a list of synonyms, or of every protein without one.
// make-examples.sh serves the base and runs this.
//
//   make_example_network <output.zel> [synonym,synonym,...]
// with KAVRINO_DB_HOST, KAVRINO_DB_PORT, KAVRINO_DB_USER and KAVRINO_DB_PASSWORD set.

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_units.h"
#include "files/graph_formats.h"
#include "files/save_options.h"
#include "kb/knowledge_source.h"
#include "kb/mysql_data_module.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace {

using namespace kavrino;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<std::int32_t> Ids(const TStringList& names) {
  std::vector<std::int32_t> ids;
  for (const auto& item : names.Items())
    ids.push_back(std::int32_t(item.Object));
  return ids;
}

// Start objects: the proteins the comma-separated synonyms name ("%" names every one), with
// the objects one interaction away.
TNetworkQuery ExampleQuery(const std::string& synonyms) {
  const std::atomic<bool> never{false};
  TNetworkQuery q;
  std::istringstream list(synonyms);
  for (std::string synonym; std::getline(list, synonym, ',');)
    for (const TComponentMatch& m :
         MySQL().FindComponentsBySynonym(synonym, false, 1, 10000, never))
      q.Components.push_back({m.ComponentId, m.ComponentType, 1});
  q.TypeFilter = Ids(Dictionaries().EntityNames);
  q.InteractionTypeFilter = Ids(Dictionaries().InteractionTypeNames);
  q.DatabaseFilter = Ids(Dictionaries().InteractionDatabases);
  return q;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: make_example_network <output.zel> [synonym,synonym,...]\n";
    return 2;
  }
  const TSessionStateScope state;
  const TKnowledgeAccess knowledge;
  InitializeUnits();
  Settings().StandAlong = false;
  MySQL().Params = {Env("KAVRINO_DB_HOST"), Env("KAVRINO_DB_PORT"), Env("KAVRINO_DB_USER"),
                    Env("KAVRINO_DB_PASSWORD"), "kavrino_demo"};
  int status = 1;
  if (Connect()) {
    TWorkSpace ws;
    std::atomic<bool> loading{false};
    const TQueryOutcome query =
        RunNetworkQuery(ExampleQuery(argc == 3 ? argv[2] : "%"), KbContext());
    const TLoadOutcome outcome = RunLoadQuery(ws, query, loading, KbContext());
    if (outcome.Status == TLoadStatus::Loaded) {
      SaveOptions() = {true, true};
      SaveZelXml(&ws, argv[1]);
      std::cout << argv[1] << ": " << ws.Graph->VertexCount() << " vertices, "
                << ws.Graph->EdgeCount() << " edges\n";
      status = 0;
    } else {
      std::cerr << "make_example_network: the query found nothing: " << outcome.Message << '\n';
    }
  } else {
    std::cerr << "make_example_network: can not connect to the demo knowledge base\n";
  }
  FinalizeUnits();
  return status;
}
