// Property windows of a network loaded from the fixture knowledge base without details: the
// window reads an object's links and an interaction's sentences from the base when it opens.
#include <gtest/gtest.h>

#include "dialogs/properties/vertex_property_form.h"
#include "tests/app/app_test_support.h"
#include "tests/dialogs/over_web_service.h"
#include "tests/dialogs/query_commands_fixture.h"
#include "ws_test_service.h"

namespace kavrino {
namespace {

using Lines = std::vector<std::string>;

class VertexPropertyDbTest : public QueryCommandsFixture {
 protected:
  void SetUp() override {
    QueryCommandsFixture::SetUp();
    Settings().LoadLinksEnabled = Settings().LoadSentencesEnabled = false;
  }
  /// Connects and loads what the query finds.
  void ConnectAndLoad(const TNetworkQuery& q) {
    form->MenuConnect->Click();
    ASSERT_TRUE(KnowledgeBase().CheckConnection());
    ASSERT_NO_FATAL_FAILURE(Load(q));
    form->AfterGraphChanged();
  }
  /// P1 and its neighbours, loaded without links and sentences.
  void ConnectAndLoadAroundP1() {
    TNetworkQuery q;
    q.Components = {{101, 1, 1}};
    q.TypeFilter = q.DatabaseFilter = q.InteractionTypeFilter = {1, 2};
    ConnectAndLoad(q);
  }
  /// Opens the window as the view's menu does for the vertex.
  TVertexPropertyForm& Open(TVertex v) {
    form->OGLPopupMenu->SetTag(v->Index);
    form->MenuProperty->Click();
    return *form->OpenPropertyWindows().back();
  }
};

TEST_F(VertexPropertyDbTest, AnObjectsLinksAreReadWhenItsWindowOpens) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadAroundP1());
  for (const char* name : {"P1", "I1"})
    ASSERT_FALSE(Find(name)->Prop->Links.IsLoaded) << name;
  const TVertexPropertyForm& w = Open(Find("P1"));
  EXPECT_EQ(w.Caption(), "P1 - Homo sapiens");
  EXPECT_EQ(w.Model().LinkLines, Lines{"DBA - UP-P1|http://a/UP-P1"});
  EXPECT_TRUE(Find("P1")->Prop->Links.IsLoaded);
}

// The window waits for its details a few seconds at most: while another session holds the link
// table locked it opens without them, and the next window, once the lock is gone, reads them.
TEST_F(VertexPropertyDbTest, AWindowWhoseLinksAreHeldUpOpensWithoutThem) {
  MySQL().Params.Database = "kb_locked";
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadAroundP1());
  TDbConnection locker;
  locker.Connect(TestDbParams("kb_locked"));
  locker.Execute("LOCK TABLES link WRITE");
  const TVertexPropertyForm& w = Open(Find("P1"));
  locker.Execute("UNLOCK TABLES");
  EXPECT_EQ(w.Caption(), "P1 - Homo sapiens");
  EXPECT_TRUE(w.Model().LinkLines.empty());
  EXPECT_FALSE(Find("P1")->Prop->Links.IsLoaded);

  const TVertexPropertyForm& again = Open(Find("P1"));
  EXPECT_EQ(again.Model().LinkLines, Lines{"DBA - UP-P1|http://a/UP-P1"});
}

TEST_F(VertexPropertyDbTest, AnInteractionsLinksAndSentencesAreReadOnceForTwoWindows) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadAroundP1());
  const TVertex i1 = Find("I1");
  ASSERT_FALSE(i1->Prop->Sentences.IsLoaded);
  const TVertexPropertyForm& w = Open(i1);
  EXPECT_EQ(w.LabelInteractionType->Caption(), "binding");
  EXPECT_EQ(w.Model().LinkLines,
            (Lines{"DBA - i1a|http://a/i1a", "DBA - i1b|http://a/i1b", "DBA - i1e|http://a/i1e",
                   "DBB - i1c|", "DBB - i1d|", "DBB - i1f|"}));
  ASSERT_EQ(w.Model().Sentences.size(), 2u);
  EXPECT_EQ(w.Model().Sentences[0].PubMedId, "111");
  EXPECT_EQ(w.Model().Sentences[0].Text, "P1 binds P2");
  EXPECT_EQ(w.Model().Sentences[1].Text, "P1 and P2 again");
  EXPECT_NE(w.Model().SentencesPage.find("P1 binds P2<a style=\"text-decoration:none\" "
                                         "href=\"http://pm/111\">"),
            std::string::npos);
  EXPECT_EQ(w.ParticipantList->RowCount(), 3);

  // The second window finds them loaded and does not read them again.
  const TVertexPropertyForm& again = Open(i1);
  EXPECT_EQ(again.Model().Sentences.size(), 2u);
  EXPECT_EQ(i1->Prop->Sentences.Texts->Count(), 2);
  EXPECT_EQ(form->OpenPropertyWindows().size(), 2u);
}

TEST_F(VertexPropertyDbTest, AnIdWithAQuoteASemicolonAndABackslashIsPercentEncoded) {
  TNetworkQuery q;
  q.Components = {{103, 1, 0}};
  q.TypeFilter = q.DatabaseFilter = q.InteractionTypeFilter = {1, 2, 3};
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoad(q));
  const TVertexPropertyForm& w = Open(Find("P3"));
  EXPECT_EQ(w.Model().LinkLines, (Lines{"DBA - Q'1;x\\|http://a/Q%271%3Bx%5C", "DBB - P3ACC|"}));
}

// The same window over the web service, and a service that fails while the window opens.
using VertexPropertyWebServiceTest = OverWebService<VertexPropertyDbTest>;

TEST_F(VertexPropertyWebServiceTest,
       AnInteractionsDetailsComeFromTheServiceAndAFailureLeavesThemOut) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadAroundP1());
  const TVertex i1 = Find("I1");
  const TVertexPropertyForm& w = Open(i1);
  EXPECT_EQ(w.Model().LinkLines.size(), 6u);
  ASSERT_EQ(w.Model().Sentences.size(), 2u);
  EXPECT_EQ(w.Model().Sentences[1].PubMedId, "222");

  service.Misbehave("GetLinks", ws_test::TMisbehaviour::Http500);
  const TVertexPropertyForm& failed = Open(Find("P1"));
  EXPECT_TRUE(failed.Model().LinkLines.empty());
  EXPECT_FALSE(Find("P1")->Prop->Links.IsLoaded);
  const auto lines = ReadLines(folder.File("Kavrino.log"));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("ERROR: "); }));
}

}  // namespace
}  // namespace kavrino
