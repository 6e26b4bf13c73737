#include "kb/db_detail_readers.h"

#include <gtest/gtest.h>

#include "kb_fixture.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

class DetailReadersTest : public KnowledgeBaseTest {
 protected:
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
  EXPECT_EQ(p.Links.Items[0].LinkId, "");
  ReadLinks(Db(), Element(201, 2));
  EXPECT_TRUE(p.Links.Items.empty());
  EXPECT_TRUE(p.Links.IsLoaded);
}

TEST_F(DetailReadersTest, LoadLinksWithoutLoadOnlyMarksThemNotLoaded) {
  p.Links.Items = {{"kept", 1}};
  p.Links.IsLoaded = true;
  EXPECT_TRUE(MySQL().LoadLinks(Element(103, 1), false));
  EXPECT_FALSE(p.Links.IsLoaded);
  ASSERT_EQ(p.Links.Items.size(), 1u);
  EXPECT_EQ(p.Links.Items[0].LinkId, "kept");
}

TEST_F(DetailReadersTest, ConnectivityCountsPartnersOfActiveTypes) {
  ReadConnectivity(Db(), Element(201, 2));
  ASSERT_EQ(p.Connectivity.size(), 1u);
  EXPECT_EQ(p.Connectivity[0].TypeId, 1);
  EXPECT_EQ(p.Connectivity[0].Count, 1);
  ReadConnectivity(Db(), Element(999, 1));
  EXPECT_TRUE(p.Connectivity.empty());
}

TEST_F(DetailReadersTest, SentencesAreAppendedWithParallelPubMedIds) {
  p.Sentences.Texts->Add("earlier");
  p.Sentences.PubMedIds->Add("1");
  ReadSentences(Db(), Element(1001, 9));
  ASSERT_EQ(p.Sentences.Texts->Count(), 3);
  EXPECT_EQ(p.Sentences.Texts->Strings(2), "P1 and P2 again");
  EXPECT_EQ(p.Sentences.PubMedIds->Strings(2), "222");
  EXPECT_TRUE(p.Sentences.IsLoaded);
}

TEST_F(DetailReadersTest, AnObjectHasNoSentencesToRead) {
  EXPECT_TRUE(MySQL().LoadSentences(Element(101, 1), true));
  EXPECT_TRUE(p.Sentences.IsLoaded);
  EXPECT_EQ(p.Sentences.Texts->Count(), 0);
  EXPECT_TRUE(MySQL().LoadSentences(Element(1001, 9), false));
  EXPECT_FALSE(p.Sentences.IsLoaded);
}

TEST_F(DetailReadersTest, SynonymsSpeciesAndInteractionTypes) {
  ReadSynonyms(Db(), Element(501, 3));
  EXPECT_EQ(p.Synonyms->Count(), 2);
  ReadSpecies(Db(), Element(201, 2));
  ASSERT_EQ(p.Species.size(), 1u);
  EXPECT_EQ(p.Species[0].Id, 502);
  EXPECT_EQ(p.Species[0].Name, "Mus musculus");
  ReadSpecies(Db(), Element(104, 1));
  EXPECT_TRUE(p.Species.empty());
  ReadInteractionType(Db(), Element(1006, 9));
  EXPECT_EQ(p.InteractionType, 1);
  ReadInteractionType(Db(), Element(1007, 9));  // no row in interaction
  EXPECT_EQ(p.InteractionType, -1);
}

TEST_F(DetailReadersTest, AFailedReadLeavesThePropertyAndAnswersFalse) {
  p.Links.Items = {{"kept", 1}};
  KillSession(Db().SessionId());
  EXPECT_FALSE(MySQL().LoadLinks(Element(103, 1), true));
  EXPECT_FALSE(MySQL().LoadSentences(Element(1001, 9), true));
  EXPECT_FALSE(MySQL().LoadConnectivity(Element(103, 1)));
  ASSERT_EQ(p.Links.Items.size(), 1u);
  EXPECT_EQ(p.Sentences.Texts->Count(), 0);
  EXPECT_THROW(ReadSpecies(Db(), p), TDbError);
}

}  // namespace
}  // namespace kavrino
