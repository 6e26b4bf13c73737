/*
 * Pins the SQL that a pathway query is turned into, as text and without a database. Named object
 * slots cut the template into segments. For a segment the script writes the start sets of both
 * ends, collects candidates inward from each, keeps what both walks reach at a meeting slot, and
 * walks outward again to confirm objects and interactions in nc_path. The tests call single steps
 * with a slot index k and a sense w of +1 or -1, or build the whole script with PathQueryScript.
 * Where a full text is compared, even spacing counts.
 */
#include "kb/path_query_script.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script_text_support.h"

namespace kavrino {
namespace {

TPathObjectSlot Named(std::int32_t id, std::int32_t type = 1) {
  TPathObjectSlot slot;
  slot.Components = {{id, type}};
  return slot;
}

TPathObjectSlot Unnamed(std::vector<std::int32_t> types = {},
                        std::vector<std::int32_t> species = {}) {
  TPathObjectSlot slot;
  slot.TypeFilter = std::move(types);
  slot.SpeciesFilter = std::move(species);
  return slot;
}

// These lists come back in the expected SQL as `it.TypeId IN (1)` and `l.DatabaseId IN (1,2)`, so
// a change here has to be repeated in the literals below.
TPathInteractionSlot Across(TPathDirection direction = TPathDirection::Any) {
  return {{1}, {1, 2}, direction};
}

// A chain of the given object slots, each two joined by an interaction slot of direction d.
TPathQuery Chain(std::vector<TPathObjectSlot> objects, TPathDirection d = TPathDirection::Any) {
  TPathQuery q;
  q.Objects = std::move(objects);
  // Needs at least one object slot, or size() - 1 wraps around. Five object slots get four
  // interaction slots.
  q.Interactions.assign(q.Objects.size() - 1, Across(d));
  return q;
}

// The lines that show the shape of a script: tables created and what enters nc_path.
std::vector<std::string> Shape(const TScriptLines& script) {
  std::vector<std::string> shape;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::string_view line = script[i];
    if (line.starts_with("CREATE TEMPORARY TABLE")) {
      // The cut keeps the spacing after TABLE, which tells start sets (one blank) from working
      // tables (two). `nc_tmp(` has no blank before its bracket, so find gives npos and that line
      // is kept whole.
      shape.push_back(std::string(line.substr(0, line.find(" ("))));
    } else if (line == "INSERT INTO nc_path" && i + 1 < script.size()) {
      // The line after the INSERT holds the source and the step number, so it is what tells one
      // insertion from another. The bound check above covers a script that ends with the INSERT.
      shape.push_back("nc_path <-" + script[i + 1]);
    }
  }
  return shape;
}

// The order is: result table and nc_path, start set of slot 0, start set of slot 1, interaction
// step, final collection. nc_path may hold the same id and type at several steps, so the result
// takes MIN(step) for each pair, as its primary key demands. Other participants of the found
// interactions are then added with step 100. The type 9 that picks the interactions among the
// result rows is the second argument of PathQueryScript.
constexpr char kTwoNamedSlots[] = R"sql(DROP TEMPORARY TABLE IF EXISTS network_components;
CREATE TEMPORARY TABLE  network_components (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0,
  PRIMARY KEY (obj_id,type)
) ENGINE InnoDB;
CREATE INDEX idx_network_components_step ON network_components (step);
DROP TEMPORARY TABLE IF EXISTS nc_path;
CREATE TEMPORARY TABLE  nc_path (
  ComponentId integer NOT NULL default 0,
  Componenttype integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
CREATE INDEX nc_path_step_index
   ON nc_path (step, ComponentId, ComponentType);
DROP TEMPORARY TABLE IF EXISTS nc_0;
CREATE TEMPORARY TABLE nc_0 (
  ComponentId integer UNSIGNED NOT NULL,
  ComponentType integer UNSIGNED NOT NULL,
  PRIMARY KEY (ComponentId, ComponentType)
)
ENGINE InnoDB
;
INSERT INTO nc_0 VALUES
(101,1);
DROP TEMPORARY TABLE IF EXISTS nc_tmp;
CREATE TEMPORARY TABLE nc_tmp(
 ComponentId integer
,ComponentType integer );
INSERT INTO nc_path
  SELECT *, 0 as step FROM nc_0;
DROP TEMPORARY TABLE IF EXISTS nc_1;
CREATE TEMPORARY TABLE nc_1 (
  ComponentId integer UNSIGNED NOT NULL,
  ComponentType integer UNSIGNED NOT NULL,
  PRIMARY KEY (ComponentId, ComponentType)
)
ENGINE InnoDB
;
INSERT INTO nc_1 VALUES
(102,1),(201,2);
DROP TEMPORARY TABLE IF EXISTS nc_tmp;
CREATE TEMPORARY TABLE nc_tmp(
 ComponentId integer
,ComponentType integer );
INSERT INTO nc_path
  SELECT *, 1 as step FROM nc_1;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_int;
CREATE TEMPORARY TABLE  nc_tmp_int (
  InteractionId integer UNSIGNED NOT NULL,
  ComponentType integer UNSIGNED NOT NULL,
  PRIMARY KEY (interactionId, ComponentType)
)
ENGINE InnoDB
;
INSERT INTO nc_tmp_int
SELECT it.`Id`, it.`ComponentType`
FROM nc_path p, nc_0 n, index_interaction_concern i, index_interaction_concern_interaction ii, interaction it
WHERE ii.Id=i.Id
  AND n.`ComponentId`=i.`ComponentId1` AND n.`ComponentType`=i.`ComponentType1`
  AND p.`ComponentId`=i.`ComponentId2` AND p.`Componenttype`=i.`ComponentType2`
  AND p.`step`=1
  AND ii.InteractionId=it.Id
  AND it.TypeId IN (1)
  AND EXISTS(
             SELECT * FROM index_interaction_link l
             WHERE l.InteractionId=it.Id
               AND l.DatabaseId IN (1,2)
             LIMIT 1
            )
GROUP BY it.Id;
INSERT INTO nc_path
  SELECT *, 0 as step FROM nc_tmp_int;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_int;
CREATE INDEX nc_path_index
   ON nc_path (ComponentId, ComponentType);
DROP TEMPORARY TABLE IF EXISTS network_components_1;
CREATE TEMPORARY TABLE  network_components_1 (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
INSERT INTO network_components
  SELECT ComponentId, ComponentType, MIN(step) FROM nc_path GROUP BY ComponentId, ComponentType;
INSERT INTO network_components_1
  SELECT DISTINCT i.`ComponentId`, i.`ComponentType`, 100 as step FROM interaction_concern i, network_components n
  WHERE n.`obj_id`=i.`InteractionId` AND n.`type`=9
    AND NOT EXISTS (
              SELECT * FROM nc_path p
              WHERE p.ComponentId=i.`ComponentId` AND p.ComponentType=i.`ComponentType`
    );
INSERT INTO network_components
  SELECT * FROM network_components_1;
DROP TEMPORARY TABLE IF EXISTS network_components_1;
CREATE TEMPORARY TABLE  network_components_1 (
  obj_id integer NOT NULL default 0,
  type integer NOT NULL default 0,
  step integer NOT NULL default 0
) ENGINE InnoDB;
)sql";

// Two neighbouring named slots: no object step, no join; one interaction step from slot 1
// back to slot 0 finds the interactions between the two start sets.
TEST(PathQueryScriptTest, TwoNamedNeighboursAreWrittenLineForLine) {
  TPathQuery q = Chain({Named(101), Named(102)});
  q.Objects[1].Components.push_back({201, 2});
  // The repeated object must be written once: nc_1 has a primary key on id and type, so a second
  // (102,1) would make the INSERT fail.
  q.Objects[1].Components.push_back({102, 1});
  EXPECT_EQ(Joined(PathQueryScript(q, 9)), kTwoNamedSlots);
}

TEST(PathQueryScriptTest, ObjectStepFiltersTypeAndSpeciesOfTheSlotItEnters) {
  const TPathQuery q = Chain({Named(101), Unnamed({1, 2}, {501, 502}), Named(103)});
  TScriptLines script;
  // A step leaves slot k and enters slot k + w, here 0 + 1 = 1, and writes its candidates into
  // nc_1cf. Type and species filters come from the slot entered, interaction types and databases
  // from the slot crossed. `step IN (0,2)` names both segment ends, so their objects don't become
  // candidates in between. An object whose species is NULL passes the species filter.
  PathObjectStep(q, PathSegment(0, 2), 0, +1, script);
  EXPECT_EQ(Joined(script), R"sql(DROP TEMPORARY TABLE IF EXISTS nc_1cf;
CREATE TEMPORARY TABLE  nc_1cf (
  ComponentId integer UNSIGNED NOT NULL,
  ComponentType integer UNSIGNED NOT NULL,
  PRIMARY KEY (ComponentId, ComponentType)
)
ENGINE InnoDB
;
INSERT INTO nc_1cf
SELECT DISTINCT i.`ComponentId2`, i.`ComponentType2`
FROM index_interaction_concern i, nc_0 nc
   , component_species_all c
WHERE
      i.`ComponentId1`=nc.ComponentId AND i.`ComponentType1`=nc.ComponentType
  AND i.`ComponentType2` IN (1,2)
  AND c.`componentId`=i.`ComponentId2` AND c.`componentType`=i.`ComponentType2`
  AND (c.`SpeciesId` IN (501,502) OR c.`SpeciesId` IS NULL)
  AND EXISTS (
              SELECT * FROM interaction it, index_interaction_concern_interaction ii
              WHERE ii.Id=i.Id AND ii.InteractionId=it.Id
                AND it.TypeId IN (1)
                AND EXISTS (
                             SELECT * FROM index_interaction_link l
                             WHERE l.InteractionId=it.Id
                               AND l.DatabaseId IN (1,2)
                             LIMIT 1
                           )
              LIMIT 1
             )
  AND NOT EXISTS (SELECT * FROM nc_path n WHERE n.ComponentId=i.ComponentId2 AND n.ComponentType=i.ComponentType2 AND n.step IN (0,2));
)sql");
}

// The lines of a directed object step that depend on the walking sense; the others are the
// undirected ones with the directed pair index.
TEST(PathQueryScriptTest, DirectedObjectStepReadsTheSideItsSenseGives) {
  struct Case {
    const char* name;
    TPathDirection direction;
    std::int32_t k, w;
    bool along;  // new objects on side 2
  };
  const std::string along[] = {
      "SELECT DISTINCT i.`ComponentId2`, i.`ComponentType2`",
      "      i.`ComponentId1`=nc.ComponentId AND i.`ComponentType1`=nc.ComponentType",
      "  AND i.`ComponentType2` IN (2)",
      "  AND c.`componentId`=i.`ComponentId2` AND c.`componentType`=i.`ComponentType2`",
      "  AND NOT EXISTS (SELECT * FROM nc_path n WHERE n.ComponentId=i.ComponentId2 AND "
      "n.ComponentType=i.ComponentType2 AND n.step IN (0,2));"};
  const std::string against[] = {
      "SELECT DISTINCT i.`ComponentId1`, i.`ComponentType1`",
      "      i.`ComponentId2`=nc.ComponentId AND i.`ComponentType2`=nc.ComponentType",
      "  AND i.`ComponentType1` IN (2)",
      "  AND c.`componentId`=i.`ComponentId1` AND c.`componentType`=i.`ComponentType1`",
      "  AND NOT EXISTS (SELECT * FROM nc_path n WHERE n.ComponentId=i.ComponentId1 AND "
      "n.ComponentType=i.ComponentType1 AND n.step IN (0,2));"};
  // In the directed index side 1 is the source and side 2 the target. New objects are on side 2
  // when the walk follows the arrow, that is for LeftToRight with +1 and RightToLeft with -1, and
  // on side 1 otherwise.
  const Case cases[] = {
      {"left to right, walking right", TPathDirection::LeftToRight, 0, +1, true},
      {"left to right, walking left", TPathDirection::LeftToRight, 2, -1, false},
      {"right to left, walking right", TPathDirection::RightToLeft, 0, +1, false},
      {"right to left, walking left", TPathDirection::RightToLeft, 2, -1, true},
  };
  for (const Case& c : cases) {
    // Type 2 and species 501 belong to slot 1, which is entered from slot 0 by +1 and from slot 2
    // by -1, so the filters are the same in all four cases.
    const TPathQuery q = Chain({Named(101), Unnamed({2}, {501}), Named(103)}, c.direction);
    TScriptLines script;
    PathObjectStep(q, PathSegment(0, 2), c.k, c.w, script);
    const std::string text = Joined(script);
    // The newlines on both sides make the match cover a whole line, so a longer line that contains
    // the text doesn't count.
    for (const std::string& line : c.along ? along : against)
      EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << c.name << ": " << line;
    EXPECT_NE(
        text.find("\nFROM index_path_interaction_concern i, nc_" + std::to_string(c.k) + " nc\n"),
        std::string::npos)
        << c.name;
    EXPECT_NE(text.find("SELECT * FROM interaction it, index_path_interaction_concern_interaction "
                        "ii\n"),
              std::string::npos)
        << c.name;
    // The undirected name is no substring of index_path_interaction_concern, so this finds only a
    // real use of the undirected index.
    EXPECT_EQ(text.find("index_interaction_concern"), std::string::npos) << c.name;
  }
}

TEST(PathQueryScriptTest, ObjectStepWithoutFiltersHasNeitherTypeNorSpeciesCondition) {
  const TPathQuery q = Chain({Named(101), Unnamed(), Unnamed(), Named(103)});
  TScriptLines script;
  // Leaves slot 3 to the left and enters slot 2, hence nc_2cb: the ending is cb for a walk to the
  // left and cf for one to the right. The slot where both walks meet has both tables.
  PathObjectStep(q, PathSegment(0, 3), 3, -1, script);
  const std::string text = Joined(script);
  EXPECT_NE(text.find("INSERT INTO nc_2cb\n"), std::string::npos);
  // WHERE directly after FROM shows that the species table isn't joined when there is no species
  // to filter by.
  EXPECT_NE(text.find("FROM index_interaction_concern i, nc_3 nc\nWHERE\n"), std::string::npos);
  EXPECT_EQ(text.find("component_species_all"), std::string::npos);
  EXPECT_EQ(text.find("i.`ComponentType2` IN"), std::string::npos);
}

// Walking left across a left-to-right slot into an unnamed slot: the candidates are the
// sources, the confirmed objects the targets, and the sources become the slot's objects.
TEST(PathQueryScriptTest, InteractionStepIntoAnUnnamedSlotConfirmsItsObjects) {
  const TPathQuery q =
      Chain({Named(101), Unnamed(), Unnamed(), Named(103)}, TPathDirection::LeftToRight);
  TScriptLines script;
  // Goes from slot 2 to slot 1. Interactions between a confirmed object of step 2 and a candidate
  // in nc_1 are collected first, because the partners are then read through them. That second
  // query doesn't look at nc_1 again, so further participants of these interactions can become
  // objects of slot 1 too. Walking left, objects and interactions both get step k - 1 = 1.
  PathInteractionStep(q, PathSegment(0, 3), 2, -1, script);
  EXPECT_EQ(Joined(script), R"sql(DROP TEMPORARY TABLE IF EXISTS nc_tmp_int;
CREATE TEMPORARY TABLE  nc_tmp_int (
  InteractionId integer UNSIGNED NOT NULL,
  ComponentType integer UNSIGNED NOT NULL,
  PRIMARY KEY (interactionId, ComponentType)
)
ENGINE InnoDB
;
INSERT INTO nc_tmp_int
SELECT it.`Id`, it.`ComponentType`
FROM nc_path p, nc_1 n, index_path_interaction_concern i, index_path_interaction_concern_interaction ii, interaction it
WHERE ii.Id=i.Id
  AND n.`ComponentId`=i.`ComponentId1` AND n.`ComponentType`=i.`ComponentType1`
  AND p.`ComponentId`=i.`ComponentId2` AND p.`Componenttype`=i.`ComponentType2`
  AND p.`step`=2
  AND ii.InteractionId=it.Id
  AND it.TypeId IN (1)
  AND EXISTS(
             SELECT * FROM index_interaction_link l
             WHERE l.InteractionId=it.Id
               AND l.DatabaseId IN (1,2)
             LIMIT 1
            )
GROUP BY it.Id;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_obj;
CREATE TEMPORARY TABLE  nc_tmp_obj (
  ComponentId integer UNSIGNED NOT NULL,
  ComponentType integer UNSIGNED NOT NULL
)
ENGINE InnoDB
;
INSERT INTO nc_tmp_obj
SELECT i.`ComponentId1`, i.`ComponentType1`
FROM index_path_interaction_concern i, index_path_interaction_concern_interaction ii, nc_path n, nc_tmp_int nt
WHERE ii.Id=i.Id
  AND nt.`InteractionId`=ii.`InteractionId`
  AND i.`ComponentId2`=n.`ComponentId` AND i.`ComponentType2`=n.`Componenttype`
  AND n.`step`=2
;
CREATE INDEX nc_tmp_obj_index
   ON nc_tmp_obj (ComponentId, ComponentType);
INSERT INTO nc_path
SELECT *, 1 as step FROM nc_tmp_obj GROUP BY ComponentId, ComponentType;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_obj;
INSERT INTO nc_path
  SELECT *, 1 as step FROM nc_tmp_int;
DROP TEMPORARY TABLE IF EXISTS nc_tmp_int;
)sql");
}

TEST(PathQueryScriptTest, InteractionStepJoinLinesFollowTheDirection) {
  struct Case {
    const char* name;
    TPathDirection direction;
    std::int32_t k, w;
    const char* candidates;  // join of the next slot's candidates n
    const char* confirmed;   // join of the confirmed objects p
    const char* partners;    // select of nc_tmp_obj
  };
  // Directed steps read candidates and partners from the same side, undirected ones from side 1
  // and side 2. The undirected index therefore has to hold a pair in both orders, or the partners
  // would not match the candidates. Example: right to left, walking right from slot 2, slot 3
  // holds the sources, so candidates and partners are both on side 1.
  const Case cases[] = {
      {"any, walking right", TPathDirection::Any, 2, +1,
       "  AND n.`ComponentId`=i.`ComponentId1` AND n.`ComponentType`=i.`ComponentType1`",
       "  AND p.`ComponentId`=i.`ComponentId2` AND p.`Componenttype`=i.`ComponentType2`",
       "SELECT i.`ComponentId2`, i.`ComponentType2`"},
      {"any, walking left", TPathDirection::Any, 2, -1,
       "  AND n.`ComponentId`=i.`ComponentId1` AND n.`ComponentType`=i.`ComponentType1`",
       "  AND p.`ComponentId`=i.`ComponentId2` AND p.`Componenttype`=i.`ComponentType2`",
       "SELECT i.`ComponentId2`, i.`ComponentType2`"},
      {"left to right, walking right", TPathDirection::LeftToRight, 2, +1,
       "  AND n.`ComponentId`=i.`ComponentId2` AND n.`ComponentType`=i.`ComponentType2`",
       "  AND p.`ComponentId`=i.`ComponentId1` AND p.`Componenttype`=i.`ComponentType1`",
       "SELECT i.`ComponentId2`, i.`ComponentType2`"},
      {"right to left, walking right", TPathDirection::RightToLeft, 2, +1,
       "  AND n.`ComponentId`=i.`ComponentId1` AND n.`ComponentType`=i.`ComponentType1`",
       "  AND p.`ComponentId`=i.`ComponentId2` AND p.`Componenttype`=i.`ComponentType2`",
       "SELECT i.`ComponentId1`, i.`ComponentType1`"},
      {"right to left, walking left", TPathDirection::RightToLeft, 2, -1,
       "  AND n.`ComponentId`=i.`ComponentId2` AND n.`ComponentType`=i.`ComponentType2`",
       "  AND p.`ComponentId`=i.`ComponentId1` AND p.`Componenttype`=i.`ComponentType1`",
       "SELECT i.`ComponentId2`, i.`ComponentType2`"},
  };
  for (const Case& c : cases) {
    // From the middle of the segment (0, 4) both ways lead into unnamed slots.
    const TPathQuery q =
        Chain({Named(101), Unnamed(), Unnamed(), Unnamed(), Named(103)}, c.direction);
    TScriptLines script;
    PathInteractionStep(q, PathSegment(0, 4), c.k, c.w, script);
    const std::string text = Joined(script);
    EXPECT_NE(text.find(std::string("\n") + c.candidates + "\n" + c.confirmed + "\n"),
              std::string::npos)
        << c.name;
    EXPECT_NE(text.find(std::string("INSERT INTO nc_tmp_obj\n") + c.partners + "\n"),
              std::string::npos)
        << c.name;
  }
}

TEST(PathQueryScriptTest, AnInteractionStepIntoAnEndSlotAddsInteractionsOnly) {
  const TPathQuery q = Chain({Named(101), Unnamed(), Named(103)});
  // From slot 1 both ways lead to a named end, whose objects enter nc_path with the start sets, so
  // nc_tmp_obj isn't needed. Interactions get the index of the slot crossed: k - 1 = 0 to the
  // left, k = 1 to the right.
  for (const auto& [k, w] : {std::pair{1, -1}, std::pair{1, +1}}) {
    TScriptLines script;
    PathInteractionStep(q, PathSegment(0, 2), k, w, script);
    const std::string text = Joined(script);
    EXPECT_EQ(text.find("nc_tmp_obj"), std::string::npos) << k << " " << w;
    EXPECT_NE(text.find("INSERT INTO nc_path\n  SELECT *, " + std::to_string(w > 0 ? 1 : 0) +
                        " as step FROM nc_tmp_int;\n"),
              std::string::npos)
        << k << " " << w;
  }
}

TEST(PathQueryScriptTest, SegmentsWalkInwardToTheMiddleAndOutwardFromIt) {
  struct Case {
    const char* name;
    TPathQuery query;
    std::vector<std::string> shape;
  };
  const std::string start = "CREATE TEMPORARY TABLE nc_";
  const std::string work = "CREATE TEMPORARY TABLE  nc_";
  // In segment (0, 3) the walks meet at slot 2: nc_1 and nc_2cf come from the left, nc_2cb from
  // the right, and the natural join keeps what both reach. Then the steps go from 2 to 1, adding
  // objects and interactions, and from 1 to 0 and 2 to 3, adding interactions only. Slot 1 has to
  // come before slot 0 because a step starts from objects already confirmed in nc_path. With slots
  // 0, 2 and 4 named, slot 2 ends one segment and begins the next, but its start set is written
  // once.
  const Case cases[] = {
      {"neighbours",
       Chain({Named(1), Named(2)}),
       {start + "0", "nc_path <-  SELECT *, 0 as step FROM nc_0;", start + "1",
        "nc_path <-  SELECT *, 1 as step FROM nc_1;", work + "tmp_int",
        "nc_path <-  SELECT *, 0 as step FROM nc_tmp_int;"}},
      {"segment (0, 3)",
       Chain({Named(1), Unnamed(), Unnamed(), Named(2)}),
       {start + "0", "nc_path <-  SELECT *, 0 as step FROM nc_0;", start + "3",
        "nc_path <-  SELECT *, 3 as step FROM nc_3;", work + "1", work + "2cf", work + "2cb",
        "nc_path <-  SELECT *, 2 as step FROM nc_2cb NATURAL JOIN nc_2cf;", work + "tmp_int",
        work + "tmp_obj",
        "nc_path <-SELECT *, 1 as step FROM nc_tmp_obj GROUP BY ComponentId, ComponentType;",
        "nc_path <-  SELECT *, 1 as step FROM nc_tmp_int;", work + "tmp_int",
        "nc_path <-  SELECT *, 0 as step FROM nc_tmp_int;", work + "tmp_int",
        "nc_path <-  SELECT *, 2 as step FROM nc_tmp_int;"}},
      {"named slots 0, 2 and 4",
       Chain({Named(1), Unnamed(), Named(2), Unnamed(), Named(3)}),
       {start + "0",
        "nc_path <-  SELECT *, 0 as step FROM nc_0;",
        start + "2",
        "nc_path <-  SELECT *, 2 as step FROM nc_2;",
        work + "1cf",
        work + "1cb",
        "nc_path <-  SELECT *, 1 as step FROM nc_1cb NATURAL JOIN nc_1cf;",
        work + "tmp_int",
        "nc_path <-  SELECT *, 0 as step FROM nc_tmp_int;",
        work + "tmp_int",
        "nc_path <-  SELECT *, 1 as step FROM nc_tmp_int;",
        start + "4",
        "nc_path <-  SELECT *, 4 as step FROM nc_4;",
        work + "3cf",
        work + "3cb",
        "nc_path <-  SELECT *, 3 as step FROM nc_3cb NATURAL JOIN nc_3cf;",
        work + "tmp_int",
        "nc_path <-  SELECT *, 2 as step FROM nc_tmp_int;",
        work + "tmp_int",
        "nc_path <-  SELECT *, 3 as step FROM nc_tmp_int;"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> shape = Shape(PathQueryScript(c.query, 9));
    // Leave out the frame: the result tables and nc_path itself.
    std::erase_if(shape, [](const std::string& line) {
      // ends_with drops the line that creates nc_path and keeps the entries that begin with
      // `nc_path <-`. The test for `nc_tmp(` matches the line that Shape leaves uncut.
      return line.find("network_components") != std::string::npos || line.ends_with("nc_path") ||
             line.ends_with("nc_tmp(");
    });
    EXPECT_EQ(shape, c.shape) << c.name;
  }
}

TEST(PathQueryScriptTest, ObjectsGivenByDatabaseIdentifierAreLookedUpAsEscapedLiterals) {
  TPathObjectSlot slot = Named(101);
  slot.Components.push_back({101, 1});
  // Database 0 matches links of every database, since `0=0` is true; `0=2` is false and leaves the
  // comparison with DatabaseId 2 to decide. In the SQL literal a backslash goes before the quote
  // and before the backslash, so the quote in the identifier doesn't end the string.
  slot.ComponentsByDatabaseId = {{0, "Q'1;x\\"}, {2, "P3ACC"}};
  TScriptLines script;
  WritePathStartSet(slot, 4, script);
  const std::string text = Joined(script);
  EXPECT_NE(text.find("INSERT INTO nc_4 VALUES\n(101,1);\n"), std::string::npos);
  EXPECT_NE(text.find(R"sql(INSERT INTO nc_tmp
  SELECT l.ComponentId, l.ComponentType
    FROM link l, entity e
    WHERE (0=0 OR l.DatabaseId=0) AND l.Id='Q\'1;x\\'
          AND e.Id=l.ComponentType
          AND e.Active=1
          AND NOT EXISTS (
               SELECT * FROM nc_4
               WHERE l.ComponentId=ComponentId AND l.ComponentType=ComponentType);
INSERT INTO nc_tmp
  SELECT l.ComponentId, l.ComponentType
    FROM link l, entity e
    WHERE (0=2 OR l.DatabaseId=2) AND l.Id='P3ACC'
)sql"),
            std::string::npos);
  // NOT EXISTS keeps out objects already listed by id, and DISTINCT removes those that two
  // identifiers both found; a duplicate would break the primary key of nc_4. nc_path is filled
  // last so that it also receives the objects looked up.
  EXPECT_NE(text.find(R"sql(ALTER TABLE nc_tmp ADD KEY idx_nc_tmp(ComponentType, ComponentId);
INSERT INTO nc_4
  SELECT DISTINCT * FROM nc_tmp;
DROP TEMPORARY TABLE IF EXISTS nc_tmp;
INSERT INTO nc_path
  SELECT *, 4 as step FROM nc_4;
)sql"),
            std::string::npos);
}

TEST(PathQueryScriptTest, ASlotWithoutDatabaseIdentifiersLooksNothingUp) {
  TScriptLines script;
  WritePathStartSet(Named(101), 0, script);
  const std::string text = Joined(script);
  // nc_tmp is still created for such a slot, as the expected script for two named slots shows, but
  // it gets no rows and no key.
  EXPECT_EQ(text.find("link l"), std::string::npos);
  EXPECT_EQ(text.find("ALTER TABLE"), std::string::npos);
}

TEST(PathQueryScriptTest, ANamedMiddleSlotSplitsTheTemplateIntoTwoSegments) {
  TPathQuery q = Chain({Named(1), Unnamed(), Named(2)});
  q.Objects[1].ComponentsByDatabaseId = {{0, "X"}};  // a named middle slot splits the segment
  const std::string text = Joined(PathQueryScript(q, 9));
  // A natural join is written where two walks meet at an unnamed slot. With slot 1 named, the
  // segments are (0, 1) and (1, 2), both of them plain neighbours, and nc_1 is a start set and not
  // a candidate table.
  EXPECT_EQ(text.find("NATURAL JOIN"), std::string::npos);
  EXPECT_NE(text.find("CREATE TEMPORARY TABLE nc_1 ("), std::string::npos);
}

TEST(PathQueryScriptTest, AnUnsearchableTemplateIsRefusedBeforeAnythingIsWritten) {
  TPathQuery q = Chain({Named(1), Named(2)});
  // An empty list would become `IN ()`, which MySQL doesn't accept, so the call throws and returns
  // no script.
  q.Interactions[0].DatabaseFilter.clear();
  EXPECT_THROW(PathQueryScript(q, 9), std::invalid_argument);
}

TEST(PathQueryProblemTest, SaysWhichSlotKeepsTheTemplateFromBeingSearched) {
  struct Case {
    const char* name;
    void (*change)(TPathQuery&);
    const char* problem;
  };
  // An empty text means that the template can be searched. Slots are numbered from 1 across both
  // kinds: Objects[i] is slot 2i + 1 and Interactions[i] is slot 2i + 2, so Objects[2] is slot 5
  // and Interactions[1] is slot 4.
  const Case cases[] = {
      {"searchable", [](TPathQuery&) {}, ""},
      {"middle slot without any filter", [](TPathQuery& q) { q.Objects[1] = Unnamed(); }, ""},
      {"named by a database identifier only",
       [](TPathQuery& q) {
         q.Objects[2] = TPathObjectSlot{{}, {{0, "X"}}, {}, {}};
       },
       ""},
      {"one object slot",
       [](TPathQuery& q) {
         // The interactions are cleared as well, so the counts still fit (1 - 1 = 0) and the
         // template is refused only for having too few object slots.
         q.Objects.resize(1);
         q.Interactions.clear();
       },
       "The pathway needs at least two object slots with one interaction slot between each "
       "two."},
      {"interaction slots do not match", [](TPathQuery& q) { q.Interactions.pop_back(); },
       "The pathway needs at least two object slots with one interaction slot between each "
       "two."},
      {"first slot names nothing", [](TPathQuery& q) { q.Objects[0] = Unnamed({1}); },
       "Pathway slot 1 names no object."},
      {"last slot names nothing", [](TPathQuery& q) { q.Objects[2] = Unnamed({1}); },
       "Pathway slot 5 names no object."},
      {"no interaction type", [](TPathQuery& q) { q.Interactions[1].InteractionTypeFilter = {}; },
       "Pathway slot 4 has no interaction type."},
      {"no database", [](TPathQuery& q) { q.Interactions[0].DatabaseFilter = {}; },
       "Pathway slot 2 has no database."},
  };
  for (const Case& c : cases) {
    TPathQuery q = Chain({Named(1), Unnamed({1}), Named(2)});
    c.change(q);
    EXPECT_EQ(PathQueryProblem(q), c.problem) << c.name;
  }
}

}  // namespace
}  // namespace kavrino
