#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/common_variables.h"
#include "model/graph.h"

namespace kavrino {

/// One participant of an interaction: the neighbour's name, its entity type's name and the
/// role of the joining edge.
struct TParticipantRow {
  std::string Name;
  std::string Type;
  std::string Role;
};

/// One sentence of an interaction with its PubMed id.
struct TSentenceRow {
  std::string PubMedId;
  std::string Text;
};

/// What a property window shows for one vertex, read once when the window opens.
struct TVertexPropertyModel {
  bool Interaction = false;
  /// The window's caption: "Properties" for an interaction; an object's name, followed by
  /// " - " and its first species when it has one.
  std::string Caption;
  /// An object's first species; empty when it has none.
  std::string Organism;
  std::vector<std::string> Synonyms;
  /// An interaction's type name, "NULL" when the dictionary lacks it.
  std::string InteractionType;
  std::vector<TParticipantRow> Participants;
  std::vector<TSentenceRow> Sentences;
  /// The sentences page (SentencesHtml).
  std::string SentencesPage;
  /// "<database> - <identifier>|<address>", sorted ignoring case.
  std::vector<std::string> LinkLines;
};

/// Loads what the vertex's window needs and the network did not bring: its links and, for
/// an interaction, its sentences, each only when not loaded yet and connected. Each read
/// waits for the server at most 5 s (TShortWait); a failed read is logged and leaves them
/// missing.
void FetchVertexDetails(TVertexProperty& p, bool interaction, bool connected);

/// Reads what a window shows for v from its property record, its neighbours and the
/// dictionaries. Dictionary gaps give the fall-backs ("NULL", "Relation ", no link line) and
/// "ERROR: " log lines.
TVertexPropertyModel DescribeVertex(const TVertexRec& v, const TDictionaries& d);

/// The link lines of these links, sorted ignoring case; a database id that the dictionary
/// lacks is logged and gives no line.
std::vector<std::string> LinkLines(const TLinks& links, const TDictionaries& d);
/// The part of a link line that the list shows (before the first "|").
std::string_view LinkCaption(std::string_view line);
/// The address of a link line (after the first "|"); empty when it has none.
std::string_view LinkAddressOf(std::string_view line);

/// The identifier with every byte other than A-Z, a-z, 0-9, "-", ".", "_" and "~" written as
/// "%XX" (upper-case hexadecimal).
std::string PercentEncode(std::string_view id);
/// The address of an identifier: the template with its first "##" (or, lacking that, its
/// first "%s") replaced by the percent-encoded identifier, or the template followed by it;
/// empty for an empty template.
std::string LinkAddress(std::string_view linkTemplate, std::string_view id);

/// The sentences page: each sentence's text followed by a link " >>>" to its PubMed entry
/// (from pubMedLink) and an empty line. Every text is escaped.
std::string SentencesHtml(const std::vector<TSentenceRow>& sentences, std::string_view pubMedLink);

/// The interaction window's copy report.
std::string InteractionReport(const TVertexPropertyModel& m);
/// The object window's copy report.
std::string ObjectReport(const TVertexPropertyModel& m);
/// What the sentences' Copy puts on the clipboard for the copied text: its lines joined,
/// each line that holds ">>>" ended by a line feed, so each sentence with its link is one
/// line. Nothing when nothing was copied: the clipboard then stays as it is.
std::optional<std::string> SentencesClipboardText(std::string_view copied);

}  // namespace kavrino
