/*
 * Loads fixture plug-ins and checks the contract between them and the host: the record layouts,
 * the look-up of host functions, the registries that plug-ins fill, and what is logged and
 * answered when something fails. A plug-in's init registers save formats, open formats and
 * layouts, and the tests then run those entries as the program would, through the function
 * pointers in the registries. Registries, plug-in handles and the pending host error outlive a
 * single call, so the fixture clears the first two after each test. The last group covers the
 * search for plug-in files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/plugin_host.h"
#include "files/plugin_loader.h"
#include "files_test_support.h"
#include "kavrino_plugin.h"
#include "model/network_builder.h"
#include "model/program_folder.h"
#include "model/register.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

// The C header describes the records the host hands out; both must agree byte for byte.
static_assert(sizeof(::TVertexRec) == sizeof(TVertexRec));
// The name with leading colons is the C header's record, the plain one the host's. Equal sizes
// alone would not notice two fields of the same size changing places, so offsets are compared as
// well. Plug-ins reach the fields through the C layout, and a difference would make them read or
// write the wrong memory.
static_assert(offsetof(::TVertexRec, Prop) == offsetof(TVertexRec, Prop));
static_assert(offsetof(::TVertexRec, Mark) == offsetof(TVertexRec, Mark));
static_assert(sizeof(::TEdgeRec) == sizeof(TEdgeRec));
static_assert(offsetof(::TEdgeRec, Directed) == offsetof(TEdgeRec, Directed));
static_assert(offsetof(::TEdgeRec, Mark) == offsetof(TEdgeRec, Mark));
static_assert(sizeof(::TVertexProperty) == sizeof(TVertexProperty));
static_assert(offsetof(::TVertexProperty, Name) == offsetof(TVertexProperty, Name));
static_assert(offsetof(::TVertexProperty, InteractionType) ==
              offsetof(TVertexProperty, InteractionType));
static_assert(offsetof(::TVertexProperty, Sentences) == offsetof(TVertexProperty, Sentences));
static_assert(offsetof(::TVertexProperty, Marked) == offsetof(TVertexProperty, Marked));
static_assert(offsetof(::TVertexProperty, Links) == offsetof(TVertexProperty, Links));
static_assert(offsetof(::TVertexProperty, Species) == offsetof(TVertexProperty, Species));
static_assert(offsetof(::TVertexProperty, Connectivity) == offsetof(TVertexProperty, Connectivity));
static_assert(sizeof(::TEdgeProperty) == sizeof(TEdgeProperty));
static_assert(offsetof(::TEdgeProperty, Direction) == offsetof(TEdgeProperty, Direction));
static_assert(offsetof(::TEdgeProperty, SelectColor) == offsetof(TEdgeProperty, SelectColor));
static_assert(offsetof(::TEdgeProperty, SelectStyle) == offsetof(TEdgeProperty, SelectStyle));
static_assert(offsetof(::TEdgeProperty, Weight) == offsetof(TEdgeProperty, Weight));
static_assert(sizeof(::TGrLayout) == sizeof(TGrLayout));
static_assert(offsetof(::TGrLayout, Params) == offsetof(TGrLayout, Params));
static_assert(sizeof(::TLinkItem) == sizeof(TLinkItem));
static_assert(sizeof(::TSpeciesItem) == sizeof(TSpeciesItem));

class PluginTest : public FilesTest {
 protected:
  // The registry entries hold function pointers into the plug-ins, so they go first; unloading
  // before that would leave them pointing at unmapped code.
  ~PluginTest() override {
    FreeRegistries();
    UnloadPlugins();
  }
  // Relies on ProgramFolder ending in a slash.
  static std::string Plugins() { return ProgramFolder() + "plugins/"; }
};

TEST_F(PluginTest, LoadsThePluginsFolderAndLogsEveryFailure) {
  LoadPlugins(ProgramFolder());
  // The save, open and grid plug-ins. The two whose init is absent or fails leave no handle.
  EXPECT_EQ(PluginHandles.size(), 3u);
  const std::vector<std::string> lines = log.Lines();
  // A line that is not in the log gives the index one past the end, so a missing plug-in path
  // fails the comparison below instead of passing unnoticed.
  const auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  // The order among these four is left open, because a directory listing has no fixed order. What
  // is fixed is that the sub-folder comes after them.
  for (const char* name : {"save_format.so", "open_format.so", "no_init.so", "failing_init.so"})
    EXPECT_LT(at(Plugins() + name), at(Plugins() + "extra/grid_layout.so")) << name;
  // The path is logged before the attempt, so a failure stands on the line directly after the
  // plug-in it belongs to.
  EXPECT_EQ(at(Plugins() + "no_init.so") + 1,
            at("Failed loading \"init\" method from " + Plugins() + "no_init.so"));
  EXPECT_EQ(at(Plugins() + "failing_init.so") + 1,
            at("Failed loading " + Plugins() + "failing_init.so"));
  // Five paths and two failures; nothing else may be logged.
  EXPECT_EQ(lines.size(), 7u);

  std::vector<std::string> saves;
  for (const TGrFormat& f : GraphSaveFormats)
    saves.push_back(f.Name);
  // Registration follows the order of loading, which is not fixed within a folder.
  std::sort(saves.begin(), saves.end());
  // What a failing init registered stays registered.
  EXPECT_EQ(saves, (std::vector<std::string>{"Failing (.fail)", "Fixture text (.fxt)"}));
  ASSERT_EQ(GraphOpenFormats.size(), 1u);
  EXPECT_STREQ(GraphOpenFormats[0].Ext, "fxl");
  ASSERT_EQ(GraphLayouts.size(), 1u);
  EXPECT_STREQ(GraphLayouts[0].Name, "Fixture grid");
}

// The loader would wait for ever on a FIFO named like a plug-in: it is refused at once, the
// link to a plug-in loads.
TEST_F(PluginTest, APluginThatIsNotARegularFileIsRefusedAtOnce) {
  const std::string fifo = folder.File("fifo.so"), link = folder.File("link.so");
  MakeFifo(fifo);
  fs::create_symlink(Plugins() + "save_format.so", link);
  EXPECT_TRUE(ReturnsWithoutAWriter(fifo, [&] { LoadPlugin(fifo); }));
  EXPECT_EQ(log.Lines().back(), "Could not load plugin from " + fifo);
  EXPECT_TRUE(PluginHandles.empty());
  // The link is not a regular file itself, so the test for one has to look at the link's target.
  LoadPlugin(link);
  EXPECT_EQ(PluginHandles.size(), 1u);
}

// The result points into the registry and holds only while that is left unchanged. The extension
// must match exactly; without a match the answer is null.
const TGrFormat* SaveFormat(const char* ext) {
  for (const TGrFormat& f : GraphSaveFormats)
    if (std::string(f.Ext) == ext) return &f;
  return nullptr;
}

TEST_F(PluginTest, APluginSaveFormatReadsTheGraphThroughTheHost) {
  LoadPlugins(ProgramFolder());
  NetworkBuilder net(ws);
  const TVertex a = net.Object("alpha");
  const TVertex b = net.Object("");
  net.Link(a, b)->Prop->Role = "role";
  const TGrFormat* format = SaveFormat("fxt");
  ASSERT_NE(format, nullptr);
  const std::string name = folder.File("out.fxt");
  format->Run(&ws, name.c_str());
  // The first line counts two vertices and one edge. The name "alpha" is followed by its length 5;
  // the empty name leaves two blanks in a row and the length 0, which shows that an empty string
  // passes through the host as such.
  EXPECT_EQ(ReadFileBytes(name), "2 1\nv 0 alpha 5 1\nv 1  0 1\ne 0 1 0 role\n");
}

TEST_F(PluginTest, APluginOpenFormatBuildsAGraph) {
  LoadPlugins(ProgramFolder());
  ASSERT_EQ(GraphOpenFormats.size(), 1u);
  const std::string name = folder.File("in.fxl");
  WriteFileBytes(name, "v first 1.5 2\nv second -3 4\ne 0 1 1\n");
  ws.NewGraph();
  ASSERT_TRUE(GraphOpenFormats[0].Run(&ws, name.c_str()));
  ASSERT_EQ(ws.Graph->VertexCount(), 2);
  EXPECT_EQ(ws.Graph->GetVertex(1)->Prop->Name, "second");
  EXPECT_EQ(ws.Graph->GetVertex(0)->Prop->X, 1.5);
  // Neither this value nor the edge's width is in the text that was read, so both show what a new
  // vertex and a new edge hold when the file says nothing about them.
  EXPECT_EQ(ws.Graph->GetVertex(0)->Prop->InteractionType, -1);
  ASSERT_EQ(ws.Graph->EdgeCount(), 1);
  EXPECT_TRUE(ws.Graph->GetEdge(0)->Directed);
  EXPECT_EQ(ws.Graph->GetEdge(0)->Prop->Width, 2.0);

  // The edge names vertex 7 of a graph that has none. The plug-in must report failure through its
  // return value, and a second workspace keeps the graph read above out of it.
  WriteFileBytes(name, "e 0 7 0\n");
  TWorkSpace other;
  other.NewGraph();
  EXPECT_FALSE(GraphOpenFormats[0].Run(&other, name.c_str()));
  other.FreeGraph();
}

TEST_F(PluginTest, APluginLayoutMovesAllOrTheGivenVertices) {
  LoadPlugins(ProgramFolder());
  ASSERT_EQ(GraphLayouts.size(), 1u);
  NetworkBuilder net(ws);
  for (int k = 0; k < 4; ++k)
    net.Object("v", NetworkBuilder::kProtein, 0.5, 0.5);
  TGraph& g = *ws.Graph;
  TIntArray1D indices{1, 3};
  // Only vertices 1 and 3 may move, so vertex 0 keeps its 0.5. The new place follows from the
  // vertex's own index, not from its position in the list: vertex 1 comes first in the list and
  // still gets x = 10.
  GraphLayouts[0].Run(&g, indices.data(), 2, 0, 1);
  EXPECT_EQ(g.GetVertex(0)->Prop->X, 0.5);
  EXPECT_EQ(g.GetVertex(1)->Prop->X, 10);
  EXPECT_EQ(g.GetVertex(3)->Prop->Y, -3);
  // A null list with count 0 stands for the whole graph, which now also moves vertices 0 and 2.
  GraphLayouts[0].Run(&g, nullptr, 0, 0, 1);
  EXPECT_EQ(g.GetVertex(2)->Prop->X, 20);
  EXPECT_EQ(g.GetVertex(0)->Prop->X, 0);
}

TEST_F(PluginTest, TheLookUpKnowsTheHostFunctionsByTheirExactNames) {
  for (const char* name :
       {"RegisterGraphSaveFormat", "RegisterGraphOpenFormat", "RegisterGraphLayout",
        "GetVertexCount", "GetVertex", "GetIncidentCount", "GetGraph", "GetEdgeCount", "GetEdge",
        "AddVertex", "AddEdge", "SetVertexName"})
    EXPECT_NE(GetProcByName(name), nullptr) << name;
  // Case counts, and an unknown or null name gives null instead of an exception.
  EXPECT_EQ(GetProcByName("getvertex"), nullptr);
  EXPECT_EQ(GetProcByName("RegisterImageFormat"), nullptr);
  EXPECT_EQ(GetProcByName(nullptr), nullptr);
}

TEST_F(PluginTest, GetVertexReachesTheHiddenVerticesAfterTheVisibleOnes) {
  // Calls through the C header's types, as a plug-in does. The look-up returns an untyped pointer,
  // so the cast must name the function's true signature.
  const auto getVertex = reinterpret_cast<::TGetVertex>(GetProcByName("GetVertex"));
  const auto getGraph = reinterpret_cast<::TGetGraph>(GetProcByName("GetGraph"));
  NetworkBuilder net(ws);
  net.Object("a");
  const TVertex hidden = net.Object("b");
  auto* graph = getGraph(reinterpret_cast<::TWorkSpace*>(&ws));
  // Valid indices are 0 and 1; the host answers null on both sides of that range.
  EXPECT_EQ(getVertex(graph, 2), nullptr);
  EXPECT_EQ(getVertex(graph, -1), nullptr);
  // Hiding leaves one visible vertex at index 0, and the hidden one follows at 1. The range as a
  // whole stays the same, so 2 is still outside it.
  ws.Graph->HideVertex(hidden);
  EXPECT_EQ(reinterpret_cast<TVertex>(getVertex(graph, 1)), hidden);
  EXPECT_EQ(getVertex(graph, 2), nullptr);
}

// A plug-in's bad input makes the host function throw inside; the exception stays in the host,
// which logs it, answers the failure value and goes on.
TEST_F(PluginTest, BadInputFromAPluginFailsTheHostCallAndTheHostGoesOn) {
  // Lies beside the plugins folder, not in it, so that LoadPlugins in the other tests does not
  // pick it up.
  const std::string name = ProgramFolder() + "misbehaving/bad_calls.so";
  LoadPlugin(name);
  const std::string layoutFailure =
      "ERROR: Plugin host function RegisterGraphLayout failed: the layout lacks a name or Run";
  // The order is the path, the host function's error as it happens, the failed init, and last the
  // reason the loader takes from the host error.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{name, layoutFailure,
                                                   "Failed loading \"init\" method from " + name,
                                                   "RegisterGraphLayout: the layout lacks a name "
                                                   "or Run"}));
  EXPECT_TRUE(PluginHandles.empty());
  EXPECT_TRUE(GraphLayouts.empty());
  // What was registered during the failed init stays, and its Run is called below. The library's
  // code must therefore remain in memory although PluginHandles has no entry for it.
  ASSERT_EQ(GraphOpenFormats.size(), 1u);

  ws.NewGraph();
  EXPECT_EQ(GraphOpenFormats[0].Run(&ws, "any.bad"), 0);
  EXPECT_EQ(log.Lines().back(),
            "ERROR: Plugin host function AddEdge failed: the vertex is not in the graph");
  // Taking the error also clears it, so the second call returns an empty text and an old error can
  // not be blamed on a later call.
  EXPECT_EQ(TakeHostError(), "AddEdge: the vertex is not in the graph");
  EXPECT_EQ(TakeHostError(), "");
  // The vertex added before the failing AddEdge stays: a failed host call does not undo the
  // earlier ones.
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_EQ(ws.Graph->EdgeCount(), 0);
}

TEST_F(PluginTest, RegistrationsWithoutANameExtensionOrProcedureAreRefused) {
  const auto saves =
      reinterpret_cast<::TRegisterGraphSaveFormat>(GetProcByName("RegisterGraphSaveFormat"));
  const auto opens =
      reinterpret_cast<::TRegisterGraphOpenFormat>(GetProcByName("RegisterGraphOpenFormat"));
  // Lambdas without captures convert to the plain function pointers that the C records hold.
  const auto run = [](::TWorkSpace*, const char*) {};
  const auto read = [](::TWorkSpace*, const char*) -> std::uint8_t { return 1; };
  // Each record lacks exactly one of its three parts, so each check is shown to work by itself.
  for (const ::TGrFormat& f : {::TGrFormat{nullptr, "x", run}, ::TGrFormat{"X (.x)", nullptr, run},
                               ::TGrFormat{"X (.x)", "x", nullptr}}) {
    saves(f);
    // Also clears the message; without that, the next pass could succeed on the error of this one.
    EXPECT_NE(TakeHostError(), "");
  }
  opens({"Y (.y)", "y", nullptr});
  EXPECT_NE(TakeHostError(), "");
  EXPECT_TRUE(GraphSaveFormats.empty());
  EXPECT_TRUE(GraphOpenFormats.empty());
  saves({"X (.x)", "x", run});
  opens({"Y (.y)", "y", read});
  EXPECT_EQ(TakeHostError(), "");
  EXPECT_EQ(GraphSaveFormats.size(), 1u);
  EXPECT_EQ(GraphOpenFormats.size(), 1u);
  // Three refused save formats and one refused open format, a line for each; the two good
  // registrations add none.
  EXPECT_EQ(log.Lines().size(), 4u);
}

class FindFilesTest : public FilesTest {
 protected:
  void Touch(const std::string& name) { WriteFileBytes(folder.File(name), ""); }
  // Gives the paths relative to the temporary folder, in the order found. The extra 1 removes the
  // slash after the folder's path.
  std::vector<std::string> Found(const std::string& under) {
    TStringList list;
    FindFiles(folder.File(under), "*.so", &list);
    std::vector<std::string> names;
    for (const auto& item : list.Items())
      names.push_back(item.String.substr(folder.Path().string().size() + 1));
    return names;
  }
};

TEST_F(FindFilesTest, FilesComeBeforeSubFoldersAndOnlyExactMatchesCount) {
  fs::create_directories(folder.File("p/sub/deeper"));
  fs::create_directories(folder.File("elsewhere"));
  // Of the names in p, "x.so.1" does not end in .so and "X.SO" differs in case, so neither
  // matches.
  for (const char* name :
       {"p/a.so", "p/x.so.1", "p/X.SO", "p/sub/b.so", "p/sub/deeper/c.so", "elsewhere/d.so"})
    Touch(name);
  // d.so can be reached only through this link, so its absence from the result shows that linked
  // folders are not entered. The folder named folder.so has a matching name but is no file.
  fs::create_directory_symlink(folder.File("elsewhere"), folder.File("p/linked"));
  fs::create_directory(folder.File("p/folder.so"));
  // Each folder holds a single match, which makes the order certain: a folder's own file first,
  // then those further down.
  EXPECT_EQ(Found("p"), (std::vector<std::string>{"p/a.so", "p/sub/b.so", "p/sub/deeper/c.so"}));
  EXPECT_TRUE(Found("missing").empty());
  // A null list must be accepted; the check is that the call returns at all.
  FindFiles(folder.File("p"), "*.so", nullptr);
}

TEST_F(FindFilesTest, AFileThatIsNoLibraryIsLoggedAndSkipped) {
  const std::string name = folder.File("broken.so");
  WriteFileBytes(name, "not a shared object");
  LoadPlugin(name);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{name, "Could not load plugin from " + name}));
  EXPECT_TRUE(PluginHandles.empty());
}

}  // namespace
}  // namespace kavrino
