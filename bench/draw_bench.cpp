// Speed of the drawing under the machine's OpenGL (under Xvfb: Mesa llvmpipe): frames per
// second for a laid-out network of 10,000 vertices and 20,000 edges in a 1280 x 1024 view
// that pans by a pixel each frame, with and without labels, zoomed in, a frame after a change
// of the selection, the check each frame makes whether its arrays must be built again, and
// 4096 x 4096 BMP, PNG and JPEG exports of it. Needs a display; without an
// off-screen OpenGL context it stops with an error and exit status 1:
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/release/bench/bench_draw
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "files/picture_export.h"
#include "files/picture_hooks.h"
#include "files/type_icons.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/draw_context.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/frame_inputs.h"
#include "view/framebuffer.h"
#include "view/glx_offscreen.h"
#include "view/picture_render.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

// The shared state every benchmark of this program works in.
TSessionStateScope benchState;

constexpr std::int32_t kVertices = 10000;
constexpr std::int32_t kEdges = 20000;
constexpr std::int32_t kGrid = 100;  // kGrid x kGrid cells, one vertex each
constexpr std::int32_t kWidth = 1280, kHeight = 1024;
constexpr std::int32_t kInteraction = 6;

void FillDictionaries() {
  TDictionaries& d = Dictionaries();
  const char* names[] = {"Protein", "Gene", "Small molecule", "Disease"};
  for (int i = 0; i < 4; ++i)
    d.EntityIds.Add(std::to_string(i + 1)), d.EntityNames.Add(names[i], i + 1);
  d.InteractionEntityId = kInteraction;
}

// As a layout leaves a network: vertices on a jittered grid, each edge joining vertices at
// most three cells apart; every fourth vertex an interaction, the others named objects of
// four types.
void BuildNetwork(TWorkSpace& ws) {
  ws.NewGraph();
  TGraph& g = *ws.Graph;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  for (std::int32_t i = 0; i < kVertices; ++i) {
    const TVertex v = g.AddVertex();
    v->Prop = new TVertexProperty;
    v->Prop->X = i % kGrid + jitter(random);
    v->Prop->Y = i / kGrid + jitter(random);
    v->Prop->ComponentType = i % 4 == 3 ? kInteraction : 1 + i % 3;
    v->Prop->Name = Text(std::string_view("GENE" + std::to_string(i)));
  }
  std::uniform_int_distribution<std::int32_t> pick(0, kVertices - 1), step(-3, 3);
  g.ReserveEdges(kEdges);
  while (g.EdgeCount() < kEdges) {
    const std::int32_t a = pick(random);
    const std::int32_t col = a % kGrid + step(random), row = a / kGrid + step(random);
    if (col < 0 || col >= kGrid || row < 0 || row >= kGrid) continue;
    const std::int32_t b = row * kGrid + col;
    if (a == b || g.EdgeBetween(g.GetVertex(a), g.GetVertex(b))) continue;
    const TEdge e = g.AddEdgeByIndex(a, b);
    e->Prop = new TEdgeProperty;
    e->Prop->Color = {0.6f, 0.6f, 0.6f};
    e->Prop->Direction = std::int8_t(g.EdgeCount() % 3 == 0);
  }
  ws.ResetBookkeeping();
  ws.ResetSelection();
}

// The process-wide state the drawing reads, set up once.
struct TBenchScene {
  TWorkSpace ws;
  TBenchScene() {
    FillDictionaries();
    Settings().ImagePath = std::string(KAVRINO_SOURCE_DIR) + "/data/Pic";
    LoadTypeIcons();
    BuildFontTexture(GLFont());
    BuildNetwork(ws);
    SetCurrentWorkSpace(&ws);
    SetViewSize(kWidth, kHeight);
    UpdateViewBounds(ws.Graph.get());
  }
};

TBenchScene& Scene() {
  static TBenchScene scene;
  return scene;
}

// Set when a benchmark could not draw, so that the run ends with a failure.
bool Failed = false;

std::unique_ptr<TGlxOffscreen> OffscreenContext(benchmark::State& state) {
  std::string error;
  auto context = TGlxOffscreen::Create(error);
  if (!context) {
    state.SkipWithError(("no off-screen OpenGL: " + error).c_str());
    Failed = true;
  }
  return context;
}

// What changes between two frames.
enum TChange {
  kPan,     // the view moves by a pixel: each frame places the geometry anew but builds nothing
  kSelect,  // a click selects or unselects a vertex: the arrays are built again each frame
};

// Frames as a user sees them, with labels (range 0) or without, at a zoom (range 1, the view
// centred on the network), for a change (range 2). The first frames (shader compilation, the
// build of the arrays) are drawn before the timing starts.
void BM_Frame(benchmark::State& state) {
  TBenchScene& scene = Scene();
  const auto context = OffscreenContext(state);
  if (!context) return;
  ShowNames() = state.range(0) != 0;
  const auto zoom = double(state.range(1));
  const auto change = TChange(state.range(2));
  SetZoom(zoom);
  TDrawContext dc;
  InitGLScene(dc);
  {
    const TFramebuffer fb(kWidth, kHeight);
    const TVertex v = scene.ws.Graph->GetVertex(0);
    const auto frame = [&](std::int64_t k) {
      if (change == kPan) {
        scene.ws.OffsetX = float(k % 2);
      } else if (v->Prop->Selected) {
        scene.ws.UnselectVertex(v);
      } else {
        scene.ws.SelectVertex(v);
      }
      DrawGraph(scene.ws, dc, CentredScene(kWidth, kHeight));
      glFinish();
    };
    for (int k = 0; k < 3; ++k)
      frame(k);
    std::int64_t k = 0;
    for (auto _ : state)
      frame(k++);
    scene.ws.OffsetX = 0;
    if (v->Prop->Selected) scene.ws.UnselectVertex(v);
  }
  FreeGLScene(dc);
  SetZoom(1);
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::string(ShowNames() ? "labels" : "no labels") + ", zoom " +
                 std::to_string(state.range(1)) + (change == kPan ? ", pan" : ", select"));
}
BENCHMARK(BM_Frame)
    ->ArgNames({"labels", "zoom", "select"})
    ->Args({0, 1, kPan})
    ->Args({1, 1, kPan})
    ->Args({1, 1, kSelect})
    ->Args({1, 4, kPan})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

// What a frame pays to learn that nothing it builds from changed, on the whole network.
void BM_ChangeCheck(benchmark::State& state) {
  TBenchScene& scene = Scene();
  ShowNames() = true;
  const TDrawContext dc;
  TFrameInputs inputs;
  inputs.Changed(scene.ws, dc);
  for (auto _ : state)
    benchmark::DoNotOptimize(inputs.Changed(scene.ws, dc));
  state.SetLabel(std::to_string(scene.ws.Graph->VertexCount()) + " vertices, " +
                 std::to_string(scene.ws.Graph->EdgeCount()) + " edges");
}
BENCHMARK(BM_ChangeCheck)->Unit(benchmark::kMicrosecond);

// The 4096 x 4096 picture as BMP, PNG and JPEG: the drawing and reading of the tiles, and
// each format's encoding.
void BM_Export4096(benchmark::State& state) {
  struct Kind {
    const char* Name;
    void (*Save)(TWorkSpace*, const char*);
  };
  constexpr Kind kKinds[] = {{"bmp", SaveBmp}, {"png", SavePng}, {"jpg", SaveJpg}};
  const Kind& kind = kKinds[state.range(0)];
  TBenchScene& scene = Scene();
  PictureHooks.Render = RenderPicture;
  ShowNames() = true;
  // 39 pixels a grid cell, and the box of the fit set so that the picture, labels below
  // included, is 4096 pixels square.
  TWorkSpace& ws = scene.ws;
  const double minX = ws.MinX, minY = ws.MinY, maxX = ws.MaxX, maxY = ws.MaxY;
  const double scaleX = ws.ScaleX, scaleY = ws.ScaleY;
  ws.ScaleX = ws.ScaleY = 39;
  ws.MinX = ws.MinY = 0;
  ws.MaxX = (4096 - 48) / 39.0;
  ws.MaxY = (4096 - 48 - 2 - FontLineHeight()) / 39.0;
  const std::string name = (std::filesystem::temp_directory_path() /
                            ("kavrino-bench-" + std::to_string(::getpid()) + "." + kind.Name))
                               .string();
  for (auto _ : state) {
    try {
      kind.Save(&ws, name.c_str());
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      Failed = true;
      break;
    }
  }
  state.SetLabel(std::string(kind.Name) + " " + std::to_string(PictureBoxOf(ws).Width) + " x " +
                 std::to_string(PictureBoxOf(ws).Height));
  std::remove(name.c_str());
  ws.MinX = minX, ws.MinY = minY, ws.MaxX = maxX, ws.MaxY = maxY;
  ws.ScaleX = scaleX, ws.ScaleY = scaleY;
}
BENCHMARK(BM_Export4096)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace kavrino

// Fails loudly: without an off-screen context there is nothing to measure. The context made
// here also keeps a connection to the X server through the run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::string error;
  const auto context = kavrino::TGlxOffscreen::Create(error);
  if (!context) {
    std::fprintf(stderr, "bench_draw: no off-screen OpenGL context: %s\n", error.c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return kavrino::Failed ? 1 : 0;
}
