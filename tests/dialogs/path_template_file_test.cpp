// Pathway template files: what the writer emits, round trips, and the files the reader skips
// parts of or refuses.
#include "dialogs/pathway/path_template_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "files/files_test_support.h"
#include "path_template_samples.h"

namespace kavrino {
namespace {

// Checks pathway template files by writing templates to a temporary folder, reading them back and
// comparing, and by giving the reader hand-made or damaged documents. The fixture supplies the
// dictionary lists and the file helpers, and ExpectSame compares two templates slot by slot. A
// readable document with odd entries loses just those entries, while an unusable one must end in
// EPathTemplateError with the file's name in its text. Round trips, length limits and refused
// files run as parameterized suites over tables of cases.
void ExpectSame(const TPathTemplate& a, const TPathTemplate& b) {
  // The sizes are asserted first because the loops index both templates with the same i. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.Objects.size(), b.Objects.size());
  ASSERT_EQ(a.Interactions.size(), b.Interactions.size());
  for (std::size_t i = 0; i < a.Objects.size(); ++i) {
    SCOPED_TRACE("object slot " + std::to_string(i));
    EXPECT_EQ(a.Objects[i].Objects, b.Objects[i].Objects);
    EXPECT_EQ(a.Objects[i].Identifiers, b.Objects[i].Identifiers);
    EXPECT_EQ(a.Objects[i].Organisms, b.Objects[i].Organisms);
    EXPECT_EQ(a.Objects[i].Types.Items(), b.Objects[i].Types.Items());
  }
  for (std::size_t i = 0; i < a.Interactions.size(); ++i) {
    SCOPED_TRACE("interaction slot " + std::to_string(i));
    EXPECT_EQ(a.Interactions[i].Direction, b.Interactions[i].Direction);
    EXPECT_EQ(a.Interactions[i].Databases.Items(), b.Interactions[i].Databases.Items());
    EXPECT_EQ(a.Interactions[i].InteractionTypes.Items(),
              b.Interactions[i].InteractionTypes.Items());
  }
}

class PathTemplateFileTest : public ::testing::Test {
 protected:
  // The dictionaries' lists are put into the slots during reading, so that the checks in the file
  // have items to land on.
  TPathTemplate Read(const std::string& file) {
    return ReadPathTemplate(file, DictionarySlotLists());
  }
  // Returns the file's path, so that a call can be nested in Read or ReadFileBytes. Calls with the
  // same name write to the same file.
  std::string Write(const TPathTemplate& path, const std::string& name = "t.zelp") {
    const std::string file = folder.File(name);
    WritePathTemplate(path, file);
    return file;
  }
  // A document with the given root attributes and content.
  std::string Document(const std::string& root, const std::string& content) {
    // The same name is used each time, so a second document in one test replaces the first.
    const std::string file = folder.File("in.zelp");
    WriteFileBytes(file,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pathway_template version=\"1\" " +
                       root + ">" + content + "</pathway_template>\n");
    return file;
  }

  PathDictionaryScope dictionaries;
  TempFolder folder;
};

TEST_F(PathTemplateFileTest, AFreshTemplateIsWrittenInTheFileOrder) {
  // Both components of a fresh template are alike, so one text serves twice. Unchecked items carry
  // no checked attribute, and empty row lists are still written, as empty elements.
  const std::string types =
      "      <types>\n"
      "        <type name=\"Protein\" id=\"1\" />\n"
      "        <type name=\"Gene\" id=\"2\" />\n"
      "        <type name=\"Small molecule\" id=\"4\" />\n"
      "      </types>\n"
      "      <species />\n"
      "      <syn_components />\n"
      "      <db_components />\n";
  // Length counts the interactions, so length 1 means one interaction between two components.
  EXPECT_EQ(ReadFileBytes(Write(FilledTemplate(1))),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<pathway_template version=\"1\" length=\"1\">\n"
            "  <components>\n"
            "    <component id=\"0\">\n" +
                types +
                "    </component>\n"
                "    <component id=\"1\">\n" +
                types +
                "    </component>\n"
                "  </components>\n"
                "  <interactions>\n"
                "    <interaction id=\"0\" direction=\"0\">\n"
                "      <databases>\n"
                "        <database name=\"IntAct\" id=\"20\" />\n"
                "        <database name=\"BioGRID\" id=\"21\" />\n"
                "        <database name=\"KEGG\" id=\"22\" />\n"
                "      </databases>\n"
                "      <interactiontypes>\n"
                "        <interactiontype name=\"Binding\" id=\"10\" />\n"
                "        <interactiontype name=\"Expression\" id=\"11\" />\n"
                "      </interactiontypes>\n"
                "    </interaction>\n"
                "  </interactions>\n"
                "</pathway_template>\n");
}

TEST_F(PathTemplateFileTest, RowsAndChecksAreWrittenAsTheyStand) {
  TPathTemplate path = FilledTemplate(1);
  path.Objects[0].Objects.push_back(
      ObjectRow("TP53", "Protein", "Homo sapiens", "7157", "1", "9606"));
  path.Objects[0].Identifiers.push_back(IdentifierRow("P04637", "Any", "0"));
  path.Objects[0].Identifiers.push_back(IdentifierRow("7157", "Entrez", "5"));
  path.Objects[0].Organisms = {{"Homo sapiens", "9606"}};
  // Check takes positions in the list, not ids: position 1 is Gene with id 2, and below, position
  // 2 is KEGG with id 22.
  Check(path.Objects[0].Types, {1});
  path.Interactions[0].Direction = TSlotDirection::RightToLeft;
  Check(path.Interactions[0].Databases, {2});
  const std::string text = ReadFileBytes(Write(path));
  // Only the parts that the edits touched are looked for. The row's database name Any comes out in
  // lower case, and right to left is written as -1.
  for (const char* part :
       {"<type name=\"Gene\" id=\"2\" checked=\"1\" />",
        "<species>\n        <organism name=\"Homo sapiens\" id=\"9606\" />",
        "<syn_component name=\"TP53\" type=\"Protein\" organism=\"Homo sapiens\" "
        "componentid=\"7157\" componenttype=\"1\" speciesid=\"9606\" />",
        "<db_component id=\"P04637\" db_name=\"any\" db_id=\"0\" />",
        "<db_component id=\"7157\" db_name=\"Entrez\" db_id=\"5\" />",
        "<interaction id=\"0\" direction=\"-1\">",
        "<database name=\"KEGG\" id=\"22\" checked=\"1\" />"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

struct TRoundTrip {
  const char* What;
  int Length;
  // Applied to a filled template of the given length, which has Length interactions and Length + 1
  // object slots; the indexes used in an edit must stay within that.
  std::function<void(TPathTemplate&)> Edit;
};

const TRoundTrip kRoundTrips[] = {
    {"fresh", 1, [](TPathTemplate&) {}},
    {"every kind of row and check", 3,
     [](TPathTemplate& p) {
       p.Objects[0].Objects = {ObjectRow("TP53", "Protein", "Homo sapiens", "7157", "1", "9606"),
                               ObjectRow("ATP", "Small molecule", "", "5957", "4", "-1")};
       // The repeated row is intended: identifiers are not merged, so both must come back.
       p.Objects[1].Identifiers = {IdentifierRow("P04637", "Any", "0"),
                                   IdentifierRow("P04637", "Any", "0"),
                                   IdentifierRow("Q9", "UniProt", "3")};
       // Listed in the order in which the reader returns organisms, Homo sapiens ahead of Mus
       // musculus; the other way round the comparison after reading would fail.
       p.Objects[2].Organisms = {{"Homo sapiens", "9606"}, {"Mus musculus", "10090"}};
       Check(p.Objects[2].Types, {0, 2});
       p.Objects[3].Objects = {ObjectRow("MDM2", "Protein", "Homo sapiens", "4193", "1", "9606")};
       p.Interactions[0].Direction = TSlotDirection::LeftToRight;
       p.Interactions[1].Direction = TSlotDirection::RightToLeft;
       Check(p.Interactions[1].Databases, {0, 1, 2});
       Check(p.Interactions[2].InteractionTypes, {1});
     }},
    {"the longest template", 10,
     [](TPathTemplate& p) {
       // Ten is the greatest length a template can have, so this fills the last slots too.
       for (TInteractionSlotChoices& s : p.Interactions)
         Check(s.InteractionTypes, {0});
     }},
    {"texts that XML must escape", 1,
     [](TPathTemplate& p) {
       // An XML parser turns a plain tab or line break inside an attribute into a space, so the
       // writer has to emit them as character references for these texts to survive.
       p.Objects[0].Objects = {
           ObjectRow("a<b>&\"c\" 'd'", "Pro\ttein", "M\xc3\xbcller\nx", "1", "1", "")};
       p.Objects[1].Identifiers = {IdentifierRow("x\r\ny", "Any", "0")};
       // The name itself looks like an escape. Written without escaping its ampersand, it would
       // come back as a lone ampersand.
       p.Objects[1].Organisms = {{"&amp;", "7"}};
     }},
};

class RoundTripTest : public PathTemplateFileTest,
                      public ::testing::WithParamInterface<TRoundTrip> {};

// The edited template goes to first.zelp, is read back and compared, and is then written to
// second.zelp. Equal bytes show that reading lost nothing the writer emits, including the checked
// attributes, and that the writer's order is stable.
TEST_P(RoundTripTest, SaveOpenSaveGivesTheSameBytesAndTemplate) {
  TPathTemplate path = FilledTemplate(GetParam().Length);
  GetParam().Edit(path);
  const std::string first = Write(path, "first.zelp");
  const TPathTemplate read = Read(first);
  ExpectSame(read, path);
  // Reading the same file once more must give the same template.
  ExpectSame(Read(first), read);
  EXPECT_EQ(ReadFileBytes(Write(read, "second.zelp")), ReadFileBytes(first));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTripTest, ::testing::ValuesIn(kRoundTrips));

TEST_F(PathTemplateFileTest, ReadingSkipsWhatItCannotPlace) {
  // Length 2 gives object slots 0 to 2 and interaction slots 0 and 1. Components 3, -1 and two,
  // and interaction 2, therefore have no slot and are dropped without an error.
  const std::string file = Document(
      "length=\"2\"",
      "<components>"
      "<component id=\"0\"><types><type id=\"4\" checked=\"1\"/><type id=\"99\" checked=\"1\"/>"
      "<type id=\"x\" checked=\"1\"/><type id=\"1\" checked=\"0\"/></types>"
      "<species><organism name=\"Mus musculus\" id=\"10090\"/><organism name=\"Homo sapiens\" "
      "id=\"9606\"/>"
      "<organism name=\"Homo sapiens\" id=\"9606\"/><organism name=\"Bad\" id=\"12a\"/></species>"
      "<syn_components><syn_component name=\"A\" componentid=\"abc\" componenttype=\"1\"/>"
      "<syn_component name=\"B\" type=\"Gene\" organism=\"O\" componentid=\"2\" "
      "componenttype=\"2\"/>"
      "<syn_component name=\"B again\" componentid=\"2\" componenttype=\"2\"/></syn_components>"
      "<db_components><db_component id=\"P1\" db_name=\"whatever\" db_id=\"0\"/>"
      "<db_component id=\"P1\" db_name=\"whatever\" db_id=\"0\"/></db_components>"
      "<unknown/></component>"
      "<component id=\"3\"><syn_components><syn_component componentid=\"9\" componenttype=\"9\"/>"
      "</syn_components></component>"
      "<component id=\"-1\"/><component id=\"two\"/>"
      "</components>"
      "<interactions>"
      "<interaction id=\"1\" direction=\"-1\"><databases><database id=\"21\" "
      "checked=\"1\"/></databases>"
      "<interactiontypes><interactiontype id=\"10\" checked=\"1\"/><interactiontype id=\"20\" "
      "checked=\"1\"/>"
      "</interactiontypes></interaction>"
      "<interaction id=\"0\" direction=\"2\"/><interaction id=\"2\" direction=\"1\"/>"
      "</interactions>");
  const TPathTemplate path = Read(file);
  ASSERT_EQ(path.PathLen(), 2);
  const TObjectSlotChoices& first = path.Objects[0];
  // Only id 4 sticks, and it sits at position 2. Id 99 is not in the list, x is no number, and id
  // 1 is given with checked 0.
  EXPECT_EQ(first.Types.Checks(), (std::vector<bool>{false, false, true}));
  // The second Homo sapiens is a repeat and 12a is not a number, so two of the four organisms are
  // left, reordered.
  EXPECT_EQ(first.Organisms,
            (std::vector<TOrganismRow>{{"Homo sapiens", "9606"}, {"Mus musculus", "10090"}}));
  // The row with id abc is dropped, and "B again" repeats id 2 with type 2, so the first row with
  // that pair wins.
  EXPECT_EQ(first.Objects, (std::vector<TSynonymRow>{ObjectRow("B", "Gene", "O", "2", "2", "")}));
  // Database id 0 reads as Any whatever name the file gives, and repeated identifiers are kept,
  // unlike organisms and objects.
  EXPECT_EQ(first.Identifiers, (std::vector<TDatabaseIdRow>{IdentifierRow("P1", "Any", "0"),
                                                            IdentifierRow("P1", "Any", "0")}));
  for (std::size_t i : {1u, 2u}) {
    EXPECT_TRUE(path.Objects[i].Objects.empty());
    EXPECT_EQ(path.Objects[i].Types.CheckedIds(), std::vector<std::int32_t>{});
  }
  // Direction 2 is not one of the known values, so the slot stays at Any.
  EXPECT_EQ(path.Interactions[0].Direction, TSlotDirection::Any);
  EXPECT_EQ(path.Interactions[1].Direction, TSlotDirection::RightToLeft);
  EXPECT_EQ(path.Interactions[1].Databases.CheckedIds(), std::vector<std::int32_t>{21});
  // Id 20 belongs to a database, not to an interaction type, so its check finds no item in this
  // list.
  EXPECT_EQ(path.Interactions[1].InteractionTypes.CheckedIds(), std::vector<std::int32_t>{10});
}

// A slot named by several components takes the rows of all of them, each row once.
TEST_F(PathTemplateFileTest, RowsOfAComponentGivenTwiceAreMergedOnce) {
  const std::string file = Document(
      "length=\"1\"",
      "<components>"
      "<component id=\"0\"><species><organism name=\"Mus musculus\" id=\"10090\"/></species>"
      "<syn_components><syn_component name=\"A\" componentid=\"1\" componenttype=\"1\"/>"
      "<syn_component name=\"B\" componentid=\"1\" componenttype=\"2\"/></syn_components>"
      "</component>"
      "<component id=\"0\"><species><organism name=\"MUS MUSCULUS\" id=\"10090\"/>"
      "<organism name=\"Homo sapiens\" id=\"9606\"/></species>"
      "<syn_components><syn_component name=\"A again\" componentid=\"1\" componenttype=\"1\"/>"
      "<syn_component name=\"C\" componentid=\"11\" componenttype=\"\"/>"
      "<syn_component name=\"D\" componentid=\"11\" componenttype=\"1\"/></syn_components>"
      "</component>"
      "</components>");
  const TPathTemplate path = Read(file);
  const TObjectSlotChoices& slot = path.Objects[0];
  // The second component spells Mus musculus in capitals under the same id; that adds no row, and
  // the first spelling stays.
  EXPECT_EQ(slot.Organisms,
            (std::vector<TOrganismRow>{{"Homo sapiens", "9606"}, {"Mus musculus", "10090"}}));
  // A and B share id 1 but differ in type, so both stay, while "A again" repeats A. C has an empty
  // type and is dropped, which leaves D as the row for id 11.
  EXPECT_EQ(slot.Objects, (std::vector<TSynonymRow>{ObjectRow("A", "", "", "1", "1", ""),
                                                    ObjectRow("B", "", "", "1", "2", ""),
                                                    ObjectRow("D", "", "", "11", "1", "")}));
}

struct TLengthCase {
  const char* Length;
  int PathLen;
};

class LengthTest : public PathTemplateFileTest,
                   public ::testing::WithParamInterface<TLengthCase> {};

TEST_P(LengthTest, IsKeptWithinOneToTen) {
  // Whole numbers out of range are pulled to the nearest limit instead of being refused: -4
  // becomes 1 and 15 becomes 10. Content may be empty, since the length alone decides the number
  // of slots.
  EXPECT_EQ(Read(Document(std::string("length=\"") + GetParam().Length + "\"", "")).PathLen(),
            GetParam().PathLen);
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthTest,
                         ::testing::Values(TLengthCase{"0", 1}, TLengthCase{"-4", 1},
                                           TLengthCase{"1", 1}, TLengthCase{"7", 7},
                                           TLengthCase{"10", 10}, TLengthCase{"15", 10}));

struct TBadFile {
  const char* What;
  // Gets the bytes of a properly written template of length 1 and returns those of the file to
  // refuse, so that a case can differ from a good file in one point.
  std::function<std::string(const std::string& valid)> Bytes;
  const char* Message;  // a part of the error's text
  bool Logged;          // "ERROR: Incorrect XML format"
};

// The entities would expand to just 30 characters, far below the size limits. The expected message
// speaks of the document type, so the declaration itself is the reason for refusal, before the
// length is looked at.
const std::string kBomb =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
    "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]>\n"
    "<pathway_template version=\"1\" length=\"&lol2;\"><components><component id=\"0\">"
    "<db_components><db_component id=\"&lol2;\" db_id=\"0\"/></db_components></component>"
    "</components></pathway_template>\n";

const TBadFile kBadFiles[] = {
    {"truncated", [](const std::string& v) { return v.substr(0, v.size() / 2); },
     "not a well-formed", true},
    {"empty", [](const std::string&) { return std::string(); }, "not a well-formed", true},
    {"not XML", [](const std::string&) { return std::string("length=2"); }, "not a well-formed",
     true},
    {"internal entities", [](const std::string&) { return kBomb; }, "document type", true},
    {"an external entity",
     [](const std::string&) {
       return std::string(
           "<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
           "<pathway_template length=\"1\"><components><component id=\"0\"><db_components>"
           "<db_component id=\"&x;\" db_id=\"0\"/></db_components></component></components>"
           "</pathway_template>");
     },
     "document type", true},
    {"a huge attribute",
     [](const std::string& v) {
       std::string bytes = v;
       // The offset 6 skips the attribute's name, equals sign and opening quote, so the filler
       // lands inside the value. The value grows to 5007 characters, over the limit of 4096, while
       // the XML stays well formed.
       return bytes.insert(bytes.find("name=\"Protein\"") + 6, std::string(5000, 'x'));
     },
     "longer than 4096", true},
    {"no length",
     [](const std::string& v) {
       // Ten is the length of the replaced attribute text. The document stays well formed, so only
       // the missing length can be the cause.
       return std::string(v).replace(v.find("length=\"1\""), 10, "size=\"1\"");
     },
     "no pathway length", true},
    {"length x",
     [](const std::string& v) {
       return std::string(v).replace(v.find("length=\"1\""), 10, "length=\"x\"");
     },
     "no pathway length", true},
    {"length 1.5",
     [](const std::string& v) {
       // The leading 1 must not be taken as the length: the whole text has to be an integer.
       return std::string(v).replace(v.find("length=\"1\""), 10, "length=\"1.5\"");
     },
     "no pathway length", true},
    {"over 16 MB",
     [](const std::string& v) {
       // Blanks between the XML declaration and the root element are allowed, so size is the only
       // thing wrong: 17 MB of them against a limit of 16. This refusal does not log the format
       // error.
       return std::string(v).insert(v.find("<pathway"), std::string(17u << 20, ' '));
     },
     "larger than 16 MB", false},
};

class BadFileTest : public PathTemplateFileTest, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(BadFileTest, IsRefusedWithAClearMessage) {
  const std::string valid = ReadFileBytes(Write(FilledTemplate(1)));
  const std::string file = folder.File("bad.zelp");
  WriteFileBytes(file, GetParam().Bytes(valid));
  // Set up after the good file is written and before Read, so that the lines counted below come
  // from the reading.
  LogCapture log(folder);
  try {
    Read(file);
    // Reached only when Read returns normally, which is the failure here.
    FAIL() << "read";
  } catch (const EPathTemplateError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
    // The message must name the file as well as the reason.
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
  const std::vector<std::string> lines = log.Lines();
  // Compares whole lines and counts them, so a format error logged twice fails as well.
  EXPECT_EQ(std::ranges::count(lines, "ERROR: Incorrect XML format"), GetParam().Logged ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest, ::testing::ValuesIn(kBadFiles));

// A folder's path exists but has no content to read, so it must end in the same error as a missing
// file.
TEST_F(PathTemplateFileTest, AMissingFileOrAFolderIsRefused) {
  for (const std::string& name : {folder.File("missing.zelp"), folder.Path().string()}) {
    try {
      Read(name);
      ADD_FAILURE() << name;
    } catch (const EPathTemplateError& e) {
      EXPECT_NE(std::string(e.what()).find(name + " could not be read"), std::string::npos)
          << e.what();
    }
  }
}

// Opened from the dialog, a FIFO no one writes would hold the window: it is refused at once,
// as is a link to an endless device.
TEST_F(PathTemplateFileTest, AFifoOrALinkToADeviceIsRefusedAtOnce) {
  // Opening a FIFO for reading normally waits until a writer opens the other end, and /dev/zero
  // never reaches an end. Both have to be recognized by their kind, not by reading them.
  const std::string fifo = folder.File("fifo.zelp"), zero = folder.File("zero.zelp");
  MakeFifo(fifo);
  // The link is named like a template, so the reader has to judge what the link leads to.
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& name : {fifo, zero}) {
    std::string error;
    // The error is caught inside the callable and kept in a string for the comparison afterwards;
    // the string stays empty if Read accepts the file.
    EXPECT_TRUE(ReturnsWithoutAWriter(name, [&] {
      try {
        Read(name);
      } catch (const EPathTemplateError& e) {
        error = e.what();
      }
    }));
    EXPECT_EQ(error, "The pathway template " + name + " could not be read: Not a regular file");
  }
}

TEST_F(PathTemplateFileTest, DeepNestingIsReadWithoutRecursion) {
  std::string nested;
  // A reader that called itself for each of the 200000 levels would be likely to run out of stack.
  // The unknown elements are skipped, and the length 3 still comes through.
  for (int i = 0; i < 200000; ++i)
    nested += "<x>";
  for (int i = 0; i < 200000; ++i)
    nested += "</x>";
  EXPECT_EQ(Read(Document("length=\"3\"", "<components>" + nested + "</components>")).PathLen(), 3);
}

// Bytes changed, dropped or repeated at random, with XML's own pieces among them.
TEST_F(PathTemplateFileTest, MutatedFilesAreReadOrRefusedCleanly) {
  // Rows of each kind and one check are put in, so that changes can hit every sort of element.
  TPathTemplate path = FilledTemplate(2);
  path.Objects[0].Objects = {ObjectRow("TP53", "Protein", "Homo sapiens", "7157", "1", "9606")};
  path.Objects[2].Identifiers = {IdentifierRow("P04637", "Any", "0")};
  path.Objects[1].Organisms = {{"Homo sapiens", "9606"}};
  Check(path.Interactions[0].Databases, {0});
  const std::string valid = ReadFileBytes(Write(path));
  const std::string pieces[] = {
      "<",  ">",           "\"",        "&",  "&amp;", "<!DOCTYPE x>", "id=\"",
      "-1", "99999999999", "length=\"", "\0", "\xff",  "</component>"};
  // The fixed seed makes each run produce the same files, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string file = folder.File("mutated.zelp");
  LogCapture log(folder);
  int read = 0;
  for (int round = 0; round < 600; ++round) {
    std::string bytes = valid;
    // The bound is drawn again before each pass: the first always runs and a fifth never does, so
    // a round makes one to four changes.
    for (int change = 0; change < 1 + int(random() % 4); ++change) {
      // A change removes at most 39 bytes, so four cannot empty the text and the remainder is
      // never taken by zero. The position is always inside the text, as insert and substr need.
      const std::size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes.insert(at, pieces[random() % std::size(pieces)]);
          break;
        case 1:
          // A count that reaches past the end just removes the rest.
          bytes.erase(at, random() % 40);
          break;
        default:
          bytes.insert(at, bytes.substr(at, random() % 200));
      }
    }
    WriteFileBytes(file, bytes);
    try {
      const TPathTemplate t = Read(file);
      // Whatever the damage, a template that is accepted must keep its basic rules: a length
      // within the limits and one object slot more than interactions.
      EXPECT_GE(t.PathLen(), 1);
      EXPECT_LE(t.PathLen(), TPathTemplate::kMaxPathLen);
      EXPECT_EQ(t.Objects.size(), t.Interactions.size() + 1);
      ++read;
    } catch (const EPathTemplateError&) {
    }
  }
  // At least one damaged file must still be read, or the checks on accepted templates would never
  // have run.
  EXPECT_GT(read, 0);
}

TEST_F(PathTemplateFileTest, AFailedWriteLeavesTheOldFile) {
  const std::string file = Write(FilledTemplate(1));
  const std::string before = ReadFileBytes(file);
  // The target's folder does not exist, so the write must throw; the type of the exception is left
  // open.
  EXPECT_ANY_THROW(WritePathTemplate(FilledTemplate(2), folder.File("no/such/folder/t.zelp")));
  EXPECT_EQ(ReadFileBytes(file), before);
}

TEST_F(PathTemplateFileTest, ChecksNeedTheSlotsListsFromTheFiller) {
  TPathTemplate path = FilledTemplate(1);
  Check(path.Objects[0].Types, {0});
  Check(path.Interactions[0].Databases, {0});
  const std::string file = Write(path);
  // These fillers do nothing, so the lists stay empty. The file's own type and database names are
  // not used to build them, and its checks find no item to mark.
  const TPathTemplate unfilled =
      ReadPathTemplate(file, {[](TObjectSlotChoices&) {}, [](TInteractionSlotChoices&) {}});
  EXPECT_TRUE(unfilled.Objects[0].Types.Items().empty());
  EXPECT_TRUE(unfilled.Interactions[0].Databases.Items().empty());
}

}  // namespace
}  // namespace kavrino
