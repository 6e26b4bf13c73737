// The side tree of a network of 20,000 vertices and 40,000 edges: filling tab "All" and
// mirroring a selection of 5,000 vertices into it, each time until the native view has taken
// the update (events handled until none is left). Built once per backend; the GTK and Qt
// programs need a display (xvfb-run).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/side_tree_view.h"
#include "bench/random_network.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/tree_view.h"

namespace kavrino {
namespace {

// The shared state every benchmark of this program works in.
TSessionStateScope benchState;

constexpr std::int32_t kVertices = 20000;
constexpr std::int32_t kEdges = 40000;
constexpr std::int32_t kSelected = 5000;
constexpr std::int32_t kTypes = 5;

// Every fourth vertex an interaction of one of three types, the others objects of five types.
void BuildNetwork(TWorkSpace& ws) {
  TDictionaries& d = Dictionaries();
  for (std::int32_t t = 1; t <= kTypes; ++t) {
    d.EntityIds.Add(std::to_string(t));
    d.EntityNames.Add("Type " + std::to_string(t), t);
  }
  for (std::int32_t t = 1; t <= 3; ++t) {
    d.InteractionTypeIds.Add(std::to_string(t));
    d.InteractionTypeNames.Add("Interaction " + std::to_string(t), t);
  }
  ws.Graph = BuildGraph(kVertices, RandomSimpleEdges(kVertices, kEdges, 17));
  for (std::int32_t i = 0; i < kVertices; ++i) {
    TVertexProperty* p = new TVertexProperty;
    p->Name = Text("Object " + std::to_string((i * 7919) % kVertices));
    p->ComponentType = i % 4 == 0 ? d.InteractionEntityId : 1 + i % kTypes;
    p->InteractionType = i % 4 == 0 ? 1 + i % 3 : -1;
    ws.Graph->GetVertex(i)->Prop = p;
  }
  ws.ResetBookkeeping();
  ws.ResetSelection();
}

// A window on screen holding the tree, and the network of the benchmark.
struct Shown {
  Shown() : form(std::make_unique<ui::TForm>(nullptr)) {
    form->SetCaption("bench");
    form->SetBounds(20, 20, 300, 600);
    tree = ui::New<ui::TTreeView>(form.get(), "VTreeView");
    tree->SetAlign(ui::TAlign::Client);
    tree->SetMultiSelect(true);
    tree->SetParent(form.get());
    side = std::make_unique<TSideTreeView>(*tree);
    tree->OnExpanding = [this](ui::TComponent&, ui::TTreeNode& node) { side->Expand(node); };
    form->Show();
    BuildNetwork(ws);
    ui::Application().ProcessMessages();
  }
  ~Shown() {
    side.reset();
    form.reset();
    for (std::int32_t i = 0; i < ws.Graph->TotalVertexCount(); ++i)
      delete ws.Graph->GetVertex(i)->Prop;
    ws.Graph.reset();
  }
  std::unique_ptr<ui::TForm> form;
  ui::TTreeView* tree;
  std::unique_ptr<TSideTreeView> side;
  TWorkSpace ws;
};

// Builds tab "All" and shows it: one node per vertex plus the groups.
void BM_SideTreeFillAll(benchmark::State& state) {
  Shown window;
  for (auto _ : state) {
    window.side->Show(BuildTreeAll(window.ws), &window.ws);
    window.side->SyncSelection(window.ws);
    ui::Application().ProcessMessages();
  }
}
BENCHMARK(BM_SideTreeFillAll)->Unit(benchmark::kMillisecond);

// Moves a selection of 5,000 scattered vertices by one vertex and mirrors it into the tree.
void BM_SideTreeSelectionSync(benchmark::State& state) {
  Shown window;
  window.side->Show(BuildTreeAll(window.ws), &window.ws);
  ui::Application().ProcessMessages();
  int round = 0;
  for (auto _ : state) {
    const int offset = round++ % 2;
    window.ws.ClearSelection();
    for (std::int32_t i = 0; i < kSelected; ++i)
      window.ws.SelectVertex(window.ws.Graph->GetVertex(i * (kVertices / kSelected) + offset));
    window.side->SyncSelection(window.ws);
    ui::Application().ProcessMessages();
  }
}
BENCHMARK(BM_SideTreeSelectionSync)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrino
