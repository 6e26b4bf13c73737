/*
 * Turns a vertex's record into the strings that a property window shows and the texts that its
 * copy buttons produce. FetchVertexDetails comes first, because DescribeVertex reads only what the
 * record already holds and loads nothing. A link line packs caption and address into one string
 * split at the first "|", so lists and reports cut out the part they need. Dictionary gaps are
 * logged and end in a fall-back text or a dropped line, so the rest of the window still fills.
 */
#include "dialogs/properties/vertex_property_model.h"

#include <algorithm>
#include <exception>
#include <string>

#include "files/dictionary_lookup.h"
#include "files/xml_utils.h"
#include "kb/db_connection.h"
#include "model/exception_class.h"
#include "model/knowledge_base.h"
#include "model/log.h"
#include "model/resource_strings.h"

namespace kavrino {

namespace {

// A failed read leaves the window without these details; the user can still read the rest.
// True when the read succeeded.
template <class Read>
bool LoggedRead(Read read) {
  // False covers both a read that reports failure and one that throws a std::exception; an
  // exception of another kind passes through to the caller.
  try {
    return read();
  } catch (const std::exception& e) {
    Log("Exception:", ExceptionClassName(e), " ", e.what());
  }
  return false;
}

// A null list counts as an empty one.
std::vector<std::string> Lines(const TStringList* list) {
  std::vector<std::string> lines;
  if (!list) return lines;
  for (const auto& item : list->Items())
    lines.push_back(item.String);
  return lines;
}

std::vector<TSentenceRow> SentenceRows(const TSentences& s) {
  std::vector<TSentenceRow> rows;
  if (!s.Texts) return rows;
  for (int i = 0; i < s.Texts->Count(); ++i) {
    // Ids pair with texts by position, and the id list may be null or shorter: with three texts
    // and two ids, the third row gets an empty id.
    const bool hasId = s.PubMedIds && i < s.PubMedIds->Count();
    rows.push_back({hasId ? s.PubMedIds->Strings(i) : std::string(), s.Texts->Strings(i)});
  }
  return rows;
}

std::string InteractionTypeName(std::int32_t type, const TDictionaries& d) {
  if (const std::string* name =
          FindDictionaryEntry(d.InteractionTypeIds, d.InteractionTypeNames, type))
    return *name;
  Log("ERROR: ", "Interaction type ", type, " is not in the dictionary");
  return ResourceText(rsnull);
}

std::string EntityTypeName(std::int32_t type, const TDictionaries& d) {
  if (const std::string* name = FindDictionaryEntry(d.EntityIds, d.EntityNames, type)) return *name;
  Log("ERROR: ", "Entity type ", type, " is not in the dictionary");
  return ResourceText(rsrelation);
}

// Gives one row per incident edge. The neighbour's property record is dereferenced unchecked and
// so must exist, while an edge without one gives an empty role.
std::vector<TParticipantRow> Participants(const TVertexRec& v, const TDictionaries& d) {
  std::vector<TParticipantRow> rows;
  for (const TIncident& entry : v.Incidents) {
    const TVertexProperty& n = *entry.Vertex->Prop;
    rows.push_back({n.Name.str(), EntityTypeName(n.ComponentType, d),
                    entry.Edge->Prop ? entry.Edge->Prop->Role.str() : std::string()});
  }
  return rows;
}

// The first "##", or lacking that the first "%s" that this code base's data writes.
std::size_t Placeholder(std::string_view linkTemplate) {
  const std::size_t at = linkTemplate.find("##");
  return at != std::string_view::npos ? at : linkTemplate.find("%s");
}

}  // namespace

void FetchVertexDetails(TVertexProperty& p, bool interaction, bool connected) {
  if (!connected) return;
  // The guard lives until the function returns, so both reads run under the short wait.
  const TShortWait quick(TShortWait::WindowRead);
  const bool linksRead =
      p.Links.IsLoaded || LoggedRead([&] { return KnowledgeBase().LoadLinks(p, true); });
  // After a failed read, most often of a server that gave no answer in time, the next would
  // keep the window waiting as long again.
  if (interaction && !p.Sentences.IsLoaded && linksRead)
    LoggedRead([&] { return KnowledgeBase().LoadSentences(p, true); });
}

TVertexPropertyModel DescribeVertex(const TVertexRec& v, const TDictionaries& d) {
  const TVertexProperty& p = *v.Prop;
  TVertexPropertyModel m;
  m.Interaction = p.ComponentType == d.InteractionEntityId;
  m.LinkLines = LinkLines(p.Links, d);
  // An interaction returns early, so its Organism and Synonyms stay empty; an object leaves the
  // interaction fields empty in the same way.
  if (m.Interaction) {
    m.Caption = ResourceText(rsproperties);
    m.InteractionType = InteractionTypeName(p.InteractionType, d);
    m.Participants = Participants(v, d);
    m.Sentences = SentenceRows(p.Sentences);
    m.SentencesPage = SentencesHtml(m.Sentences, d.PubMedLink);
    return m;
  }
  m.Caption = p.Name.str();
  if (!p.Species.empty()) {
    m.Organism = p.Species[0].Name.str();
    m.Caption += " - " + m.Organism;
  }
  m.Synonyms = Lines(p.Synonyms);
  return m;
}

std::vector<std::string> LinkLines(const TLinks& links, const TDictionaries& d) {
  std::vector<std::string> lines;
  for (const TLinkItem& link : links.Items) {
    const std::string* name = FindDictionaryEntry(d.DatabaseIds, d.DatabaseNames, link.DbId);
    if (!name) {
      Log("ERROR: ", "Database ", link.DbId, " of link ", link.LinkId.view(),
          " is not in the dictionary");
      continue;
    }
    const std::string* linkTemplate =
        FindDictionaryEntry(d.DatabaseIds, d.DatabaseLinks, link.DbId);
    // The conditional yields a temporary string that lives to the end of this statement, long
    // enough for the view that LinkAddress takes. Without a template the address is empty and the
    // line ends in "|".
    lines.push_back(*name + " - " + link.LinkId.str() + "|" +
                    LinkAddress(linkTemplate ? *linkTemplate : "", link.LinkId.view()));
  }
  // Lines that compare equal ignoring case keep the order of links.Items.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return CompareTextIgnoringCase(a, b) < 0;
  });
  return lines;
}

std::string_view LinkCaption(std::string_view line) {
  // Without a bar, find gives npos and substr returns the whole line.
  return line.substr(0, line.find('|'));
}

std::string_view LinkAddressOf(std::string_view line) {
  const std::size_t bar = line.find('|');
  return bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
}

std::string PercentEncode(std::string_view id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : id) {
    // Where char is signed, bytes above 127 would be negative and index outside kHex, hence the
    // cast. A colon, 0x3A, has the halves 3 and 10 and becomes "%3A".
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '.' || b == '_' || b == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

std::string LinkAddress(std::string_view linkTemplate, std::string_view id) {
  if (linkTemplate.empty()) return {};
  const std::string encoded = PercentEncode(id);
  const std::size_t at = Placeholder(linkTemplate);
  if (at == std::string_view::npos) return std::string(linkTemplate) + encoded;
  // Both placeholders are two characters long, so at + 2 resumes behind either. The template
  // "p?id=##&v=1" with the id "A:1" gives "p?id=A%3A1&v=1".
  return std::string(linkTemplate.substr(0, at)) + encoded +
         std::string(linkTemplate.substr(at + 2));
}

std::string SentencesHtml(const std::vector<TSentenceRow>& sentences, std::string_view pubMedLink) {
  std::string html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF8\">"
      "</head><body>";
  // The address is escaped after percent-encoding, because the template itself may hold characters
  // such as "&" that need it inside an attribute. SentencesClipboardText finds the end of each
  // sentence by the ">>>" written here, so the two must change together.
  for (const TSentenceRow& s : sentences)
    html += EscapeXML(s.Text) + "<a style=\"text-decoration:none\" href=\"" +
            EscapeXML(LinkAddress(pubMedLink, s.PubMedId)) + "\"> &gt;&gt;&gt;</a><br/><br/>";
  return html + "</body></html>";
}

// Columns are separated by tabs and rows by line feeds; links appear by caption alone, without
// their addresses.
std::string InteractionReport(const TVertexPropertyModel& m) {
  std::string r = "Iteraction type\t" + m.InteractionType + "\n";
  r += "\nParticipants\nName\tType\tRole\n";
  for (const TParticipantRow& row : m.Participants)
    r += row.Name + "\t" + row.Type + "\t" + row.Role + "\n";
  r += "\nSentences\nPubmedId\tSentence\n";
  for (const TSentenceRow& s : m.Sentences)
    r += s.PubMedId + "\t" + s.Text + "\n";
  r += "\nLinks\n";
  for (const std::string& line : m.LinkLines)
    r += std::string(LinkCaption(line)) + "\n";
  return r;
}

std::string ObjectReport(const TVertexPropertyModel& m) {
  std::string r = "Organism\t" + m.Organism + "\n";
  r += "\nSynonyms\n";
  for (const std::string& synonym : m.Synonyms)
    r += synonym + "\n";
  r += "\nLinks\n";
  for (const std::string& line : m.LinkLines)
    r += std::string(LinkCaption(line)) + "\n";
  return r;
}

std::optional<std::string> SentencesClipboardText(std::string_view copied) {
  if (copied.empty()) return std::nullopt;
  std::string out;
  std::size_t i = 0;
  // The condition includes copied.size() so that text after the last line feed, even empty, counts
  // as a line. "a\r\nb >>>\r\nc >>>" becomes "ab >>>\nc >>>\n": line breaks inside a sentence
  // vanish without a space in their place.
  while (i <= copied.size()) {
    std::size_t end = copied.find('\n', i);
    if (end == std::string_view::npos) end = copied.size();
    std::string_view line = copied.substr(i, end - i);
    if (line.ends_with('\r')) line.remove_suffix(1);
    out += line;
    if (line.find(">>>") != std::string_view::npos) out += '\n';
    i = end + 1;
  }
  return out;
}

}  // namespace kavrino
