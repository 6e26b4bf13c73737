/*
 * Checks the pool that hands out graph records: they start value-initialised, stay at their
 * address while the pool grows, and leave a place that is used again after deletion. Each test
 * gives back every record it took.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "model/graph.h"
#include "model/record_pool.h"

namespace kavrino {
namespace {

TEST(RecordPool, RecordsStartValueInitialisedAndKeepTheirAddress) {
  TRecordPool<TEdgeRec> pool;
  TEdgeRec* first = pool.New();
  first->Index = 7;
  first->Mark = 3;
  std::vector<TEdgeRec*> more;
  // Growing the pool must not move or overwrite the first record, since graph records refer to
  // each other by pointer.
  for (int i = 0; i < 1000; ++i)
    more.push_back(pool.New());
  EXPECT_EQ(first->Index, 7);
  EXPECT_EQ(first->Mark, 3);
  for (TEdgeRec* e : more) {
    EXPECT_EQ(e->Index, 0);
    EXPECT_EQ(e->V1, nullptr);
    EXPECT_EQ(e->Prop, nullptr);
    EXPECT_FALSE(e->Directed);
  }
  for (TEdgeRec* e : more)
    pool.Delete(e);
  pool.Delete(first);
}

TEST(RecordPool, AFreedPlaceIsReusedBeforeANewOne) {
  TRecordPool<TVertexRec> pool;
  TVertexRec* a = pool.New();
  TVertexRec* b = pool.New();
  // Leaves something in the record, so that reusing its place without constructing it anew would
  // show.
  a->Incidents.push_back({b, nullptr});
  pool.Delete(a);
  TVertexRec* c = pool.New();
  EXPECT_EQ(c, a);
  EXPECT_TRUE(c->Incidents.empty());
  EXPECT_EQ(c->Mark, 0);
  pool.Delete(b);
  pool.Delete(c);
}

// Enough records to fill several huge-page blocks: all distinct, aligned and writable.
TEST(RecordPool, ManyRecordsSpanBlocksWithoutOverlap) {
  TRecordPool<TEdgeRec> pool;
  std::vector<TEdgeRec*> records;
  for (std::int32_t i = 0; i < 200000; ++i) {
    records.push_back(pool.New());
    // Each record carries its own number; if two overlapped, a later write would spoil an earlier
    // number read back below.
    records.back()->Index = i;
  }
  std::set<TEdgeRec*> distinct(records.begin(), records.end());
  EXPECT_EQ(distinct.size(), records.size());
  for (std::int32_t i = 0; i < std::int32_t(records.size()); ++i) {
    ASSERT_EQ(records[std::size_t(i)]->Index, i);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(records[std::size_t(i)]) % alignof(TEdgeRec), 0u);
  }
  for (TEdgeRec* e : records)
    pool.Delete(e);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RecordPoolDeathTest, AUseAfterDeleteIsReportedUnderAddressSanitizer) {
  TRecordPool<TVertexRec> pool;
  TVertexRec* v = pool.New();
  pool.Delete(v);
  // The volatile read keeps the compiler from dropping an access whose value is unused.
  EXPECT_DEATH(static_cast<void>(*static_cast<volatile std::int32_t*>(&v->Mark)),
               "use-after-poison");
}
#endif

}  // namespace
}  // namespace kavrino
