// Opening and saving a native network file of 100,000 vertices and 200,000 edges, plain and
// gzip, beside a bare expat parse of the same file (the limit for opening).
// Run: build/release/bench/bench_files [--gml-out=<file>]
//   --gml-out also writes the network as GML, for bench/networkx_read_gml.py to time networkx.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "files/graph_formats.h"
#include "files/save_options.h"
#include "model/common_variables.h"
#include "model/string_list.h"
#include "model/workspace.h"

namespace kavrino {
namespace {

// The shared state every benchmark of this program works in.
TSessionStateScope benchState;

constexpr int kObjects = 60000;
constexpr int kInteractions = 40000;
constexpr int kEdgesPerInteraction = 5;

struct Files {
  std::string Folder, Plain, Gzip;
};

Files& BenchFiles() {
  static Files files;
  return files;
}

std::string Numbered(const char* prefix, int k, const char* suffix = "") {
  std::string text = prefix;
  text += std::to_string(k);
  text += suffix;
  return text;
}

// Objects with a name, a synonym, a link and an organism; interactions with a sentence, each
// joined to five objects.
void BuildNetwork(TWorkSpace& ws) {
  TDictionaries& d = Dictionaries();
  d.EntityIds.Add("1"), d.EntityNames.Add("Protein", 1);
  d.InteractionTypeIds.Add("1"), d.InteractionTypeNames.Add("binding", 1);
  d.DatabaseIds.Add("1"), d.DatabaseNames.Add("UniProt", 1), d.DatabaseLinks.Add("http://u/%s");
  ws.NewGraph();
  TGraph& g = *ws.Graph;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> position(-5000, 5000);
  for (int k = 0; k < kObjects + kInteractions; ++k) {
    auto* p = new TVertexProperty;
    g.AddVertex()->Prop = p;
    p->ComponentId = k;
    p->X = position(random);
    p->Y = position(random);
    if (k < kObjects) {
      p->ComponentType = 1;
      p->InteractionType = -1;
      p->Name = Text(Numbered("Protein ", k));
      p->Synonyms->Add(Numbered("P", k));
      p->Links.IsLoaded = true;
      p->Links.Items.push_back({Text(Numbered("Q", k)), 1});
      p->Species.push_back({9606, Text("Homo sapiens")});
    } else {
      p->ComponentType = d.InteractionEntityId;
      p->InteractionType = 1;
      p->Sentences.IsLoaded = true;
      p->Sentences.Texts->Add(Numbered("A binds B in cells of type ", k, "."));
      p->Sentences.PubMedIds->Add(std::to_string(1000000 + k));
    }
  }
  g.ReserveEdges(kInteractions * kEdgesPerInteraction);
  std::uniform_int_distribution<int> object(0, kObjects - 1);
  for (int k = kObjects; k < kObjects + kInteractions; ++k) {
    // Five different objects, so that the network is a simple graph for networkx too.
    const int first = object(random);
    for (int e = 0; e < kEdgesPerInteraction; ++e) {
      const TEdge edge = g.AddEdgeByIndex(k, (first + e * 7919) % kObjects);
      edge->Prop = new TEdgeProperty;
      edge->Prop->Color = {1, 1, 1};
      edge->Prop->Direction = std::int8_t(e % 2);
      edge->Directed = e % 2 != 0;
      edge->Prop->Role = e % 2 ? "product" : "substrate";
      edge->Prop->SelectWidth = 2;
      edge->Prop->SelectStyle = 0xFFFF;
    }
  }
  SaveOptions() = {true, true};
}

void BM_Save(benchmark::State& state, bool gzip) {
  TWorkSpace ws;
  BuildNetwork(ws);
  const std::string name = BenchFiles().Folder + (gzip ? "/save.zelz" : "/save.zel");
  for (auto _ : state)
    (gzip ? SaveZelXmlCompressed : SaveZelXml)(&ws, name.c_str());
  state.counters["MB"] = double(std::filesystem::file_size(name)) / 1e6;
  ws.FreeGraph();
}

void BM_Open(benchmark::State& state, bool gzip) {
  const std::string& name = gzip ? BenchFiles().Gzip : BenchFiles().Plain;
  for (auto _ : state) {
    TWorkSpace ws;
    if (!(gzip ? OpenZelXmlCompressed : OpenZelXml)(&ws, name.c_str()))
      state.SkipWithError("the file did not open");
    state.PauseTiming();  // freeing the network is not part of opening
    ws.FreeGraph();
    state.ResumeTiming();
  }
}

void OnStart(void* count, const char*, const char**) {
  ++*static_cast<long*>(count);
}

// Expat over the same bytes with a handler that only counts elements; the gzip variant reads
// them through zlib as the compressed open does.
void BM_BareExpat(benchmark::State& state, bool gzip) {
  const std::string& name = gzip ? BenchFiles().Gzip : BenchFiles().Plain;
  for (auto _ : state) {
    long elements = 0;
    XML_Parser parser = XML_ParserCreate("ISO-8859-1");
    XML_SetUserData(parser, &elements);
    XML_SetStartElementHandler(parser, OnStart);
    gzFile file = gzopen(name.c_str(), "rb");
    gzbuffer(file, 1 << 17);
    for (;;) {
      void* block = XML_GetBuffer(parser, 1 << 16);
      const int got = gzread(file, block, 1 << 16);
      if (XML_ParseBuffer(parser, got, got <= 0) != XML_STATUS_OK || got <= 0) break;
    }
    gzclose(file);
    XML_ParserFree(parser);
    benchmark::DoNotOptimize(elements);
  }
}

// One vertex whose name (an attribute) or synonym (a text) is state.range(0) MiB long: the
// time should grow with the length, not with its square.
void BM_OpenLongValue(benchmark::State& state, bool attribute) {
  const std::string value(std::size_t(state.range(0)) << 20, 'n');
  const std::string name = BenchFiles().Folder + "/long.zel";
  {
    std::ofstream file(name, std::ios::binary);
    file << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<network version=\"2\"><vertices>"
            "<vertex id=\"0\" componentid=\"1\" componenttype=\"1\" name=\""
         << (attribute ? value : "long") << "\"><synonyms><synonym>"
         << (attribute ? "short" : value)
         << "</synonym></synonyms></vertex></vertices></network>\n";
  }
  for (auto _ : state) {
    TWorkSpace ws;
    if (!OpenZelXml(&ws, name.c_str())) state.SkipWithError("the file did not open");
    state.PauseTiming();
    ws.FreeGraph();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(value.size()));
}

BENCHMARK_CAPTURE(BM_Save, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, gzip, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareExpat, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareExpat, gzip, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, gzip, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLongValue, attribute, true)
    ->Arg(8)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLongValue, text, false)
    ->Arg(8)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrino

int main(int argc, char** argv) {
  using namespace kavrino;
  std::string gmlOut;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gml-out=", 10) == 0) {
      gmlOut = argv[i] + 10;
      std::copy(argv + i + 1, argv + argc, argv + i);
      --argc, --i;
    }
  }
  benchmark::Initialize(&argc, argv);
  Files& files = BenchFiles();
  files.Folder =
      (std::filesystem::temp_directory_path() / ("kavrino-bench-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(files.Folder);
  files.Plain = files.Folder + "/network.zel";
  files.Gzip = files.Folder + "/network.zelz";
  {
    TWorkSpace ws;
    BuildNetwork(ws);
    SaveZelXml(&ws, files.Plain.c_str());
    SaveZelXmlCompressed(&ws, files.Gzip.c_str());
    if (!gmlOut.empty()) SaveGml(&ws, gmlOut.c_str());
    ws.FreeGraph();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(files.Folder);
}
