/*
 * Fills one in-memory knowledge base with small tables of components, links, interactions and
 * styles, and hands the same constant object to each caller. The tables refer to one another by
 * number: components by id and type, edge styles by position in Styles. A changed id or a moved
 * style therefore has to be followed through the other tables and through the expected rows of the
 * fixture queries.
 */
#include "kb_fixture_data.h"

namespace kavrino::ws_test {

const TFixtureKb& FixtureKb() {
  static const TFixtureKb kb = [] {
    TFixtureKb k;
    k.PubMedLink = "http://pm/%s";
    k.ActiveEntities = {
        {1, "Protein", {}}, {2, "Gene", {}}, {3, "Species", {}}, {9, "Interaction", {}}};
    // The order is by name, so the ids run 3, 1, 2.
    k.InteractionTypes = {{3, "activation", {}}, {1, "binding", {}}, {2, "regulation", {}}};
    k.Databases = {{1, "DBA", "http://a/%s"}, {2, "DBB", ""}, {3, "PubMed", "http://pm/%s"}};
    k.InteractionDbs = {{1, "DBA", {}}, {2, "DBB", {}}};
    k.Components = {{101, 1, "P1"},           {102, 1, "P2"},  {103, 1, "P3"},
                    {104, 1, "P4"},           {201, 2, "G1"},  {501, 3, "Homo sapiens"},
                    {502, 3, "Mus musculus"}, {1001, 9, "I1"}, {1002, 9, "I2"},
                    {1003, 9, "I3"},          {1004, 9, "I4"}, {1005, 9, "I5"},
                    {1006, 9, "I6"},          {1007, 9, ""}};
    k.Synonyms = {{101, 1, "P1"},    {101, 1, "p1alias"},      {102, 1, "P2"},
                  {103, 1, "P3"},    {104, 1, "P4"},           {201, 2, "G1"},
                  {501, 3, "human"}, {501, 3, "Homo sapiens"}, {502, 3, "mouse"}};
    k.Links = {{"UP-P1", 101, 1, 1}, {"Q'1;x\\", 103, 1, 1}, {"P3ACC", 103, 1, 2}, {"", 104, 1, 2}};
    // The third character picks the database: i1c, i1d and i1f go to database 2, the other three
    // to database 1.
    for (const char* id : {"i1a", "i1b", "i1c", "i1d", "i1e", "i1f"})
      k.Links.push_back({id, 1001, 9, id[2] == 'c' || id[2] == 'd' || id[2] == 'f' ? 2 : 1});
    k.Links.push_back({"i2a", 1002, 9, 1});
    // Gives I6 twelve links, i6a to i6l, all in database 1.
    for (char c = 'a'; c <= 'l'; ++c)
      k.Links.push_back({std::string("i6") + c, 1006, 9, 1});
    // P4 has no species row, yet the "species" query expects it among its rows.
    k.Species = {{101, 1, 501, "Homo sapiens"},
                 {102, 1, 501, "Homo sapiens"},
                 {103, 1, 501, "Homo sapiens"},
                 {201, 2, 502, "Mus musculus"}};
    k.InteractionTypeOf = {{1001, 1}, {1002, 1}, {1003, 2}, {1004, 1}, {1005, 1}, {1006, 1}};
    // Concerns hold positions in this list, and the empty entry at 0 makes the used ones start at
    // 1: index 4 is the 00ff00 style of width 3.
    k.Styles = {{},
                {0, "000000", 1.0, 65535, 0},
                {1, "FF8000", 2.5, 255, 1},
                {-1, "zz0000", 1.0, 65535, 2},
                {0, "00ff00", 3, 61680, 3},
                {0, "0000FF", 1.5, 65535, 0}};
    k.Concerns = {{1001, 101, 1, 1, "participant"}, {1001, 102, 1, 1, "participant"},
                  {1002, 102, 1, 4, "participant"}, {1002, 103, 1, 1, "participant"},
                  {1003, 103, 1, 2, "source"},      {1003, 104, 1, 3, "target"},
                  {1004, 101, 1, 1, "participant"}, {1004, 102, 1, 1, "participant"},
                  {1004, 104, 1, 1, "participant"}, {1005, 102, 1, 1, "participant"},
                  {1005, 104, 1, 5, "participant"}, {1006, 104, 1, 1, "participant"},
                  {1006, 201, 2, 1, "participant"}};
    k.Sentences = {
        {1001, "111", "P1 binds P2"}, {1001, "222", "P1 and P2 again"}, {1002, "", "P2 binds P3"}};
    // Each pair stands in both directions, so the partners of an object can be found by Id1 and
    // Type1 alone: P4 has four rows, three with partners of type 1 and one of type 2.
    k.Partners = {{101, 1, 102, 1}, {102, 1, 101, 1}, {102, 1, 103, 1}, {103, 1, 102, 1},
                  {103, 1, 104, 1}, {104, 1, 103, 1}, {101, 1, 104, 1}, {104, 1, 101, 1},
                  {102, 1, 104, 1}, {104, 1, 102, 1}, {104, 1, 201, 2}, {201, 2, 104, 1}};
    return k;
  }();
  return kb;
}

}  // namespace kavrino::ws_test
