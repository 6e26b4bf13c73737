/*
 * Gives the file tests their surroundings and their sample data. A fixture makes a folder for each
 * test, sends the log into it and clears the shared knowledge base before and after.
 * BuildRichNetwork fills a workspace with values that are hard to store, and SameNetwork compares
 * two graphs slot by slot and names the fields that differ. Other helpers run programs and readers
 * that may hang, with limits on the waiting. The fake knowledge base counts its calls in static
 * members, which have to be set to zero before they are used.
 */
#include "files_test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#include "model/colors.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/string_list.h"

namespace kavrino {

namespace fs = std::filesystem;

// Process id, suite and test make up the name, so test programs running side by side do not share
// a folder. A second TempFolder within the same test would get the same path and empty the first.
TempFolder::TempFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("kavrino-files-") + std::to_string(::getpid()) + "-" +
                     (info ? info->test_suite_name() + std::string("-") + info->name() : "x");
  // Names of parameterised tests contain slashes, which would turn the one folder into several
  // nested ones.
  for (char& c : name)
    if (c == '/') c = '_';
  path_ = fs::temp_directory_path() / name;
  // A run that was broken off may have left a folder of this name behind.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away the rights to its folder, and without them the contents could not
  // be removed. Errors go into a variable because a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

LogCapture::LogCapture(const TempFolder& folder) : file_(folder.File("Kavrino.log")) {
  OpenLog(false, file_);
}

LogCapture::~LogCapture() {
  CloseLog();
}

// The file is read anew at each call, so lines logged since the last call are included. A file
// that can not be opened gives an empty list.
std::vector<std::string> LogCapture::Lines() const {
  std::ifstream in(file_);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Line ends stay as they are. A missing file gives an empty string, the same as an empty file
// does.
std::string ReadFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& fileName, const std::string& bytes) {
  // The stream lives for this statement only, so the file is written out and closed on return. A
  // script written this way can be run at once.
  std::ofstream(fileName, std::ios::binary) << bytes;
}

std::string WriteArgumentRecorder(const TempFolder& folder, const std::string& name) {
  const std::string script = folder.File(name);
  // The arguments go into a ".tmp" file that is renamed when complete. WaitForFileText takes the
  // existence of ".out" as the sign that it is finished, and would otherwise read half of it.
  WriteFileBytes(script,
                 "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

std::string WaitForFileText(const std::string& fileName) {
  // The program runs on its own; its file comes when it is done.
  for (int i = 0; i < 500 && !fs::exists(fileName); ++i)
    ::usleep(10000);
  // Up to 500 pauses of 10 ms make the five seconds. The file is looked for once more, as the loop
  // also ends when the time is up.
  return fs::exists(fileName) ? ReadFileBytes(fileName) : std::string();
}

void MakeFifo(const std::string& fileName) {
  // A failed assertion leaves only this helper; the calling test goes on unless it checks for the
  // failure.
  ASSERT_EQ(::mkfifo(fileName.c_str(), 0600), 0) << fileName;
}

::testing::AssertionResult ReturnsWithoutAWriter(const std::string& fifo,
                                                 const std::function<void()>& read) {
  // The policy is given explicitly: a deferred call would not start until get(), and the wait
  // below would never find it ready.
  std::future<void> done = std::async(std::launch::async, read);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
    // Passes on an exception thrown by read, so a reader that refuses the FIFO by throwing is seen
    // by the caller.
    done.get();
    return ::testing::AssertionSuccess();
  }
  // The reader holds the FIFO open: this open does not wait, and closing ends its read.
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  if (writer >= 0) ::close(writer);
  done.get();
  return ::testing::AssertionFailure() << "the reader waited on the FIFO " << fifo;
}

int FakeKnowledgeBase::LinkLoads = 0;
int FakeKnowledgeBase::SentenceLoads = 0;

// Adds a link at each call, even if links are already loaded, so a needless second call shows in
// the data as well as in the counter. The flag that is passed in is ignored.
bool FakeKnowledgeBase::LoadLinks(TVertexProperty& p, bool) {
  ++LinkLoads;
  p.Links.Items.push_back({Text("FETCHED"), 1});
  p.Links.IsLoaded = true;
  return true;
}

bool FakeKnowledgeBase::LoadSentences(TVertexProperty& p, bool) {
  ++SentenceLoads;
  // Text and PubMed id are added as a pair, because the two lists belong together by index.
  p.Sentences.Texts->Add("Fetched sentence.");
  p.Sentences.PubMedIds->Add("999");
  p.Sentences.IsLoaded = true;
  return true;
}

void FillDictionaries() {
  // Entries are added to the shared dictionaries without clearing them, so they must be empty
  // before. The interaction type 6 is set as a number of its own and is not among the entity
  // types.
  TDictionaries& d = Dictionaries();
  d.EntityIds.Add("1"), d.EntityNames.Add("Protein", 1);
  d.EntityIds.Add("2"), d.EntityNames.Add("Gene", 2);
  d.InteractionEntityId = 6;
  d.InteractionTypeIds.Add("1"), d.InteractionTypeNames.Add("binding", 1);
  d.InteractionTypeIds.Add("2"), d.InteractionTypeNames.Add("expression", 2);
  d.DatabaseIds.Add("1"), d.DatabaseNames.Add("UniProt", 1);
  d.DatabaseLinks.Add("http://www.uniprot.org/uniprot/%s");
  d.DatabaseIds.Add("2"), d.DatabaseNames.Add("Ensembl", 2), d.DatabaseLinks.Add("");
  d.PubMedLink = "http://www.ncbi.nlm.nih.gov/pubmed/%s?a=1&b=2";
}

namespace {

TVertex AddVertex(TGraph& g, std::int32_t id, std::int32_t type, const char* name, double x,
                  double y) {
  const TVertex v = g.AddVertex();
  v->Prop = new TVertexProperty;
  v->Prop->ComponentId = id;
  v->Prop->ComponentType = type;
  v->Prop->Name = name;
  v->Prop->X = x;
  v->Prop->Y = y;
  v->Prop->InteractionType = -1;
  return v;
}

TEdge AddEdge(TGraph& g, TVertex a, TVertex b, std::int8_t direction) {
  const TEdge e = g.AddEdge(a, b);
  e->Prop = new TEdgeProperty;
  e->Prop->Direction = direction;
  // Both 1 and -1 make the edge directed; only 0 leaves it undirected.
  e->Directed = direction != 0;
  e->Prop->Color = {1, 1, 1};
  e->Prop->SelectWidth = 2;
  e->Prop->SelectStyle = 0xFFFF;
  return e;
}

}  // namespace

void BuildRichNetwork(TWorkSpace& ws) {
  // A graph that is already there is kept and added to. The slots promised in the header therefore
  // hold only if it was empty.
  if (!ws.Graph) ws.NewGraph();
  TGraph& g = *ws.Graph;
  // The name needs escaping in markup, and the coordinates show whether a format keeps small and
  // negative numbers exactly.
  const TVertex protein = AddVertex(g, 42, 1, "P53 & <co>", 0.1, -2.5e-7);
  TVertexProperty& p = *protein->Prop;
  p.Level = 2;
  p.Marked = true;
  p.Synonyms->Add("TP53");
  // Blanks at both ends, a tab and the single byte E9, which is not valid UTF-8 here, must all
  // survive being stored.
  p.Synonyms->Add("  spaced\tsynonym \xe9 ");
  p.Links.IsLoaded = true;
  p.Links.Items.push_back({Text("P04637"), 1});
  p.Links.Items.push_back({Text("ENSG&1"), 2});
  p.Species.push_back({9606, Text("Homo sapiens")});
  p.Connectivity.push_back({1, 12});
  p.Connectivity.push_back({2, -3});

  const TVertex gene = AddVertex(g, 7, 2, "gene \"q\" 'a'\tb\nc", 123.5, 1e20);
  gene->Prop->Level = -1;

  const TVertex interaction = AddVertex(g, 1000, 6, "", -1e-300, 12345678.901234567);
  TVertexProperty& i = *interaction->Prop;
  i.InteractionType = 1;
  i.Sentences.IsLoaded = true;
  i.Sentences.Texts->Add("A binds B.");
  i.Sentences.PubMedIds->Add("123");
  i.Sentences.Texts->Add("Second & <last> sentence\r\nwith lines");
  // The second sentence has no PubMed id, but an empty entry is still added to keep both lists
  // equally long.
  i.Sentences.PubMedIds->Add("");
  i.Links.IsLoaded = true;
  i.Links.Items.push_back({Text("IA-1"), 1});

  const TVertex hidden = AddVertex(g, 8, 2, "hidden gene", 5, 5);

  const TEdge e1 = AddEdge(g, interaction, protein, 1);
  e1->Prop->Role = "substrate \"main\"";
  HexToGLColor("FF8000", e1->Prop->Color);
  e1->Prop->Width = 3.25;
  e1->Prop->Style = 0xF0F0;
  e1->Prop->ArrowType = 2;
  e1->Prop->Selected = true;
  HexToGLColor("0000FF", e1->Prop->SelectColor);
  e1->Prop->SelectWidth = 4.5;
  e1->Prop->SelectStyle = 0x00FF;
  e1->Prop->Weight = 0.75;
  const TEdge e2 = AddEdge(g, interaction, gene, -1);
  e2->Prop->Role = "product";
  AddEdge(g, interaction, hidden, 0);
  // Hidden only after its edge exists, so the network has a hidden vertex that is also the end of
  // an edge.
  g.HideVertex(hidden);
}

namespace {

// Returns the names of the unequal fields, each followed by a blank, or an empty string if all are
// equal. Numbers are compared without tolerance, so a coordinate that lost digits counts as
// different.
std::string Differences(const TVertexProperty& a, const TVertexProperty& b) {
  std::ostringstream out;
  const auto check = [&](bool same, const char* field) {
    if (!same) out << field << " ";
  };
  check(a.ComponentId == b.ComponentId, "ComponentId");
  check(a.ComponentType == b.ComponentType, "ComponentType");
  check(a.X == b.X, "X");
  check(a.Y == b.Y, "Y");
  check(a.Level == b.Level, "Level");
  check(a.Name.view() == b.Name.view(), "Name");
  check(a.InteractionType == b.InteractionType, "InteractionType");
  check(a.Sentences.IsLoaded == b.Sentences.IsLoaded, "Sentences.IsLoaded");
  check(a.Sentences.Texts->Items().size() == b.Sentences.Texts->Items().size(), "Texts");
  // Lists of unequal length have been reported just above; stopping at the shorter one keeps the
  // index valid in both.
  for (int j = 0; j < std::min(a.Sentences.Texts->Count(), b.Sentences.Texts->Count()); ++j) {
    check(a.Sentences.Texts->Strings(j) == b.Sentences.Texts->Strings(j), "Texts[j]");
    check(a.Sentences.PubMedIds->Strings(j) == b.Sentences.PubMedIds->Strings(j), "PubMedIds[j]");
  }
  check(a.Marked == b.Marked, "Marked");
  check(a.Synonyms->Count() == b.Synonyms->Count(), "Synonyms");
  for (int j = 0; j < std::min(a.Synonyms->Count(), b.Synonyms->Count()); ++j)
    check(a.Synonyms->Strings(j) == b.Synonyms->Strings(j), "Synonyms[j]");
  check(a.Links.IsLoaded == b.Links.IsLoaded, "Links.IsLoaded");
  check(a.Links.Items.size() == b.Links.Items.size(), "Links");
  for (std::size_t j = 0; j < std::min(a.Links.Items.size(), b.Links.Items.size()); ++j)
    check(a.Links.Items[j].LinkId.view() == b.Links.Items[j].LinkId.view() &&
              a.Links.Items[j].DbId == b.Links.Items[j].DbId,
          "Links[j]");
  check(a.Species.size() == b.Species.size(), "Species");
  for (std::size_t j = 0; j < std::min(a.Species.size(), b.Species.size()); ++j)
    check(
        a.Species[j].Id == b.Species[j].Id && a.Species[j].Name.view() == b.Species[j].Name.view(),
        "Species[j]");
  check(a.Connectivity.size() == b.Connectivity.size(), "Connectivity");
  for (std::size_t j = 0; j < std::min(a.Connectivity.size(), b.Connectivity.size()); ++j)
    check(a.Connectivity[j].TypeId == b.Connectivity[j].TypeId &&
              a.Connectivity[j].Count == b.Connectivity[j].Count,
          "Connectivity[j]");
  return out.str();
}

std::string Differences(const TEdgeRec& a, const TEdgeRec& b) {
  std::ostringstream out;
  const auto check = [&](bool same, const char* field) {
    if (!same) out << field << " ";
  };
  const TEdgeProperty& p = *a.Prop;
  const TEdgeProperty& q = *b.Prop;
  // The ends are compared by slot, as the two graphs have vertex objects of their own. Swapped
  // ends count as a difference.
  check(a.V1->Index == b.V1->Index && a.V2->Index == b.V2->Index, "ends");
  check(a.Directed == b.Directed, "Directed");
  check(p.Role.view() == q.Role.view(), "Role");
  check(p.Color == q.Color, "Color");
  check(p.Direction == q.Direction, "Direction");
  check(p.Width == q.Width, "Width");
  check(p.Style == q.Style, "Style");
  check(p.ArrowType == q.ArrowType, "ArrowType");
  check(p.Selected == q.Selected, "Selected");
  check(p.SelectColor == q.SelectColor, "SelectColor");
  check(p.SelectWidth == q.SelectWidth, "SelectWidth");
  check(p.SelectStyle == q.SelectStyle, "SelectStyle");
  check(p.Weight == q.Weight, "Weight");
  return out.str();
}

}  // namespace

::testing::AssertionResult SameNetwork(const TGraph& expected, const TGraph& actual) {
  // The counts come first because the loops below use the expected counts to index both graphs.
  if (expected.VertexCount() != actual.VertexCount() || expected.EdgeCount() != actual.EdgeCount())
    return ::testing::AssertionFailure()
           << "counts " << actual.VertexCount() << "/" << actual.EdgeCount() << ", expected "
           << expected.VertexCount() << "/" << expected.EdgeCount();
  // Vertices are matched by slot alone, so the same vertices in another order are not the same
  // network. The first slot that differs ends the comparison.
  for (std::int32_t i = 0; i < expected.VertexCount(); ++i) {
    const std::string diff = Differences(*expected.GetVertex(i)->Prop, *actual.GetVertex(i)->Prop);
    if (!diff.empty()) return ::testing::AssertionFailure() << "vertex " << i << ": " << diff;
  }
  for (std::int32_t i = 0; i < expected.EdgeCount(); ++i) {
    const std::string diff = Differences(*expected.GetEdge(i), *actual.GetEdge(i));
    if (!diff.empty()) return ::testing::AssertionFailure() << "edge " << i << ": " << diff;
  }
  return ::testing::AssertionSuccess();
}

FilesTest::FilesTest() {
  SetKnowledgeBase(nullptr);
  FakeKnowledgeBase::LinkLoads = 0;
  FakeKnowledgeBase::SentenceLoads = 0;
}

FilesTest::~FilesTest() {
  // The graph is freed while the log and the folder still exist, since members are destroyed only
  // after this body.
  ws.FreeGraph();
  SetKnowledgeBase(nullptr);
}

}  // namespace kavrino
