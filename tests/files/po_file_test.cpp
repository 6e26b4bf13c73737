/*
 * Feeds PO texts to the parser and compares the entries, or the line number of the error, with
 * tables of expected results. Good texts must give exactly the listed entries in order, while
 * broken ones must throw EPoFormat with the line where reading stopped. The parser works on a
 * string, so only the last test touches the file system.
 */
#include "files/po_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_stream.h"

namespace kavrino {
namespace {

// Entries lists context, id, text and references for each entry expected; What names the case in a
// failure message.
struct TGoodCase {
  const char* What;
  std::string Text;
  std::vector<TPoEntry> Entries;
};

// Used only for the message of a failed comparison. The bars and brackets make empty fields and
// trailing blanks visible.
std::string Describe(const std::vector<TPoEntry>& entries) {
  std::string text;
  for (const TPoEntry& e : entries) {
    text += "[" + e.Context + "|" + e.Id + "|" + e.Text + "|";
    for (const std::string& r : e.References)
      text += r + " ";
    text += "]";
  }
  return text;
}

TEST(PoFile, ReadsEntriesWithTheirContextReferencesAndDecodedStrings) {
  // Backslashes are doubled for C++, so the parser itself sees \101 and \x42, octal and
  // hexadecimal for A and B. An empty msgid marks the header, which is dropped, but only if no
  // continuation follows: "Two lines" also begins with an empty string and is kept. An entry with
  // an empty msgstr is kept too, as "C" shows, and that text also ends without a line break.
  const TGoodCase cases[] = {
      {"one entry", "msgid \"About\"\nmsgstr \"O\"\n", {{"", "About", "O", {}}}},
      {"context and references",
       "#: ulocale.rsabout other.ref\n#: third\nmsgctxt \"ulocale.rsabout\"\nmsgid \"About\"\n"
       "msgstr \"O\"\n",
       {{"ulocale.rsabout", "About", "O", {"ulocale.rsabout", "other.ref", "third"}}}},
      {"strings continued over lines",
       "msgid \"\"\n\"Two \"\n\"lines\"\nmsgstr \"Dve \"\n  \"stroki\"\n",
       {{"", "Two lines", "Dve stroki", {}}}},
      {"C escapes",
       "msgid \"a\\tb\\n\\\"q\\\"\\\\\"\nmsgstr \"\\101\\x42\\?\\'\\r\"\n",
       {{"", "a\tb\n\"q\"\\", "AB?'\r", {}}}},
      {"header and comments left out",
       "# translator\nmsgid \"\"\nmsgstr \"Language: ru\\n\"\n\n#. extracted\n#| msgid \"Old\"\n"
       "msgid \"New\"\nmsgstr \"N\"\n",
       {{"", "New", "N", {}}}},
      {"fuzzy entries left out, the next one kept",
       "#, c-format, fuzzy\nmsgid \"A\"\nmsgstr \"a\"\n\n#, c-format\nmsgid \"B\"\nmsgstr \"b\"\n",
       {{"", "B", "b", {}}}},
      {"obsolete entries left out",
       "#~ msgid \"Gone\"\n#~ msgstr \"g\"\nmsgid \"A\"\nmsgstr \"a\"\n",
       {{"", "A", "a", {}}}},
      {"entries without blank lines between them",
       "msgid \"A\"\nmsgstr \"a\"\nmsgctxt \"k\"\nmsgid \"B\"\nmsgstr \"b\"\nmsgid \"C\"\nmsgstr "
       "\"\"",
       {{"", "A", "a", {}}, {"k", "B", "b", {}}, {"", "C", "", {}}}},
      {"plural entries give their first form",
       "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"fail\"\nmsgstr[1] \"faila\"\n",
       {{"", "file", "fail", {}}}},
      {"Windows line ends and indented lines",
       "msgid \"A\"\r\n   msgstr \"a\"\r\n",
       {{"", "A", "a", {}}}},
      {"trailing blanks kept", "msgid \"Path \"\nmsgstr \"Put \"\n", {{"", "Path ", "Put ", {}}}},
      {"empty text", "", {}},
  };
  for (const TGoodCase& c : cases) {
    const std::vector<TPoEntry> entries = ParsePo(c.Text);
    EXPECT_EQ(entries, c.Entries) << c.What << ": " << Describe(entries);
  }
}

TEST(PoFile, ABrokenTextNamesTheLineThatBreaksTheFormat) {
  const struct {
    const char* What;
    std::string Text;
    int Line;
  } cases[] = {
      {"unknown keyword", "msgid \"A\"\nmsgstr \"a\"\n\nmsgfoo \"x\"\n", 4},
      {"string not closed", "msgid \"A\nmsgstr \"a\"\n", 1},
      {"no string after the keyword", "msgid \"A\"\nmsgstr\n", 2},
      {"text after the string", "msgid \"A\" x\nmsgstr \"a\"\n", 1},
      {"unknown escape", "msgid \"A\\q\"\nmsgstr \"a\"\n", 1},
      {"continuation without keyword", "\"loose\"\nmsgid \"A\"\nmsgstr \"a\"\n", 1},
      {"msgstr without msgid", "msgstr \"a\"\n", 1},
      {"msgid twice", "msgid \"A\"\nmsgid \"B\"\nmsgstr \"b\"\n", 2},
      {"entry without msgstr before a blank line", "msgid \"A\"\n\nmsgid \"B\"\nmsgstr \"b\"\n", 2},
      {"entry without msgstr at the end", "msgid \"A\"\nmsgstr \"a\"\nmsgid \"B\"\n", 3},
      {"comment inside an entry", "msgid \"A\"\n#: key\nmsgstr \"a\"\n", 2},
      {"msgctxt after msgid", "msgid \"A\"\nmsgctxt \"k\"\nmsgstr \"a\"\n", 2},
  };
  for (const auto& c : cases) {
    // A plain EXPECT_THROW could not look at the line number and message of the exception.
    try {
      ParsePo(c.Text);
      ADD_FAILURE() << c.What << ": no error";
    } catch (const EPoFormat& e) {
      EXPECT_EQ(e.Line, c.Line) << c.What << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.Line) + ": ", 0), 0u)
          << e.what();
    }
  }
}

TEST(PoFile, AFileThatCannotBeReadThrows) {
  // The folder does not exist, so opening fails before any parsing; an exception type derived from
  // std::runtime_error satisfies the check as well.
  EXPECT_THROW(ReadPoFile("/nonexistent-folder/kavrino.ru.po"), std::runtime_error);
}

}  // namespace
}  // namespace kavrino
