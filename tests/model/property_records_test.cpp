/*
 * Checks the vertex and edge property records: what a new record holds, and how the copy and free
 * functions treat the caller's pointer. The copy tests fill a source with chosen values and
 * compare the copy field by field. Both free functions set the pointer they are given to null.
 */
#include <gtest/gtest.h>

#include "model/property_records.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

TEST(VertexProperty, NewRecordHasEmptyListsAndClearFlags) {
  TVertexProperty p;
  ASSERT_NE(p.Sentences.Texts, nullptr);
  ASSERT_NE(p.Sentences.PubMedIds, nullptr);
  ASSERT_NE(p.Synonyms, nullptr);
  EXPECT_EQ(p.Synonyms->Count(), 0);
  EXPECT_FALSE(p.Sentences.IsLoaded);
  EXPECT_FALSE(p.Links.IsLoaded);
  EXPECT_EQ(p.Selected, 0);
  EXPECT_FALSE(p.Marked);
  EXPECT_EQ(p.Level, 0);
  EXPECT_EQ(p.WorkMark, 0);
}

// Level is the exception here: the source has 2, yet the copy must show 0, while WorkMark 7 is
// carried over.
TEST(VertexProperty, CopyIsDeepKeepsWorkMarkAndDropsLevel) {
  TVertexProperty src;
  src.ComponentId = 42;
  src.ComponentType = 3;
  src.X = 1.5;
  src.Y = -2.5;
  src.WorkMark = 7;
  src.Level = 2;
  src.Name = "TP53";
  src.InteractionType = -1;
  src.Sentences.IsLoaded = true;
  src.Sentences.Texts->Add("binds");
  src.Sentences.PubMedIds->Add("12345");
  src.Selected = 1;
  src.Marked = true;
  src.Synonyms->Add("p53");
  src.Links.IsLoaded = true;
  src.Links.Items.push_back({"P04637", 4});
  src.Species.push_back({9606, "Homo sapiens"});
  src.Connectivity.push_back({2, 17});

  pTVertexProperty copy = new TVertexProperty;  // replaced, not leaked
  // The target already points to a record here; the edge test below starts from null instead.
  CopyVertexProperty(copy, src);
  EXPECT_EQ(copy->ComponentId, 42);
  EXPECT_EQ(copy->ComponentType, 3);
  EXPECT_EQ(copy->X, 1.5);
  EXPECT_EQ(copy->Y, -2.5);
  EXPECT_EQ(copy->WorkMark, 7);
  EXPECT_EQ(copy->Level, 0);
  EXPECT_EQ(copy->Name, "TP53");
  EXPECT_EQ(copy->InteractionType, -1);
  EXPECT_TRUE(copy->Sentences.IsLoaded);
  // Different pointers with equal contents show that the copy has lists of its own. With shared
  // lists, changing or freeing one record would affect the other.
  EXPECT_NE(copy->Sentences.Texts, src.Sentences.Texts);
  EXPECT_EQ(copy->Sentences.Texts->Strings(0), "binds");
  EXPECT_EQ(copy->Sentences.PubMedIds->Strings(0), "12345");
  EXPECT_EQ(copy->Selected, 1);
  EXPECT_TRUE(copy->Marked);
  EXPECT_NE(copy->Synonyms, src.Synonyms);
  EXPECT_EQ(copy->Synonyms->Strings(0), "p53");
  EXPECT_TRUE(copy->Links.IsLoaded);
  EXPECT_EQ(copy->Links.Items[0].LinkId, "P04637");
  EXPECT_EQ(copy->Links.Items[0].DbId, 4);
  EXPECT_NE(copy->Species.data(), src.Species.data());
  EXPECT_EQ(copy->Species[0].Name, "Homo sapiens");
  EXPECT_EQ(copy->Connectivity[0].Count, 17);

  // A synonym added to the source after copying must not appear in the copy, which stays at one.
  src.Synonyms->Add("TRP53");
  EXPECT_EQ(copy->Synonyms->Count(), 1);
  FreeVertexProperty(copy);
  EXPECT_EQ(copy, nullptr);
  // The first call left the pointer null, so this one checks that freeing null is accepted.
  FreeVertexProperty(copy);
  EXPECT_EQ(copy, nullptr);
}

// A style of 0xFFFF has all sixteen pattern bits set, so the line has no gaps.
TEST(EdgeProperty, NewRecordIsASolidLineOfWidthTwoSelectingInRed) {
  const TEdgeProperty p;
  EXPECT_EQ(p.Width, 2.0);
  EXPECT_EQ(p.Style, 0xFFFF);
  EXPECT_EQ(p.ArrowType, 0);
  EXPECT_FALSE(p.Selected);
  EXPECT_EQ(p.SelectColor, (TGLColor3{1, 0, 0}));
  EXPECT_EQ(p.Direction, 0);
  EXPECT_EQ(p.Weight, 0.0);
  EXPECT_TRUE(p.Role.empty());
}

TEST(EdgeProperty, CopyTakesEveryField) {
  TEdgeProperty src;
  src.Role = "activator";
  // The fractions in this test are exact in binary, so they can be compared for equality.
  src.Color = {0.5f, 0.25f, 1};
  src.Direction = -1;
  src.Width = 3.5;
  src.Style = 0x0F0F;
  src.ArrowType = 2;
  src.Selected = true;
  src.SelectColor = {0, 1, 0};
  src.SelectWidth = 4;
  src.SelectStyle = 0x00FF;
  src.Weight = 0.75;
  // With no record to start from, the copy function has to create one.
  pTEdgeProperty copy = nullptr;
  CopyEdgeProperty(copy, src);
  EXPECT_EQ(copy->Role, "activator");
  EXPECT_EQ(copy->Color, src.Color);
  EXPECT_EQ(copy->Direction, -1);
  EXPECT_EQ(copy->Width, 3.5);
  EXPECT_EQ(copy->Style, 0x0F0F);
  EXPECT_EQ(copy->ArrowType, 2);
  EXPECT_TRUE(copy->Selected);
  EXPECT_EQ(copy->SelectColor, src.SelectColor);
  EXPECT_EQ(copy->SelectWidth, 4);
  EXPECT_EQ(copy->SelectStyle, 0x00FF);
  EXPECT_EQ(copy->Weight, 0.75);
  FreeEdgeProperty(copy);
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
}  // namespace kavrino
