// Opening a network file into a new workspace, the dialogs' file names and filters, and the
// copy of a found path into a workspace of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/file_names.h"
#include "app/network_files.h"
#include "files/graph_formats.h"
#include "files/plugin_host.h"
#include "files/save_options.h"
#include "model/common_variables.h"
#include "model/register.h"
#include "model/worker_thread.h"
#include "model/workspace.h"
#include "tests/files/files_test_support.h"
#include "tests/model/network_builder.h"

namespace kavrino {
namespace {

// Just the last extension goes, so "net.v2.zelz" keeps its inner dot as "net.v2". Dots in a
// folder's name do not count, and an empty name gives an empty caption.
TEST(FileNamesTest, ATabIsNamedAfterTheFileWithoutFolderAndExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/ann/nets/p53.zel", "p53"}, {"p53.zel", "p53"},
      {"/data/net.v2.zelz", "net.v2"},   {"/data/README", "README"},
      {"/dotted.dir/plain", "plain"},    {"", ""},
  };
  for (const auto& [file, caption] : cases)
    EXPECT_EQ(TabCaptionOf(file), caption) << file;
}

// The number is written without padding. A name with no extension gets it at the end: the dot in
// "/tmp.d" belongs to the folder and must not be taken for the start of an extension.
TEST(FileNamesTest, SeriesOfFilesAreNumberedBeforeTheExtension) {
  EXPECT_EQ(NumberedFileName("/tmp/net.zel", 0), "/tmp/net0.zel");
  EXPECT_EQ(NumberedFileName("/tmp/net.zel", 12), "/tmp/net12.zel");
  EXPECT_EQ(NumberedFileName("/tmp.d/net", 1), "/tmp.d/net1");
}

// The order of preference is the network's own folder, then the last folder used, then the working
// one. A relative network name is resolved against the working folder, so the dialog gets an
// absolute path.
TEST(FileNamesTest, FileDialogsStartInTheNetworksFolderElseTheLastOrTheWorkingOne) {
  const std::string working = std::filesystem::current_path().string();
  EXPECT_EQ(DialogStartFolder("/data/nets/a.zel", "/tmp/last"), "/data/nets");
  EXPECT_EQ(DialogStartFolder("nets/a.zel", "/tmp/last"), working + "/nets");
  // A bare file name has no folder part; it must give the working folder itself, with no slash at
  // the end.
  EXPECT_EQ(DialogStartFolder("a.zel", ""), working);
  EXPECT_EQ(DialogStartFolder("", "/tmp/last"), "/tmp/last");
  EXPECT_EQ(DialogStartFolder("", ""), working);
}

// The format registries belong to the process, so each test fills them at construction and empties
// them at destruction. Some tests also empty them in their body, so FreeRegistries has to bear
// being called twice.
class RegisteredFormatsTest : public FilesTest {
 protected:
  RegisteredFormatsTest() { RegisterBuiltInGraphFormats(); }
  ~RegisteredFormatsTest() override { FreeRegistries(); }
};

TEST_F(RegisteredFormatsTest, TheDialogsListTheRegisteredFormatsInOrder) {
  // The open filter leads with an entry that joins the patterns of both formats; the save filter
  // below has no such entry.
  EXPECT_EQ(OpenDialogFilter(),
            "All supported formats|*.zel;*.zelz|ZEL XML (.zel)|*.zel|"
            "ZEL XML Compressed (.zelz)|*.zelz");
  EXPECT_EQ(SaveDialogFilter(true),
            "ZEL XML (.zel)|*.zel|ZEL XML Compressed (.zelz)|*.zelz|Hexil (.xml)|*.xml|"
            "NNP format (.nnp)|*.nnp|GML format (.gml)|*.gml");
  // Save formats count from 1: number 2 is the second entry of the filter above. That list has
  // five entries, so 6 is past its end and gives an empty extension instead of failing.
  EXPECT_EQ(SaveFormatExt(true, 2), "zelz");
  EXPECT_EQ(SaveFormatExt(true, 6), "");
  EXPECT_EQ(SaveFormatExt(false, 1), "");
}

// Open formats count from 0, unlike the save formats. An extension that matches nothing falls back
// to 0, which is why ".ZELZ" gives 0 and not 1; -1 is kept for an empty registry.
TEST_F(RegisteredFormatsTest, TheExtensionChoosesTheOpenFormatCaseSensitively) {
  EXPECT_EQ(OpenFormatIndex("/a/net.zel"), 0);
  EXPECT_EQ(OpenFormatIndex("/a/net.zelz"), 1);
  EXPECT_EQ(OpenFormatIndex("/a/net.ZELZ"), 0);
  EXPECT_EQ(OpenFormatIndex("/a.zelz/net"), 0);
  FreeRegistries();
  EXPECT_EQ(OpenFormatIndex("/a/net.zel"), -1);
}

TEST_F(RegisteredFormatsTest, AnOpenedNetworkComesReadyToShow) {
  FillDictionaries();
  BuildRichNetwork(ws);
  SaveOptions() = {true, true};
  SaveZelXml(&ws, folder.File("rich.zel").c_str());
  std::atomic<bool> loading{false};
  std::string error;
  const auto opened =
      OpenNetworkFile(folder.File("rich.zel"), loading, SessionFileContext(), error);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(loading);
  EXPECT_TRUE(SameNetwork(*ws.Graph, *opened->Graph));
  // The check lists are compared with the process's dictionaries, so this has to run before the
  // counts below are read.
  ApplyOpenedNetwork(*opened);
  const TDictionaries& d = Dictionaries();
  EXPECT_EQ(opened->TypeChecks.Count(), d.EntityNames.Count());
  EXPECT_EQ(opened->InteractionTypeChecks.Count(), d.InteractionTypeNames.Count());
  EXPECT_EQ(opened->DatabaseChecks.Count(), d.InteractionDatabases.Count());
  // Every entity type, interaction type and species starts out checked, which the lists store as
  // the string "1".
  for (const TStringList* checks :
       {&opened->TypeChecks, &opened->InteractionTypeChecks, &opened->SpeciesChecks})
    for (int i = 0; i < checks->Count(); ++i)
      EXPECT_EQ(checks->Strings(i), "1");
  EXPECT_EQ(opened->SpeciesNames.Count(), 1);
  EXPECT_EQ(opened->SelectedCount(), 0);
  EXPECT_NE(opened->MaxX, opened->MinX) << "the view is fitted to the network";
  EXPECT_EQ(log.Lines().back(), "Success load(Kavrino)!!!");
}

// The reader obeys the cancel flag its step captured, not the session's.
TEST_F(RegisteredFormatsTest, TheReaderStopsOnTheCancelItsStepCaptured) {
  BuildRichNetwork(ws);
  SaveZelXml(&ws, folder.File("rich.zel").c_str());
  std::atomic<bool> loading{false};
  std::string error;
  std::atomic<bool> captured{true};
  TFileContext context = SessionFileContext();
  // The context holds a pointer, not a copy of the flag, so clearing the flag further down also
  // changes what the second load sees.
  context.Cancelled = &captured;
  EXPECT_FALSE(OpenNetworkFile(folder.File("rich.zel"), loading, context, error));
  EXPECT_EQ(error, "Loading cancelled");

  captured = false;
  // The two flags now stand the other way round: a reader that looked at the session's flag would
  // stop here.
  GraphLoadCancelled() = true;
  EXPECT_TRUE(OpenNetworkFile(folder.File("rich.zel"), loading, context, error)) << error;
}

// The worker that reads a file leaves the process's dictionaries alone; the UI thread takes
// the file's.
TEST_F(RegisteredFormatsTest, TheFilesDictionariesWaitForTheUiThread) {
  FillDictionaries();
  BuildRichNetwork(ws);
  SaveZelXml(&ws, folder.File("rich.zel").c_str());
  // The process gets one entry of its own, unlike the two in the file, so the counts below tell
  // whose dictionaries are in place.
  Dictionaries() = TDictionaries();
  Dictionaries().EntityIds.Add("9"), Dictionaries().EntityNames.Add("Old", 9);
  std::unique_ptr<TWorkSpace> opened;
  std::atomic<bool> loading{false};
  std::string error;
  const TFileContext context = SessionFileContext();
  // Joining at once keeps the captured locals alive while the worker uses them and makes its
  // results visible to the checks that follow.
  TWorkerThread([&] {
    opened = OpenNetworkFile(folder.File("rich.zel"), loading, context, error);
  }).Join();
  ASSERT_TRUE(opened);
  ASSERT_EQ(Dictionaries().EntityNames.Count(), 1);
  EXPECT_EQ(Dictionaries().EntityNames.Strings(0), "Old");
  ASSERT_TRUE(opened->FileDictionaries);
  EXPECT_EQ(opened->FileDictionaries->EntityNames.Count(), 2);
  // The file's dictionaries replace the old ones and are not merged with them: the count becomes
  // 2, not 3. The workspace gives up its own set in the process.
  ApplyOpenedNetwork(*opened);
  ASSERT_EQ(Dictionaries().EntityNames.Count(), 2);
  EXPECT_EQ(Dictionaries().EntityNames.Strings(0), "Protein");
  EXPECT_FALSE(opened->FileDictionaries);
  EXPECT_EQ(opened->TypeChecks.Count(), 2) << "the checks follow the file's dictionaries";
}

// A failed read is reported by a null workspace, the reason in the error string and a line in the
// log, not by an exception.
TEST_F(RegisteredFormatsTest, AFileThatDoesNotReadGivesNoWorkspace) {
  std::atomic<bool> loading{false};
  std::string error;
  EXPECT_FALSE(OpenNetworkFile(folder.File("missing.zel"), loading, SessionFileContext(), error));
  EXPECT_FALSE(loading);
  EXPECT_EQ(log.Lines().back(), "Failed load!!!");
  EXPECT_EQ(error, "No such file or directory");
}

// Plain and compressed: a FIFO no one writes fails at once with the reason.
TEST_F(RegisteredFormatsTest, AFifoIsRefusedAtOnce) {
  for (const char* name : {"fifo.zel", "fifo.zelz"}) {
    const std::string fifo = folder.File(name);
    MakeFifo(fifo);
    std::atomic<bool> loading{false};
    std::string error;
    std::unique_ptr<TWorkSpace> opened;
    // Opening a FIFO for reading normally blocks until a writer comes, so the load runs under a
    // helper that tells whether it returned without one.
    EXPECT_TRUE(ReturnsWithoutAWriter(
        fifo, [&] { opened = OpenNetworkFile(fifo, loading, SessionFileContext(), error); }));
    EXPECT_FALSE(opened) << name;
    EXPECT_EQ(log.Lines().back(), "Failed load!!!");
    EXPECT_EQ(error, "Not a regular file") << name;
  }
}

TEST_F(RegisteredFormatsTest, AFileThatIsNotANetworkSaysWhereItBreaks) {
  WriteFileBytes(folder.File("corrupt.zel"), "<network version=\"2\">\n  <entity</network>\n");
  std::atomic<bool> loading{false};
  std::string error;
  EXPECT_FALSE(OpenNetworkFile(folder.File("corrupt.zel"), loading, SessionFileContext(), error));
  EXPECT_TRUE(error.starts_with("XML error at line 2, column ")) << error;
}

std::uint8_t ThrowingOpen(TWorkSpace*, const char*) {
  throw std::runtime_error("broken reader");
}

TEST_F(RegisteredFormatsTest, LoadingIsClearedWhenTheFormatThrows) {
  FreeRegistries();
  RegisterGrOpenFormat({"Broken", "brk", ThrowingOpen});
  std::atomic<bool> loading{false};
  std::string error;
  // The exception passes through to the caller, so the loading flag must be cleared on that way
  // out too. The file is not created, as ThrowingOpen ignores its path.
  EXPECT_THROW(OpenNetworkFile(folder.File("x.brk"), loading, SessionFileContext(), error),
               std::runtime_error);
  EXPECT_FALSE(loading);
}

// Reads as a plug-in would and says it read the file, though its edge call failed.
std::uint8_t OpenWithFailedHostCall(TWorkSpace* ws, const char*) {
  using TAdd = TEdge (*)(TGraph*, TVertex, TVertex, std::int8_t);
  // The host function is looked up by name and cast, so the compiler cannot check that TAdd
  // matches its real signature.
  const auto addEdge = reinterpret_cast<TAdd>(GetProcByName("AddEdge"));
  TVertexRec foreign{};
  // The second end is a vertex that was never added to this graph, which makes the call fail. The
  // result is ignored and 1 is returned all the same.
  addEdge(ws->Graph.get(), ws->Graph->AddVertex(), &foreign, 0);
  return 1;
}

TEST_F(RegisteredFormatsTest, AFormatWhoseHostCallFailedGivesNoWorkspace) {
  FreeRegistries();
  RegisterGrOpenFormat({"Partial", "prt", OpenWithFailedHostCall});
  std::atomic<bool> loading{false};
  std::string error;
  EXPECT_FALSE(OpenNetworkFile(folder.File("x.prt"), loading, SessionFileContext(), error));
  EXPECT_EQ(log.Lines().back(), "Failed load!!!");
  // The load has already taken the recorded host error, so it cannot be blamed on a later load.
  EXPECT_EQ(TakeHostError(), "");
  EXPECT_TRUE(error.starts_with("AddEdge: ")) << error;
}

// Two objects joined by two interactions in a row: A - i1 - B - i2 - C, and D - i3 - A.
class PathCopyTest : public WorkSpaceTest {
 protected:
  // Interactions are vertices too: four objects and three interactions make the 7 vertices the
  // tests count from.
  void SetUp() override {
    WorkSpaceTest::SetUp();
    a = net.Object("A");
    b = net.Object("B");
    c = net.Object("C");
    d = net.Object("D");
    i1 = net.Interaction({a, b});
    i2 = net.Interaction({b, c});
    i3 = net.Interaction({d, a});
    net.Install();
  }
  TVertex a, b, c, d, i1, i2, i3;
};

TEST_F(PathCopyTest, OnlyThePathsInteractionsAndParticipantsStayVisible) {
  // D and i3 are off the path, so 7 vertices become 5, and a single undo brings both back.
  ASSERT_TRUE(ShowOnlyPath(ws, {a, i1, b, i2, c}));
  EXPECT_EQ(ws.Graph->VertexCount(), 5);
  EXPECT_EQ(ws.UndoCount, 1);
  ws.Undo();
  EXPECT_EQ(ws.Graph->VertexCount(), 7);
}

TEST_F(PathCopyTest, TheCopyHoldsThePathAndTheSourceStaysAsItWas) {
  ws.SelectVertex(d);
  ws.HideSelected();
  ASSERT_EQ(ws.UndoCount, 1);
  // Hiding D took i3 with it, leaving 5 vertices. The copy has the three on the path and the two
  // edges that join i1 to A and B, while the source keeps its 5 and its one undo record.
  const auto copy = CopyPathToWorkspace(ws, {a, i1, b});
  ASSERT_TRUE(copy && copy->Graph);
  EXPECT_EQ(copy->Graph->VertexCount(), 3);
  EXPECT_EQ(copy->Graph->EdgeCount(), 2);
  EXPECT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(ws.Graph->VertexCount(), 5);
  EXPECT_EQ(ws.SelectedCount(), 0);
}

// A path that covers the whole network hides nothing: the hide before it must not be undone.
TEST_F(PathCopyTest, APathOverEverythingKeepsTheEarlierUndoRecord) {
  ws.SelectVertex(d);
  ws.HideSelected();
  const auto copy = CopyPathToWorkspace(ws, {a, i1, b, i2, c});
  EXPECT_EQ(copy->Graph->VertexCount(), 5);
  // With 5 vertices visible and all 5 on the path, no new record is made. An undo done regardless
  // would use up the hide of D, leaving a count of 0 and 7 vertices.
  EXPECT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(ws.Graph->VertexCount(), 5) << "D and its interaction stay hidden";
}

}  // namespace
}  // namespace kavrino
