// The property window's model: link lines, addresses, the sentences page, the copy reports,
// and the browser's address check and argument vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "dialogs/properties/browser_link.h"
#include "dialogs/properties/vertex_property_model.h"
#include "model/graph_test_support.h"
#include "model/knowledge_base.h"
#include "model/string_list.h"
#include "tests/files/files_test_support.h"
#include "ui/html_document.h"

namespace kavrino {
namespace {

using Lines = std::vector<std::string>;

// Databases 1 UniProt ("##" in the middle), 2 curated (no template), 3 Entrez ("%s"),
// 4 ChEBI (no placeholder); entity types 1 Protein, 6 interactions; interaction type 1
// binding.
TDictionaries TestDictionaries() {
  TDictionaries d;
  d.EntityIds.Add("1"), d.EntityNames.Add("Protein", 1);
  d.EntityIds.Add("6"), d.EntityNames.Add("interaction", 6);
  d.InteractionTypeIds.Add("1"), d.InteractionTypeNames.Add("binding", 1);
  const std::pair<const char*, const char*> databases[] = {{"UniProt", "https://u/##/view"},
                                                           {"curated", ""},
                                                           {"Entrez", "http://e/%s"},
                                                           {"ChEBI", "http://c?id="}};
  // Ids run from 1 in table order, and each round adds one entry to the ids, the names and the
  // links, so index 1 is curated in all three. Its empty template is added too, or the links of
  // Entrez and ChEBI would sit one place too low.
  int id = 1;
  for (const auto& [name, linkTemplate] : databases) {
    d.DatabaseIds.Add(std::to_string(id));
    d.DatabaseNames.Add(name, id++);
    d.DatabaseLinks.Add(linkTemplate);
  }
  d.PubMedLink = "http://pm/##";
  return d;
}

// The whole line has to be equal: a log line with more text before or after the expected message
// does not count as found.
bool Contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A line is "database - id|address". The order ignores case, which puts curated between ChEBI and
// Entrez; a comparison by bytes would put the small c behind all the capitals. A link whose
// database id is unknown gives no line, only an error in the log.
TEST(VertexPropertyModel, LinkLinesAreSortedIgnoringCaseWithEncodedIdsInTheirTemplates) {
  TempFolder folder;
  LogCapture log(folder);
  TLinks links;
  for (const auto& [id, db] : std::initializer_list<std::pair<const char*, int>>{
           {"P1", 1}, {"7 a/b", 3}, {"X", 2}, {"CHEBI:1", 4}, {"Z", 99}})
    links.Items.push_back({Text(id), db});
  const Lines lines = LinkLines(links, TestDictionaries());
  EXPECT_EQ(lines, (Lines{"ChEBI - CHEBI:1|http://c?id=CHEBI%3A1", "curated - X|",
                          "Entrez - 7 a/b|http://e/7%20a%2Fb", "UniProt - P1|https://u/P1/view"}));
  EXPECT_TRUE(Contains(log.Lines(), "ERROR: Database 99 of link Z is not in the dictionary"));
  EXPECT_EQ(LinkCaption(lines[1]), "curated - X");
  // Without a template the line still ends in "|", so the caption is cut off as for other lines
  // and the address is empty.
  EXPECT_EQ(LinkAddressOf(lines[1]), "");
  EXPECT_EQ(LinkAddressOf(lines[3]), "https://u/P1/view");
}

TEST(VertexPropertyModel, AddressesPutThePercentEncodedIdIntoTheTemplate) {
  const struct {
    const char* linkTemplate;
    const char* id;
    const char* address;
  } cases[] = {
      {"http://a/##/b", "42", "http://a/42/b"},
      {"http://a/##/##", "42", "http://a/42/##"},
      {"http://a/%s", "42", "http://a/42"},
      {"http://a?id=", "42", "http://a?id=42"},
      {"", "42", ""},
      {"http://a/##", "A-z.0_~", "http://a/A-z.0_~"},
      {"http://a/##", "x&y=1#f", "http://a/x%26y%3D1%23f"},
      {"http://a/##", "<\"'> %", "http://a/%3C%22%27%3E%20%25"},
      {"http://a/##", "\xC3\xA9\n", "http://a/%C3%A9%0A"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LinkAddress(c.linkTemplate, c.id), c.address) << c.linkTemplate << " " << c.id;
}

// The scheme must stand at the very start, in capitals or small letters, and something must follow
// the slashes. A leading blank therefore refuses an address that is otherwise good. An address
// beginning with "-" is refused as well, since a program would read such an argument as an option.
TEST(BrowserLink, OnlyWebAndMailAddressesAreOpened) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {
      {"http://a/1", true},
      {"https://a/1", true},
      {"ftp://a/1", true},
      {"mailto:a@b", true},
      {"HTTPS://A/1", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"-x", false},
      {"", false},
      {"http://", false},
      {" http://a", false},
      {"http:/a", false},
      {"--help http://a", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsOpenableAddress(c.address), c.opened) << c.address;
}

// A run of blanks counts as one separator and gives no empty arguments: "  firefox  --new-tab x "
// yields the program and two arguments, with the address added as the third. A command of blanks
// alone has no program, hence no call.
TEST(BrowserLink, TheCommandIsSplitAtBlanksAndTheAddressIsTheLastArgument) {
  const struct {
    const char* command;
    std::optional<TProgramCall> call;
  } cases[] = {
      {"firefox", TProgramCall{"firefox", {"http://a"}}},
      {"  firefox  --new-tab x ", TProgramCall{"firefox", {"--new-tab", "x", "http://a"}}},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<TProgramCall> call = BrowserCall(c.command, "http://a");
    // This must stop the test before the comparisons below, which read c.call without asking
    // whether it holds a value. When both are empty there is nothing further to compare.
    ASSERT_EQ(call.has_value(), c.call.has_value()) << c.command;
    if (!call) continue;
    EXPECT_EQ(call->Program, c.call->Program);
    EXPECT_EQ(call->Args, c.call->Args);
  }
}

TEST(BrowserLink, TheBrowserGetsTheAddressAsOneArgumentWithoutAShell) {
  TempFolder folder;
  LogCapture log(folder);
  const std::string browser = WriteArgumentRecorder(folder, "browser.sh");
  // A shell would cut this address at the semicolon, run the command in the brackets and drop the
  // quotes. Passed on as one argument, it comes back unchanged as one line of the recorder's file.
  const std::string address = "http://a/x;$(touch y) 'z'";
  EXPECT_EQ(OpenInBrowser(browser + " --new-tab", address), "");
  // The browser runs on its own after OpenInBrowser has returned, so its file has to be waited
  // for. The option from the command comes first and the address last.
  EXPECT_EQ(WaitForFileText(browser + ".out"), "--new-tab\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("y")));
}

// OpenInBrowser returns the sentence to show to the user, or an empty string when the browser was
// started. Each of the three failures also leaves a line in the log, worded differently from the
// sentence.
TEST(BrowserLink, RefusedAddressesAndMissingBrowsersAreLoggedAndExplained) {
  TempFolder folder;
  LogCapture log(folder);
  const std::string browser = WriteArgumentRecorder(folder, "browser.sh");
  EXPECT_EQ(OpenInBrowser(browser, "javascript:alert(1)"),
            "Only http, https, ftp and mailto links are opened, not \"javascript:alert(1)\".");
  EXPECT_EQ(OpenInBrowser(" ", "http://a"),
            "No browser is set (key Command in section Browser of the settings file).");
  const std::string missing = folder.File("no-browser");
  // Only the start is compared, because the reason after the colon is not fixed by this test.
  EXPECT_TRUE(OpenInBrowser(missing, "http://a")
                  .starts_with("Can not start the browser \"" + missing + "\": "));
  const Lines lines = log.Lines();
  EXPECT_TRUE(Contains(lines, "ERROR: Link not opened: \"javascript:alert(1)\""));
  EXPECT_TRUE(Contains(lines, "ERROR: No browser set"));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("Exception:EStartProgram ");
  }));
  EXPECT_FALSE(std::filesystem::exists(browser + ".out"));
}

// The texts of a parsed page, in order.
void CollectTexts(const ui::THtmlNode& node, Lines& texts, Lines& tags) {
  if (node.IsText) texts.push_back(node.Text);
  // A node is noted before its children, so both lists follow the order of the page. Nodes that
  // are neither text nor have a tag add nothing themselves, but their children are still visited.
  if (!node.IsText && !node.Tag.empty()) tags.push_back(node.Tag);
  for (const ui::THtmlNode& child : node.Children)
    CollectTexts(child, texts, tags);
}

// The page is parsed again to see what a reader would see: markup inside a sentence has to come
// back as plain text, not as elements. The addresses are looked for in the raw page instead, since
// CollectTexts does not gather attributes.
TEST(VertexPropertyModel, SentenceTextsShowAsTextAndLinkToTheirPubMedEntries) {
  const std::vector<TSentenceRow> sentences = {{"42", "A <b>binds</b> B & \"C\""},
                                               {"7&x", "<script>x</script>"}};
  const std::string html = SentencesHtml(sentences, "http://pm/##?db=1");
  // This template has no placeholder, so the id 1 is put at its end, by the same rule as for the
  // links of a database.
  EXPECT_EQ(SentencesHtml({{"1", "S"}}, "http://pm/"),
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head><meta "
            "http-equiv=\"Content-Type\" content=\"text/html; charset=UTF8\"></head><body>S<a "
            "style=\"text-decoration:none\" href=\"http://pm/1\"> "
            "&gt;&gt;&gt;</a><br/><br/></body></html>");
  Lines texts, tags;
  CollectTexts(ui::ParseHtml(html), texts, tags);
  // Each sentence gives two texts, its own and that of its link. The blank before ">>>" belongs to
  // the link's text.
  EXPECT_EQ(texts, (Lines{"A <b>binds</b> B & \"C\"", " >>>", "<script>x</script>", " >>>"}));
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "b"), 0);
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "script"), 0);
  EXPECT_NE(html.find("href=\"http://pm/42?db=1\""), std::string::npos);
  EXPECT_NE(html.find("href=\"http://pm/7%26x?db=1\""), std::string::npos);
}

// The model is filled by hand, so the report test needs neither a graph nor dictionaries. The link
// lines have the "caption|address" form that LinkLines produces.
TVertexPropertyModel InteractionModel() {
  TVertexPropertyModel m;
  m.Interaction = true;
  m.InteractionType = "binding";
  m.Participants = {{"TP53", "Protein", "target"}, {"MDM2", "Protein", "source"}};
  m.Sentences = {{"42", "TP53 binds MDM2."}};
  m.LinkLines = {"BIND - 9|http://b/9", "curated - X|"};
  return m;
}

TEST(VertexPropertyModel, CopyReportsHaveTheirFixedTexts) {
  EXPECT_EQ(InteractionReport(InteractionModel()),
            "Iteraction type\tbinding\n\nParticipants\nName\tType\tRole\nTP53\tProtein\ttarget\n"
            "MDM2\tProtein\tsource\n\nSentences\nPubmedId\tSentence\n42\tTP53 binds MDM2.\n\n"
            "Links\nBIND - 9\ncurated - X\n");
  TVertexPropertyModel object;
  object.Organism = "Homo sapiens";
  object.Synonyms = {"p53", "TP53"};
  object.LinkLines = {"UniProt - P04637|http://u/P04637"};
  EXPECT_EQ(ObjectReport(object),
            "Organism\tHomo sapiens\n\nSynonyms\np53\nTP53\n\nLinks\nUniProt - P04637\n");
  // An empty model keeps its headings, so the layout of the report does not depend on which
  // details are known.
  EXPECT_EQ(ObjectReport(TVertexPropertyModel{}), "Organism\t\n\nSynonyms\n\nLinks\n");
}

// The ">>>" of the link marks the end of a sentence and gets a line end. Line breaks before it are
// removed with nothing put in their place, which turns "binds\nMDM2" into "bindsMDM2". A selection
// without ">>>" is passed on as it is, and an empty one gives no value, which is different from an
// empty text.
TEST(VertexPropertyModel, CopiedSentencesBecomeOneLineEachAndNothingCopiedChangesNothing) {
  const struct {
    const char* copied;
    std::optional<std::string> clipboard;
  } cases[] = {
      {"", std::nullopt},
      {"TP53 binds >>>", "TP53 binds >>>\n"},
      {"TP53 binds\nMDM2 >>>\nMDM2 binds >>>", "TP53 bindsMDM2 >>>\nMDM2 binds >>>\n"},
      {"part of a sentence", "part of a sentence"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SentencesClipboardText(c.copied), c.clipboard) << c.copied;
}

// Builds small graphs by hand for DescribeVertex and FetchVertexDetails. The folder is declared
// before the log because the log file lies in it: members are built in this order and destroyed in
// reverse, so the log is closed before the folder is removed.
class VertexDescription : public ::testing::Test {
 protected:
  TVertex AddVertex(std::int32_t type, const char* name) {
    const TVertex v = g.AddVertex();
    v->Prop = NewVertexProp();
    v->Prop->ComponentType = type;
    v->Prop->Name = name;
    v->Prop->InteractionType = -1;
    return v;
  }
  void Join(TVertex a, TVertex b, const char* role) {
    // The edge needs its property first; the next line writes the role into it.
    g.AddEdge(a, b)->Prop = NewEdgeProp();
    g.EdgeBetween(a, b)->Prop->Role = role;
  }
  TGraph g{FreeVertexProperty, FreeEdgeProperty, nullptr, nullptr};
  TDictionaries d = TestDictionaries();
  TempFolder folder;
  LogCapture log{folder};
};

TEST_F(VertexDescription, AnObjectShowsItsOrganismSynonymsAndLinks) {
  const TVertex v = AddVertex(1, "TP53");
  v->Prop->Species.push_back({9606, Text("Homo sapiens")});
  // A second organism shows that only the first one reaches the caption and the Organism field.
  v->Prop->Species.push_back({10090, Text("Mus musculus")});
  v->Prop->Synonyms->Add("p53");
  v->Prop->Synonyms->Add("TP53");
  v->Prop->Links.Items.push_back({Text("P04637"), 1});
  const TVertexPropertyModel m = DescribeVertex(*v, d);
  EXPECT_FALSE(m.Interaction);
  EXPECT_EQ(m.Caption, "TP53 - Homo sapiens");
  EXPECT_EQ(m.Organism, "Homo sapiens");
  EXPECT_EQ(m.Synonyms, (Lines{"p53", "TP53"}));
  EXPECT_EQ(m.LinkLines, Lines{"UniProt - P04637|https://u/P04637/view"});

  // Without an organism the caption is the bare name, with no " - " left hanging behind it.
  const TVertexPropertyModel bare = DescribeVertex(*AddVertex(1, "MDM2"), d);
  EXPECT_EQ(bare.Caption, "MDM2");
  EXPECT_EQ(bare.Organism, "");
  EXPECT_TRUE(ObjectReport(bare).starts_with("Organism\t\n"));
}

TEST_F(VertexDescription, AnInteractionShowsItsTypeParticipantsAndSentences) {
  const TVertex i = AddVertex(6, "TP53 - MDM2");
  i->Prop->InteractionType = 1;
  const TVertex a = AddVertex(1, "TP53");
  const TVertex linked = AddVertex(6, "other");
  // Participants are listed in the order in which the edges were joined, which the indexes below
  // rely on. The second one is itself an interaction and has an empty role.
  Join(i, a, "target");
  Join(i, linked, "");
  i->Prop->Sentences.Texts->Add("TP53 binds MDM2.");
  i->Prop->Sentences.PubMedIds->Add("42");
  TVertexPropertyModel m = DescribeVertex(*i, d);
  EXPECT_TRUE(m.Interaction);
  // The caption of an interaction is this fixed word and not the vertex's name, unlike that of an
  // object.
  EXPECT_EQ(m.Caption, "Properties");
  EXPECT_EQ(m.InteractionType, "binding");
  ASSERT_EQ(m.Participants.size(), 2u);
  EXPECT_EQ(m.Participants[0].Name, "TP53");
  EXPECT_EQ(m.Participants[0].Type, "Protein");
  EXPECT_EQ(m.Participants[0].Role, "target");
  EXPECT_EQ(m.Participants[1].Type, "interaction");
  ASSERT_EQ(m.Sentences.size(), 1u);
  EXPECT_EQ(m.Sentences[0].PubMedId, "42");
  EXPECT_NE(m.SentencesPage.find("href=\"http://pm/42\""), std::string::npos);

  // Gaps in the dictionaries give the fall-backs and log lines.
  d.EntityIds.Clear(), d.EntityNames.Clear();
  // Type 77 was never in the dictionary, while the entity types have just been removed from it.
  // Both cases must still give a complete model: "NULL" for the interaction type and "Relation ",
  // with its blank, for a participant's type.
  i->Prop->InteractionType = 77;
  m = DescribeVertex(*i, d);
  EXPECT_EQ(m.InteractionType, "NULL");
  EXPECT_EQ(m.Participants[0].Type, "Relation ");
  const Lines lines = log.Lines();
  EXPECT_TRUE(Contains(lines, "ERROR: Interaction type 77 is not in the dictionary"));
  EXPECT_TRUE(Contains(lines, "ERROR: Entity type 1 is not in the dictionary"));
}

// An object asks for links only, an interaction for links and sentences. Nothing is asked without
// a connection or when the details are already there.
TEST_F(VertexDescription, DetailsAreFetchedOnlyWhenMissingAndConnected) {
  const TVertex i = AddVertex(6, "TP53 - MDM2");
  const TVertex o = AddVertex(1, "TP53");
  struct Case {
    TVertex v;
    bool interaction, connected, loaded;
    int links, sentences;
  } cases[] = {
      {o, false, true, false, 1, 0},
      {o, false, false, false, 0, 0},
      {o, false, true, true, 0, 0},
      {i, true, true, false, 1, 1},
  };
  for (const Case& c : cases) {
    SetKnowledgeBase(std::make_unique<FakeKnowledgeBase>(c.connected));
    // The counters are static and the fake sets IsLoaded when it is asked, so both are set anew
    // for each case. Otherwise the first case would leave the links of o loaded, and the second
    // would pass without testing the missing connection.
    FakeKnowledgeBase::LinkLoads = FakeKnowledgeBase::SentenceLoads = 0;
    c.v->Prop->Links.IsLoaded = c.v->Prop->Sentences.IsLoaded = c.loaded;
    FetchVertexDetails(*c.v->Prop, c.interaction, c.connected);
    EXPECT_EQ(FakeKnowledgeBase::LinkLoads, c.links);
    EXPECT_EQ(FakeKnowledgeBase::SentenceLoads, c.sentences);
  }
  // The knowledge base is shared by the whole program; a fake left in place would answer later
  // tests.
  SetKnowledgeBase(nullptr);
}

// A server that let the links read fail is not asked for the sentences as well: the window
// would wait for it twice.
TEST_F(VertexDescription, AfterAFailedLinksReadTheSentencesAreNotRead) {
  // Counts the attempt before it throws, so that the test can tell a failed read from one never
  // made. LoadSentences is inherited and would count a call as usual.
  class Unanswered : public FakeKnowledgeBase {
   public:
    Unanswered() : FakeKnowledgeBase(true) {}
    bool LoadLinks(TVertexProperty&, bool) override {
      ++LinkLoads;
      throw std::runtime_error("no answer from the server for 5 s");
    }
  };
  const TVertex i = AddVertex(6, "TP53 - MDM2");
  i->Prop->Links.IsLoaded = i->Prop->Sentences.IsLoaded = false;
  SetKnowledgeBase(std::make_unique<Unanswered>());
  FakeKnowledgeBase::LinkLoads = FakeKnowledgeBase::SentenceLoads = 0;
  // The exception must not leave this call, or the test would end here as failed.
  FetchVertexDetails(*i->Prop, true, true);
  EXPECT_EQ(FakeKnowledgeBase::LinkLoads, 1);
  EXPECT_EQ(FakeKnowledgeBase::SentenceLoads, 0);
  // The flag stays false, so a later fetch over a working connection can still ask for the
  // sentences.
  EXPECT_FALSE(i->Prop->Sentences.IsLoaded);
  SetKnowledgeBase(nullptr);
}

}  // namespace
}  // namespace kavrino
