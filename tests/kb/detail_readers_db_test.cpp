/*
 * Checks how links, sentences and other details get from the database into a vertex property. The
 * first fixture fills one property at a time, both through the plain readers and through the
 * MySQL() calls that turn a database error into false. The second reads details for a whole set of
 * target vertices in one call, which returns false on a cancel and throws on a database error.
 * IsLoaded means that the details were asked for and read, even if there were none.
 */
#include "kb/db_detail_readers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "kb_fixture.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

class DetailReadersTest : public KnowledgeBaseTest {
 protected:
  // Only the key changes; links and sentences stay as they were, so a test can plant old content
  // first and see what a read does to it.
  TVertexProperty& Element(std::int32_t id, std::int32_t type) {
    p.ComponentId = id;
    p.ComponentType = type;
    return p;
  }
  TVertexProperty p;
};

TEST_F(DetailReadersTest, LinksAreReplacedInRowOrderWithEmptyIdsForNulls) {
  p.Links.Items = {{"old", 9}};
  ReadLinks(Db(), Element(103, 1));
  ASSERT_EQ(p.Links.Items.size(), 2u);
  EXPECT_EQ(p.Links.Items[0].LinkId, "Q'1;x\\");
  EXPECT_EQ(p.Links.Items[0].DbId, 1);
  EXPECT_EQ(p.Links.Items[1].LinkId, "P3ACC");
  EXPECT_TRUE(p.Links.IsLoaded);
  ReadLinks(Db(), Element(104, 1));
  ASSERT_EQ(p.Links.Items.size(), 1u);
  // A null id still yields an item, with an empty text, so the row is not lost.
  EXPECT_EQ(p.Links.Items[0].LinkId, "");
  // This component has no links: the earlier ones must go, and the empty list still counts as
  // loaded.
  ReadLinks(Db(), Element(201, 2));
  EXPECT_TRUE(p.Links.Items.empty());
  EXPECT_TRUE(p.Links.IsLoaded);
}

TEST_F(DetailReadersTest, LoadLinksWithoutLoadOnlyMarksThemNotLoaded) {
  p.Links.Items = {{"kept", 1}};
  p.Links.IsLoaded = true;
  // Answers true because choosing not to load is no failure. The old items stay, and only the flag
  // tells that they are not current.
  EXPECT_TRUE(MySQL().LoadLinks(Element(103, 1), false));
  EXPECT_FALSE(p.Links.IsLoaded);
  ASSERT_EQ(p.Links.Items.size(), 1u);
  EXPECT_EQ(p.Links.Items[0].LinkId, "kept");
}

TEST_F(DetailReadersTest, SentencesAreAppendedWithParallelPubMedIds) {
  p.Sentences.Texts->Add("earlier");
  p.Sentences.PubMedIds->Add("1");
  ReadSentences(Db(), Element(1001, 9));
  // Unlike links, sentences are added to what is there: one earlier and two read make three, so
  // index 2 is the second one read.
  ASSERT_EQ(p.Sentences.Texts->Count(), 3);
  EXPECT_EQ(p.Sentences.Texts->Strings(2), "P1 and P2 again");
  EXPECT_EQ(p.Sentences.PubMedIds->Strings(2), "222");
  EXPECT_TRUE(p.Sentences.IsLoaded);
}

TEST_F(DetailReadersTest, AnObjectHasNoSentencesToRead) {
  // Type 1 is an object, so there is nothing to fetch, and the empty lists are complete as they
  // are.
  EXPECT_TRUE(MySQL().LoadSentences(Element(101, 1), true));
  EXPECT_TRUE(p.Sentences.IsLoaded);
  EXPECT_EQ(p.Sentences.Texts->Count(), 0);
  EXPECT_TRUE(MySQL().LoadSentences(Element(1001, 9), false));
  EXPECT_FALSE(p.Sentences.IsLoaded);
}

TEST_F(DetailReadersTest, AFailedReadLeavesThePropertyAndAnswersFalse) {
  p.Links.Items = {{"kept", 1}};
  // Ending the session on the server makes the next statement fail, without any change to the
  // data.
  KillSession(Db().SessionId());
  EXPECT_FALSE(MySQL().LoadLinks(Element(103, 1), true));
  EXPECT_FALSE(MySQL().LoadSentences(Element(1001, 9), true));
  ASSERT_EQ(p.Links.Items.size(), 1u);
  EXPECT_EQ(p.Sentences.Texts->Count(), 0);
}

// The result's details, read kind by kind for the vertices being added.
class ResultDetailsTest : public KnowledgeBaseTest {
 protected:
  void SetUp() override {
    KnowledgeBaseTest::SetUp();
    // Seven components are in the result, but each test picks its own targets from them, so the
    // reader also meets components that it must leave alone.
    Db().Execute(
        "INSERT INTO network_components VALUES (101,1,0),(104,1,1),(201,2,1),(501,3,1),"
        "(1001,9,10),(1002,9,10),(1007,9,10)");
  }
  // The record is held through a pointer, so the returned reference stays valid when props grows
  // with later calls.
  TVertexProperty& Add(std::int32_t id, std::int32_t type) {
    props.push_back(std::make_unique<TVertexRec>());
    TVertex v = props.back().get();
    v->Prop = new TVertexProperty;
    v->Prop->ComponentId = id;
    v->Prop->ComponentType = type;
    targets[{id, type}] = v;
    return *v->Prop;
  }
  // The records own their properties only through a raw pointer, so these are freed here, before
  // the base fixture is taken down.
  void TearDown() override {
    for (auto& v : props)
      FreeVertexProperty(v->Prop);
    KnowledgeBaseTest::TearDown();
  }
  std::vector<std::unique_ptr<TVertexRec>> props;
  TVertexKeys targets;
  // 9 is the type that the interactions carry in these tests; the two flags ask for links and
  // sentences.
  TDetailChoice choice{9, true, true};
  std::atomic<bool> cancelled{false};
};

TEST_F(ResultDetailsTest, ObjectsGetSynonymsSpeciesConnectivityAndLinks) {
  TVertexProperty& p4 = Add(104, 1);
  TVertexProperty& g1 = Add(201, 2);
  TVertexProperty& human = Add(501, 3);
  // Planted to show that species are replaced, not added to.
  g1.Species = {{7, "stale"}};
  ASSERT_TRUE(ReadResultDetails(Db(), targets, choice, cancelled));

  EXPECT_EQ(p4.Synonyms->Count(), 1);
  EXPECT_EQ(human.Synonyms->Count(), 2);
  EXPECT_TRUE(p4.Species.empty());
  ASSERT_EQ(g1.Species.size(), 1u);
  EXPECT_EQ(g1.Species[0].Id, 502);
  EXPECT_EQ(g1.Species[0].Name, "Mus musculus");
  // Collected in a map because the order of the connectivity items is not part of the check. The
  // expected value means 3 partners of type 1 and 1 of type 2.
  std::map<std::int32_t, std::int32_t> partners;
  for (const TConnectivityItem& c : p4.Connectivity)
    partners[c.TypeId] = c.Count;
  EXPECT_EQ(partners, (std::map<std::int32_t, std::int32_t>{{1, 3}, {2, 1}}));
  ASSERT_EQ(g1.Connectivity.size(), 1u);
  EXPECT_EQ(g1.Connectivity[0].Count, 1);
  ASSERT_EQ(p4.Links.Items.size(), 1u);
  EXPECT_EQ(p4.Links.Items[0].LinkId, "");
  EXPECT_TRUE(g1.Links.IsLoaded);
  EXPECT_TRUE(g1.Links.Items.empty());
  EXPECT_EQ(p4.InteractionType, -1);
  EXPECT_TRUE(p4.Sentences.IsLoaded);
}

TEST_F(ResultDetailsTest, InteractionsGetTheirTypeAndSentences) {
  TVertexProperty& i1 = Add(1001, 9);
  TVertexProperty& i2 = Add(1002, 9);
  TVertexProperty& i7 = Add(1007, 9);
  ASSERT_TRUE(ReadResultDetails(Db(), targets, choice, cancelled));
  EXPECT_EQ(i1.InteractionType, 1);
  EXPECT_EQ(i7.InteractionType, -1);  // no row in interaction
  ASSERT_EQ(i1.Sentences.Texts->Count(), 2);
  EXPECT_EQ(i1.Sentences.PubMedIds->Count(), 2);
  ASSERT_EQ(i2.Sentences.PubMedIds->Count(), 1);
  // A sentence without a PubMed id still gets an empty entry, or the two lists would no longer
  // match by index.
  EXPECT_EQ(i2.Sentences.PubMedIds->Strings(0), "");
  EXPECT_TRUE(i7.Sentences.IsLoaded);
  EXPECT_EQ(i1.Links.Items.size(), 6u);
  EXPECT_EQ(i1.Synonyms->Count(), 0);
}

TEST_F(ResultDetailsTest, OnlyTheTargetsAreFilledAndTheChoiceIsHonoured) {
  TVertexProperty& i1 = Add(1001, 9);
  choice.Links = false;
  choice.Sentences = false;
  ASSERT_TRUE(ReadResultDetails(Db(), targets, choice, cancelled));
  // Details left out by the choice are marked as not loaded, so they can be told from details that
  // are merely empty. The interaction type is read regardless.
  EXPECT_FALSE(i1.Links.IsLoaded);
  EXPECT_FALSE(i1.Sentences.IsLoaded);
  EXPECT_EQ(i1.Sentences.Texts->Count(), 0);
  EXPECT_EQ(i1.InteractionType, 1);
  // The other six result components must not slip into the map, as they would if it were searched
  // with operator[].
  EXPECT_EQ(targets.size(), 1u);
}

TEST_F(ResultDetailsTest, ACancelStopsBeforeTheNextStatementAndAFailureThrows) {
  TVertexProperty& p4 = Add(104, 1);
  cancelled = true;
  EXPECT_FALSE(ReadResultDetails(Db(), targets, choice, cancelled));
  EXPECT_EQ(p4.Synonyms->Count(), 0);
  // Cleared so that the next call gets as far as the dead session; with the flag set it would only
  // answer false again.
  cancelled = false;
  KillSession(Db().SessionId());
  EXPECT_THROW(ReadResultDetails(Db(), targets, choice, cancelled), TDbError);
}

}  // namespace
}  // namespace kavrino
