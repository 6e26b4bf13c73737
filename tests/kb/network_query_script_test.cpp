/*
 * Checks the SQL text of the network query without a server: two tests compare whole texts line
 * for line, and the others search for fragments or count them. The helpers run one writer on an
 * empty script and join its lines into a single string. A change in the written SQL, even in its
 * spacing, shows in the full texts, while the fragment tests pin down when a section is written
 * and with which values. The writers watch a global cancel flag, so a test that sets it must not
 * leave it set for the next.
 */
#include "kb/network_query_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "model/common_variables.h"
#include "script_text_support.h"

namespace kavrino {
namespace {

// Contains the level sections only. The statements that create network_components and
// network_components_1 come from the full script, so this text could not run on its own.
std::string LevelText(const TNetworkQuery& query) {
  TScriptLines script;
  WriteLevelSections(query, script, NetworkQueryCancelled());
  return Joined(script);
}

// Contains the candidate search, the graph objects and the completion, all of which expect the
// level sections to have filled network_components.
std::string InteractionText(const TNetworkQuery& query) {
  TScriptLines script;
  WriteInteractionSections(query, script, NetworkQueryCancelled());
  return Joined(script);
}

// Counts matches that do not overlap, resuming after the end of each: "aa" occurs twice in "aaaa".
// The part must not be empty, or the search would stay at the same place forever.
std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// Fills the three filters that a neighbour search cannot do without, and leaves the species filter
// empty, which means no restriction.
TNetworkQuery FilteredQuery() {
  TNetworkQuery q;
  q.TypeFilter = {1, 2};
  q.InteractionTypeFilter = {1, 2};
  q.DatabaseFilter = {1};
  return q;
}

class NetworkQueryScriptTest : public ::testing::Test {
 protected:
  // The flag is global. Left set, it would make the writers skip their sections in every later
  // test of the process.
  void TearDown() override { NetworkQueryCancelled() = false; }
};

// A new network from two start objects at depth 1: every line as the server receives it.
TEST_F(NetworkQueryScriptTest, NewNetworkScriptIsWrittenLineForLine) {
  // Both objects have level 1, so they share one VALUES list and one neighbour step. The level is
  // the depth to search and is not stored: (101, 1, 1) is written as (101,1,0), and the neighbours
  // found from it get step 1.
  TNetworkQuery q = FilteredQuery();
  q.Components = {{101, 1, 1}, {102, 1, 1}};
  // network_components_tmp collects the objects of one level, and network_components_1 takes the
  // neighbours of each step. Neighbours already collected are filtered out through tmp, since the
  // primary key would reject them. The check against network_components at the end of the level
  // keeps the step an earlier level gave an object. The candidate search then joins the pair index
  // with the found objects on both sides; its condition on the ids takes each pair in one
  // direction only and leaves out an object paired with itself.
  EXPECT_EQ(Joined(NetworkQueryScript(q, NetworkQueryCancelled())),
            R"sql(DROP TEMPORARY TABLE IF EXISTS network_components;
CREATE TEMPORARY TABLE  network_components (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0,
  PRIMARY KEY (obj_id,type)
) ENGINE InnoDB;
CREATE INDEX idx_network_components_step ON network_components (step);
DROP TEMPORARY TABLE IF EXISTS network_components_1;
CREATE TEMPORARY TABLE  network_components_1 (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
DROP TEMPORARY TABLE IF EXISTS network_components_tmp;
CREATE TEMPORARY TABLE  network_components_tmp (
  obj_id integer NOT NULL default '0',
  type integer NOT NULL default '0',
  step integer NOT NULL default '0',
  PRIMARY KEY (obj_id,type) )
ENGINE InnoDB
;
CREATE INDEX idx_nc_tmp_step ON network_components_tmp (step);
INSERT INTO network_components_tmp VALUES
(101,1,0),(102,1,0);
INSERT INTO network_components_1
SELECT DISTINCT i.`ComponentId2`, i.`ComponentType2`, 1 as step
FROM index_interaction_concern i, network_components_tmp n
WHERE n.`obj_id`=i.`ComponentId1` AND n.`type`=i.`ComponentType1`
  AND n.`step`=0
  AND i.`ComponentType2` IN (1,2)
  AND EXISTS (
               SELECT * FROM index_interaction_concern_interaction ici, interaction ii
               WHERE ici.Id=i.Id AND ici.InteractionId=ii.Id
                 AND ii.TypeId IN (1,2)
                 AND EXISTS (
                              SELECT * FROM index_interaction_link l
                              WHERE l.InteractionId=ii.Id
                                AND l.DatabaseId IN (1)
                              LIMIT 1
                            )
               LIMIT 1
             );
DROP TEMPORARY TABLE IF EXISTS tmp;
CREATE TEMPORARY TABLE tmp
AS
SELECT * FROM network_components_1 n WHERE NOT EXISTS (SELECT * FROM network_components_tmp WHERE obj_id=n.obj_id AND type=n.type);
DROP TEMPORARY TABLE IF EXISTS network_components_1;
CREATE TEMPORARY TABLE  network_components_1 (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
INSERT INTO network_components_tmp
  SELECT * FROM tmp;
DROP TEMPORARY TABLE IF EXISTS tmp;
INSERT INTO network_components_1
  SELECT * FROM network_components_tmp nc
  WHERE NOT EXISTS (SELECT * FROM network_components WHERE nc.obj_id=obj_id AND nc.type=type);
DROP TEMPORARY TABLE IF EXISTS network_components_tmp;
INSERT INTO network_components
  SELECT * FROM network_components_1;
DROP TEMPORARY TABLE IF EXISTS network_components_1;
CREATE TEMPORARY TABLE  network_components_1 (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
DROP TEMPORARY TABLE IF EXISTS nc_tmp;
CREATE TEMPORARY TABLE nc_tmp (
ComponentId INTEGER,
ComponentType INTEGER
);
DROP TEMPORARY TABLE IF EXISTS network_components_2;
CREATE TEMPORARY TABLE network_components_2
AS
SELECT * FROM network_components;
DROP TEMPORARY TABLE IF EXISTS tmp_int;
CREATE TEMPORARY TABLE tmp_int
AS
SELECT DISTINCT ii.InteractionId
FROM index_interaction_concern i, index_interaction_concern_interaction ii,
     network_components_2 n, network_components n1
WHERE ii.Id=i.Id
  AND n.obj_id=i.ComponentId1 AND n.type=i.ComponentType1
  AND n1.obj_id=i.ComponentId2 AND n1.type=i.ComponentType2
  AND ((i.`ComponentId1`<i.`ComponentId2`)
       OR (i.`ComponentId1`=i.`ComponentId2` AND i.`ComponentType1`<i.`ComponentType2`));
CREATE INDEX tmp_ind0 ON tmp_int (InteractionId);
DROP TEMPORARY TABLE IF EXISTS nc_int_type;
CREATE TEMPORARY TABLE nc_int_type
AS
SELECT DISTINCT it.`Id`, it.`ComponentType`
FROM interaction it, tmp_int t
WHERE t.InteractionId=it.Id
  AND it.`TypeId` IN (1,2);
DROP TEMPORARY TABLE IF EXISTS tmp_int;
CREATE INDEX tmp_ind1 ON nc_int_type (Id, ComponentType);
INSERT INTO nc_tmp
SELECT DISTINCT it.Id, it.ComponentType
FROM nc_int_type it, index_interaction_link l
WHERE l.InteractionId=it.Id
  AND l.DatabaseId IN (1);
DROP TEMPORARY TABLE IF EXISTS nc_int_type;
DROP TEMPORARY TABLE IF EXISTS network_components_2;
DROP TEMPORARY TABLE IF EXISTS tmp;
CREATE TEMPORARY TABLE tmp
AS
SELECT i.`InteractionId`, count(i.`InteractionId`) as cc
FROM interaction_concern i, network_components n, nc_tmp n1
WHERE i.`InteractionId`=n1.ComponentId AND i.`ComponentId`=n.obj_id AND i.`ComponentType`=n.type
GROUP BY i.`InteractionId`;
CREATE INDEX tmp_ind_4 ON tmp (InteractionId,cc);
DROP TEMPORARY TABLE IF EXISTS nc_tmp;
DROP TEMPORARY TABLE IF EXISTS tmp_1;
CREATE TEMPORARY TABLE tmp_1
AS
SELECT i.`Id`, i.`ComponentType` FROM interaction i, tmp t
WHERE i.`Id`=t.InteractionId AND i.`Intertant_count`=t.cc;
DROP TEMPORARY TABLE IF EXISTS tmp;
INSERT INTO network_components
  SELECT *, 10 as step FROM tmp_1;
DROP TEMPORARY TABLE IF EXISTS tmp_1;
)sql");
}

// With OnlyDirect the first search pairs a start object, step 0, with an object of a step above 0.
// The join over all found objects is not written, so interactions between two neighbours are no
// candidates.
TEST_F(NetworkQueryScriptTest, AddObjectsOnlyDirectWritesGraphObjectsAndTheirInteractions) {
  TNetworkQuery q = FilteredQuery();
  q.OnlyDirect = true;
  // The object 101 is given twice at level -1 and must appear once in the values of tmp_3. The
  // object of level 1 is not in this text, as the level sections write it.
  q.Components = {{201, 2, 1}, {101, 1, -1}, {102, 1, -1}, {101, 1, -1}};
  // Graph objects get step -1 only if the search has not found them, so a found object keeps its
  // step. The second search pairs step -1 with a step above -1, never two graph objects. UNION
  // drops candidates found by both searches, which the completion relies on: it counts the
  // participants present and compares the count with `Intertant_count`. With two of three present,
  // 2 differs from 3 and the interaction is left out; a candidate listed twice would double its
  // count and be lost too.
  EXPECT_EQ(InteractionText(q), R"sql(DROP TEMPORARY TABLE IF EXISTS nc_tmp;
CREATE TEMPORARY TABLE nc_tmp (
ComponentId INTEGER,
ComponentType INTEGER
);
DROP TEMPORARY TABLE IF EXISTS network_components_2;
CREATE TEMPORARY TABLE network_components_2
AS
SELECT * FROM network_components WHERE step>0;
INSERT INTO nc_tmp
SELECT DISTINCT it.`Id`, it.`ComponentType`
FROM index_interaction_concern i, index_interaction_concern_interaction ii, interaction it,
     network_components n, network_components_2 n1
WHERE ii.Id=i.Id
  AND ii.InteractionId=it.Id
  AND it.`TypeId` IN (1,2)
  AND n.`step`=0
  AND n.obj_id=i.ComponentId1 AND n.type=i.ComponentType1
  AND n1.obj_id=i.ComponentId2 AND n1.type=i.ComponentType2
  AND EXISTS (
                SELECT * FROM index_interaction_link l
                WHERE l.InteractionId=it.Id
                  AND l.DatabaseId IN (1)
                LIMIT 1
              );
DROP TEMPORARY TABLE IF EXISTS network_components_2;
DROP TEMPORARY TABLE IF EXISTS tmp_3;
CREATE TEMPORARY TABLE tmp_3(
 obj_id integer
,type integer
);
INSERT INTO tmp_3 (obj_id, type) VALUES
(101,1),(102,1);
INSERT INTO network_components_1
  SELECT *, -1 as step FROM tmp_3 tt
  WHERE NOT EXISTS (SELECT * FROM network_components WHERE obj_id=tt.obj_id AND type=tt.type);
DROP TEMPORARY TABLE IF EXISTS tmp_3;
INSERT INTO network_components
  SELECT * FROM network_components_1;
DROP TEMPORARY TABLE IF EXISTS network_components_1;
CREATE TEMPORARY TABLE  network_components_1 (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
DROP TEMPORARY TABLE IF EXISTS network_components_2;
CREATE TEMPORARY TABLE network_components_2
AS
SELECT * FROM network_components WHERE step>-1;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_1;
CREATE TEMPORARY TABLE nc_tmp_1 (
ComponentId INTEGER,
ComponentType INTEGER
);
INSERT INTO nc_tmp_1
SELECT DISTINCT it.`Id`, it.`ComponentType`
FROM index_interaction_concern i, index_interaction_concern_interaction ii, interaction it,
     network_components n, network_components_2 n1
WHERE ii.Id=i.Id
  AND ii.InteractionId=it.Id
  AND it.`TypeId` IN (1,2)
  AND n.`step`=-1
  AND n.obj_id=i.ComponentId1 AND n.type=i.ComponentType1
  AND n1.obj_id=i.ComponentId2 AND n1.type=i.ComponentType2
  AND EXISTS (
                SELECT * FROM index_interaction_link l
                WHERE l.InteractionId=it.Id
                  AND l.DatabaseId IN (1)
                LIMIT 1
              );
DROP TEMPORARY TABLE IF EXISTS nc_tmp_2;
CREATE TEMPORARY TABLE nc_tmp_2
AS
SELECT * FROM nc_tmp UNION SELECT * FROM nc_tmp_1;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_1;
DROP TEMPORARY TABLE IF EXISTS nc_tmp;
DROP TEMPORARY TABLE IF EXISTS tmp;
CREATE TEMPORARY TABLE tmp
AS
SELECT i.`InteractionId`, count(i.`InteractionId`) as cc
FROM interaction_concern i, network_components n, nc_tmp_2 n1
WHERE i.`InteractionId`=n1.ComponentId AND i.`ComponentId`=n.obj_id AND i.`ComponentType`=n.type
GROUP BY i.`InteractionId`;
CREATE INDEX tmp_ind_4 ON tmp (InteractionId,cc);
DROP TEMPORARY TABLE IF EXISTS tmp_1;
CREATE TEMPORARY TABLE tmp_1
AS
SELECT i.`Id`, i.`ComponentType` FROM interaction i, tmp t
WHERE i.`Id`=t.InteractionId AND i.`Intertant_count`=t.cc;
DROP TEMPORARY TABLE IF EXISTS tmp;
INSERT INTO network_components
  SELECT *, 10 as step FROM tmp_1;
DROP TEMPORARY TABLE IF EXISTS tmp_1;
)sql");
}

TEST_F(NetworkQueryScriptTest, DatabaseIdentifierIsOneEscapedLiteral) {
  // No filter is set, because looking up an identifier does not depend on any of them.
  TNetworkQuery q;
  q.ComponentsByDatabaseId = {{0, "Q'1;x\\", 0}};
  const std::string text = LevelText(q);
  // For database id 0 the comparison 0=0 is true, so the link may come from any database; for
  // another id it is false and l.DatabaseId decides. NOT EXISTS skips objects already collected in
  // this level, and DISTINCT merges links that lead to the same object, as both would break the
  // primary key.
  EXPECT_NE(text.find(R"sql(INSERT INTO network_components_1
  SELECT l.ComponentId, l.ComponentType, 0
    FROM link l, entity e
    WHERE (0=0 OR l.DatabaseId=0) AND l.Id='Q\'1;x\\'
          AND e.Id=l.ComponentType
          AND e.Active=1
          AND NOT EXISTS (
               SELECT * FROM network_components_tmp
               WHERE l.ComponentId=obj_id AND l.ComponentType=type);
ALTER TABLE network_components_1 ADD KEY idx_network_components_1(type, obj_id, step);
INSERT INTO network_components_tmp
  SELECT DISTINCT * FROM network_components_1;)sql"),
            std::string::npos)
      << text;
}

TEST_F(NetworkQueryScriptTest, DatabaseEntriesOnAnotherLevelStillRecreateTheWorkTable) {
  TNetworkQuery q;
  q.Components = {{101, 1, 0}};
  // The identifier belongs to level 2 and the object to level 0, so the query has two levels and
  // only one of them has something to look up.
  q.ComponentsByDatabaseId = {{1, "UP-P1", 2}};
  const std::string text = LevelText(q);
  EXPECT_EQ(Occurrences(text, "FROM link l, entity e"), 1u);
  // The statements around the lookup depend on the whole query having identifiers, not on the
  // level: they are written for level 0 too, hence 2, while the lookup itself is written once.
  EXPECT_EQ(Occurrences(text, "ALTER TABLE network_components_1 ADD KEY"), 2u);
  EXPECT_EQ(Occurrences(text, "  SELECT DISTINCT * FROM network_components_1;"), 2u);

  // Without any identifier in the query these statements disappear from all levels.
  q.ComponentsByDatabaseId.clear();
  EXPECT_EQ(Occurrences(LevelText(q), "ALTER TABLE"), 0u);
}

TEST_F(NetworkQueryScriptTest, NeighbourStepsNeedDepthAndAllThreeFilters) {
  struct Case {
    const char* name;
    // The depth asked for, which is also the number of neighbour steps expected when no filter is
    // empty.
    std::int32_t level;
    void (*change)(TNetworkQuery&);
    std::size_t steps;
  };
  const Case cases[] = {
      {"depth 0", 0, [](TNetworkQuery&) {}, 0},
      {"depth 1", 1, [](TNetworkQuery&) {}, 1},
      {"depth 3", 3, [](TNetworkQuery&) {}, 3},
      {"no database", 2, [](TNetworkQuery& q) { q.DatabaseFilter.clear(); }, 0},
      {"no object type", 2, [](TNetworkQuery& q) { q.TypeFilter.clear(); }, 0},
      {"no interaction type", 2, [](TNetworkQuery& q) { q.InteractionTypeFilter.clear(); }, 0},
  };
  for (const Case& c : cases) {
    TNetworkQuery q = FilteredQuery();
    q.Components = {{101, 1, c.level}};
    c.change(q);
    const std::string text = LevelText(q);
    // This line opens the neighbour search and is written once per step, so counting it counts the
    // steps. With an empty filter there must be none: no neighbour could qualify, and an empty IN
    // () is a syntax error in MySQL.
    EXPECT_EQ(Occurrences(text, "FROM index_interaction_concern i, network_components_tmp n"),
              c.steps)
        << c.name;
    // The found objects are copied into the result even after no step at all, which keeps the
    // start objects. The line break in the searched text stops network_components_1 and
    // network_components_tmp from matching.
    EXPECT_EQ(Occurrences(text, "INSERT INTO network_components\n"), 1u) << c.name;
  }
}

TEST_F(NetworkQueryScriptTest, SpeciesFilterJoinsTheSpeciesOfEveryFoundObject) {
  TNetworkQuery q = FilteredQuery();
  q.Components = {{101, 1, 1}};
  // An empty species filter lifts the restriction, unlike the other three filters, where empty
  // means that nothing is searched.
  EXPECT_EQ(LevelText(q).find("component_species_all"), std::string::npos);
  q.SpeciesFilter = {501, 502};
  const std::string text = LevelText(q);
  EXPECT_NE(text.find("FROM index_interaction_concern i, network_components_tmp n\n"
                      ", component_species_all c\n"),
            std::string::npos);
  // The species is looked up for the second side of the index row, the neighbour being found, by
  // id and type together. The IS NULL half lets objects without a species through; with IN alone
  // they would be dropped, since a comparison with NULL is never true.
  EXPECT_NE(text.find("  AND i.`ComponentType2` IN (1,2)\n"
                      "  AND c.`componentId`=i.`ComponentId2` AND "
                      "c.`componentType`=i.`ComponentType2`\n"
                      "  AND (c.`SpeciesId` IN (501,502) OR c.`SpeciesId` IS NULL)\n"),
            std::string::npos);
}

TEST_F(NetworkQueryScriptTest, LevelsAreWrittenInAscendingOrderAndGraphObjectsApart) {
  TNetworkQuery q = FilteredQuery();
  // The levels are given out of order, 2, 0, -1, 1, so the order in the text cannot simply come
  // from the input.
  q.Components = {{103, 1, 2}, {101, 1, 0}, {104, 1, -1}, {102, 1, 1}};
  const std::string text = LevelText(q);
  // Each start object is written with step 0 whatever its level, so only its position in the text
  // tells which level comes first.
  const std::size_t l0 = text.find("(101,1,0);"), l1 = text.find("(102,1,0);"),
                    l2 = text.find("(103,1,0);");
  // Checking the last position is enough: npos is the largest value, so a missing first or second
  // object would fail one of the comparisons below.
  ASSERT_NE(l2, std::string::npos);
  EXPECT_LT(l0, l1);
  EXPECT_LT(l1, l2);
  // The graph object, level -1, belongs to the interaction sections and must not become a start
  // object.
  EXPECT_EQ(text.find("104"), std::string::npos);
  // Each of the three levels builds its own work table, and the graph objects add no fourth.
  EXPECT_EQ(Occurrences(text, "CREATE INDEX idx_nc_tmp_step"), 3u);
}

TEST_F(NetworkQueryScriptTest, AStartObjectGivenTwiceInALevelIsWrittenOnce) {
  TNetworkQuery q = FilteredQuery();
  // The object 101 is given twice at level 1 and once at level 2. Repeats are removed within a
  // level only, so the text needs one list with 101 and 102 and a second with 101 alone.
  q.Components = {{101, 1, 1}, {102, 1, 1}, {101, 1, 1}, {101, 1, 2}};
  const std::string text = LevelText(q);
  EXPECT_NE(text.find("INSERT INTO network_components_tmp VALUES\n(101,1,0),(102,1,0);\n"),
            std::string::npos);
  // Level 2 has to write the object again, because it starts from a new work table and searches
  // deeper from it.
  EXPECT_NE(text.find("INSERT INTO network_components_tmp VALUES\n(101,1,0);\n"),
            std::string::npos);
}

TEST_F(NetworkQueryScriptTest, WithoutInteractionFiltersOnlyTheEmptyCompletionIsWritten) {
  // All filters are empty here, so no interaction could qualify.
  TNetworkQuery q;
  q.Components = {{101, 1, 1}, {102, 1, -1}};
  const std::string text = InteractionText(q);
  // network_components_2 serves only the candidate searches, so its absence shows that neither of
  // them was written.
  EXPECT_EQ(text.find("network_components_2"), std::string::npos);
  EXPECT_NE(text.find("(102,1);"), std::string::npos);
  // The completion still runs on the empty nc_tmp and adds nothing, while the graph object (102,1)
  // is stored all the same.
  EXPECT_NE(text.find("FROM interaction_concern i, network_components n, nc_tmp n1\n"),
            std::string::npos);
}

TEST_F(NetworkQueryScriptTest, ANewNetworkWritesNoGraphSection) {
  TNetworkQuery q = FilteredQuery();
  // No object has level -1, so there is neither a list of graph objects, tmp_3, nor a second set
  // of candidates to merge, nc_tmp_2.
  q.Components = {{101, 1, 1}};
  const std::string text = InteractionText(q);
  EXPECT_EQ(text.find("tmp_3"), std::string::npos);
  EXPECT_EQ(text.find("nc_tmp_2"), std::string::npos);
}

TEST_F(NetworkQueryScriptTest, ACancelBeforeWritingLeavesOnlyTheTablesAndTheEmptyCompletion) {
  TNetworkQuery q = FilteredQuery();
  q.Components = {{101, 1, 1}, {102, 1, -1}};
  // Set before either writer starts, so each must notice the flag by itself.
  NetworkQueryCancelled() = true;
  EXPECT_EQ(LevelText(q), "");
  const std::string text = InteractionText(q);
  // The query has a graph object, 102, yet after a cancel it is not written.
  EXPECT_EQ(text.find("tmp_3"), std::string::npos);
  EXPECT_EQ(text.find("network_components_2"), std::string::npos);
  // The completion reads nc_tmp directly, as no merged table exists after a cancel.
  EXPECT_NE(text.find("nc_tmp n1"), std::string::npos);
}

}  // namespace
}  // namespace kavrino
