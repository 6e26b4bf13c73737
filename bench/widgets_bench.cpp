// Filling a string grid and a tree view and syncing a tree's selection, each time until the
// native view has taken the update (events handled until none is left). Built once per
// backend; the GTK and Qt programs need a display (xvfb-run).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/string_grid.h"
#include "ui/tree_view.h"

namespace kavrino::ui {
namespace {

constexpr int kGridRows = 10000;
constexpr int kTreeNodes = 20000;
constexpr int kSelected = 5000;

std::vector<std::string> Texts(int count, const std::string& prefix) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i)
    texts.push_back(prefix + std::to_string(i));
  return texts;
}

// A window on screen holding one control that fills it.
template <class T>
struct Shown {
  Shown() : form(std::make_unique<TForm>(nullptr)) {
    form->SetCaption("bench");
    form->SetBounds(20, 20, 400, 500);
    control = New<T>(form.get(), "Control");
    control->SetAlign(TAlign::Client);
    control->SetParent(form.get());
    form->Show();
    Application().ProcessMessages();
  }
  std::unique_ptr<TForm> form;
  T* control;
};

// Refills 10,000 rows of three columns with new texts.
void BM_GridFill(benchmark::State& state) {
  Shown<TStringGrid> window;
  TStringGrid& grid = *window.control;
  grid.SetColCount(3);
  std::vector<std::string> texts[2] = {Texts(kGridRows, "Object "), Texts(kGridRows, "Gene ")};
  int round = 0;
  for (auto _ : state) {
    const std::vector<std::string>& t = texts[round++ % 2];
    grid.SetRowCount(1);
    grid.SetRowCount(kGridRows + 1);
    for (int r = 0; r < kGridRows; ++r) {
      grid.SetCells(0, r + 1, t[std::size_t(r)]);
      grid.SetCells(1, r + 1, "Protein");
      grid.SetCells(2, r + 1, "9606");
    }
    Application().ProcessMessages();
  }
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

void Fill(TTreeView& tree, const std::vector<std::string>& texts) {
  tree.Clear();
  for (const std::string& text : texts)
    tree.AddChild(nullptr, text)->HasChildren = true;
}

// Clears and refills a tree of 20,000 lazily filled nodes.
void BM_TreeFill(benchmark::State& state) {
  Shown<TTreeView> window;
  std::vector<std::string> texts = Texts(kTreeNodes, "Vertex ");
  for (auto _ : state) {
    Fill(*window.control, texts);
    Application().ProcessMessages();
  }
}
BENCHMARK(BM_TreeFill)->Unit(benchmark::kMillisecond);

// Moves a selection of 5,000 scattered nodes of 20,000 by one node: 5,000 nodes are
// unselected and 5,000 others selected.
void BM_TreeSelectionSync(benchmark::State& state) {
  Shown<TTreeView> window;
  TTreeView& tree = *window.control;
  tree.SetMultiSelect(true);
  Fill(tree, Texts(kTreeNodes, "Vertex "));
  Application().ProcessMessages();
  int round = 0;
  for (auto _ : state) {
    int offset = round++ % 2;
    tree.ClearSelection();
    for (int i = 0; i < kSelected; ++i)
      tree.Select(tree.Items(i * (kTreeNodes / kSelected) + offset));
    Application().ProcessMessages();
  }
}
BENCHMARK(BM_TreeSelectionSync)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrino::ui
