/*
 * Writes the workspace's graph to a stream as nested GML lists, one line at a time. WriteGml
 * builds one TGmlWriter, whose Graph method emits the dictionaries, then the vertices, then the
 * edges, with a vertex's slot number as its node id. Strings and reals pass through small
 * formatting helpers, so quoting and escaping are decided in one place. Lines with values are put
 * together in one shared buffer that is cleared before each use, so a line has to be written out
 * before the next one is begun.
 */
#include "files/gml_export.h"

#include "files/text_encoding.h"
#include "files/text_line.h"
#include "files/write_line_stream.h"
#include "files/xml_utils.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/string_list.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// Escapes the XML characters first and the non-ASCII ones second; in the other order the ampersand
// of each numeric reference would itself be escaped. The bytes C3 A9, which are U+00E9 in UTF-8,
// come out as "&#233;".
std::string GmlString(std::string_view text) {
  const std::string escaped = EscapeXML(text);
  std::string out = "\"";
  for (std::size_t i = 0; i < escaped.size();) {
    if (static_cast<unsigned char>(escaped[i]) < 0x80) {
      out += escaped[i++];
    } else {
      out += "&#";
      // NextCodePoint has to move i past the bytes it used, since this branch has no increment of
      // its own.
      AppendInteger(out, std::uint32_t(NextCodePoint(escaped, i)));
      out += ';';
    }
  }
  return out += '"';
}

std::string GmlReal(double value) {
  std::string text = FormatG(value);
  if (text.find_first_of(".NI") == std::string::npos) {
    const std::size_t e = text.find('E');
    text.insert(e == std::string::npos ? text.size() : e, ".0");
  }
  return text;
}

// Dictionary ids are decimal texts; anything else goes in quotes so that the file stays GML.
std::string GmlId(const std::string& id) {
  // The number only receives the parsed value; a numeric id is written in its original spelling.
  std::int64_t number = 0;
  return ParseInteger(id, number) ? id : GmlString(id);
}

class TGmlWriter {
 public:
  // Asks for the connection once, so the nodes of one export are handled with the same answer.
  // KnowledgeBase is called through here and must not be null. The options and dictionaries are
  // kept by reference and have to outlive the writer.
  TGmlWriter(TStream& stream, const TSaveOptions& options, const TFileContext& context)
      : out_(stream),
        options_(options),
        connected_(context.KnowledgeBase->CheckConnection() ? context.KnowledgeBase : nullptr),
        dictionaries_(*context.Dictionaries) {}

  // Edges name their ends by V1->Index and V2->Index while nodes are numbered by slot, so the
  // references in the file hold only as long as each vertex's Index equals its slot.
  void Graph(const TGraph& g) {
    out_.WriteLine("graph [");
    WriteDictionaries(dictionaries_);
    for (std::int32_t i = 0; i < g.VertexCount(); ++i)
      Node(i, *g.GetVertex(i)->Prop);
    for (std::int32_t i = 0; i < g.EdgeCount(); ++i) {
      const TEdgeRec& e = *g.GetEdge(i);
      out_.WriteLine("  edge [");
      Line(line_.Clear() << "    source " << e.V1->Index);
      Line(line_.Clear() << "    target " << e.V2->Index);
      Line(line_.Clear() << "    direction " << e.Prop->Direction);
      Line(line_.Clear() << "    role " << GmlString(e.Prop->Role));
      out_.WriteLine("  ]");
    }
    out_.WriteLine("]");
  }

 private:
  void Line(const TTextLine& line) { out_.WriteLine(line.View()); }

  // Leaves the list open so that the caller can add entries, as the databases do with www, and
  // then write the closing bracket. The id goes out without quotes or escaping, so it has to be
  // prepared by GmlId or be a plain number.
  void El(std::string_view id, std::string_view name) {
    out_.WriteLine("    el [");
    Line(line_.Clear() << "        id " << id);
    Line(line_.Clear() << "        name " << GmlString(name));
  }

  void WriteDictionaries(const TDictionaries& d) {
    out_.WriteLine("  entity [");
    // Ids and names are parallel lists: the names are counted and the ids read at the same
    // position, so both need the same length.
    for (int i = 0; i < d.EntityNames.Count(); ++i) {
      El(GmlId(d.EntityIds.Strings(i)), d.EntityNames.Strings(i));
      out_.WriteLine("    ]");
    }
    // The interaction type is a separate field of the dictionaries; this entry gives the
    // componenttype of interaction nodes something to refer to.
    El(std::to_string(d.InteractionEntityId), "interaction");
    out_.WriteLine("    ]");
    out_.WriteLine("  ]");
    out_.WriteLine("  interaction_type [");
    for (int i = 0; i < d.InteractionTypeIds.Count(); ++i) {
      El(GmlId(d.InteractionTypeIds.Strings(i)), d.InteractionTypeNames.Strings(i));
      out_.WriteLine("    ]");
    }
    out_.WriteLine("  ]");
    out_.WriteLine("  databases [");
    for (int i = 0; i < d.DatabaseNames.Count(); ++i) {
      El(GmlId(d.DatabaseIds.Strings(i)), d.DatabaseNames.Strings(i));
      const std::string& link = d.DatabaseLinks.Strings(i);
      if (!link.empty()) Line(line_.Clear() << "        www " << GmlString(link));
      out_.WriteLine("    ]");
    }
    out_.WriteLine("  ]");
    out_.WriteLine("  pubmedlink [");
    Line(line_.Clear() << "    www " << GmlString(d.PubMedLink));
    out_.WriteLine("  ]");
  }

  // The property is not const because the fetch may fill in details, so an export can change the
  // graph in memory. The fetch has to come first, since Links and Sentences write what p holds by
  // then.
  void Node(std::int32_t i, TVertexProperty& p) {
    const bool interaction = p.ComponentType == dictionaries_.InteractionEntityId;
    FetchMissingDetails(p, interaction, options_, connected_);
    out_.WriteLine("  node [");
    Line(line_.Clear() << "    id " << i);
    Line(line_.Clear() << "    componentid " << p.ComponentId);
    Line(line_.Clear() << "    componenttype " << p.ComponentType);
    Line(line_.Clear() << "    marked \"" << p.Marked << "\"");
    Line(line_.Clear() << "    label " << GmlString(p.Name));
    Line(line_.Clear() << "    level " << p.Level);
    out_.WriteLine("    graphics [");
    Line(line_.Clear() << "      x " << GmlReal(p.X));
    Line(line_.Clear() << "      y " << GmlReal(p.Y));
    out_.WriteLine("    ]");
    // A negative type gets no line, while 0 is written like other types.
    if (p.InteractionType >= 0) Line(line_.Clear() << "    interaction_type " << p.InteractionType);
    if (p.Synonyms->Count() > 0) {
      out_.WriteLine("    synonyms [");
      for (const auto& synonym : p.Synonyms->Items()) {
        out_.WriteLine("      synonym [");
        Line(line_.Clear() << "        name " << GmlString(synonym.String));
        out_.WriteLine("      ]");
      }
      out_.WriteLine("    ]");
    }
    Links(p);
    if (!p.Species.empty()) {
      out_.WriteLine("    species [");
      for (const TSpeciesItem& s : p.Species) {
        out_.WriteLine("      organism [");
        Line(line_.Clear() << "        id " << s.Id);
        Line(line_.Clear() << "        name " << GmlString(s.Name));
        out_.WriteLine("      ]");
      }
      out_.WriteLine("    ]");
    }
    // Other nodes get no sentences list, not even an empty one.
    if (interaction) Sentences(p);
    if (!p.Connectivity.empty()) {
      out_.WriteLine("    connectivity [");
      for (const TConnectivityItem& c : p.Connectivity) {
        out_.WriteLine("      item [");
        Line(line_.Clear() << "        typeid " << c.TypeId);
        Line(line_.Clear() << "        count " << c.Count);
        out_.WriteLine("      ]");
      }
      out_.WriteLine("    ]");
    }
    out_.WriteLine("  ]");
  }

  // The list is written for each node, even when links are not to be saved; isloaded is then false
  // and no link follows. When they are to be saved, the items are written whatever IsLoaded says.
  void Links(const TVertexProperty& p) {
    out_.WriteLine("    links [");
    Line(line_.Clear() << "      isloaded \"" << (options_.SaveLinksFlag && p.Links.IsLoaded)
                       << "\"");
    if (options_.SaveLinksFlag) {
      for (const TLinkItem& link : p.Links.Items) {
        out_.WriteLine("      link [");
        Line(line_.Clear() << "        id " << GmlString(link.LinkId));
        Line(line_.Clear() << "        db_id " << link.DbId);
        out_.WriteLine("      ]");
      }
    }
    out_.WriteLine("    ]");
  }

  void Sentences(const TVertexProperty& p) {
    out_.WriteLine("    sentences [");
    Line(line_.Clear() << "      isloaded \""
                       << (options_.SaveSentencesFlag && p.Sentences.IsLoaded) << "\"");
    if (options_.SaveSentencesFlag) {
      // The loop counts the texts and reads the PubMed ids at the same positions, so the lists
      // have to be checked against each other first.
      CheckSentencesParallel(p);
      const TStringList& texts = *p.Sentences.Texts;
      for (int j = 0; j < texts.Count(); ++j) {
        out_.WriteLine("      sentence [");
        Line(line_.Clear() << "        link " << GmlString(p.Sentences.PubMedIds->Strings(j)));
        Line(line_.Clear() << "        text " << GmlString(texts.Strings(j)));
        out_.WriteLine("      ]");
      }
    }
    out_.WriteLine("    ]");
  }

  TWriteLineStream out_;
  const TSaveOptions& options_;
  TKnowledgeBase* const connected_;  ///< null when not connected
  const TDictionaries& dictionaries_;
  TTextLine line_;
};

}  // namespace

void WriteGml(TWorkSpace* WorkSpace, TStream& Stream, const TSaveOptions& Options) {
  if (!WorkSpace || !WorkSpace->Graph) return;
  TGmlWriter writer(Stream, Options, FileContextOf(*WorkSpace));
  writer.Graph(*WorkSpace->Graph);
}

}  // namespace kavrino
