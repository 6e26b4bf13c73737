/*
 * Turns a workspace's graph into the native network XML, one line at a time. WriteZelXml picks the
 * dictionaries and knowledge base to use, then drives one TZelWriter: declaration first, then
 * dictionaries, vertices and edges. Edges refer to vertices by the slot numbers written as vertex
 * ids, so both sections must number the graph alike. Details absent from a vertex record may be
 * fetched while that vertex is being written, which means saving can change the records.
 */
#include "files/zel_writer.h"

#include "files/text_line.h"
#include "files/write_line_stream.h"
#include "files/xml_utils.h"
#include "model/colors.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/string_list.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// Elements with values are built in the shared line_, so each one starts with Clear() and must be
// sent through Line() before the next is begun.
class TZelWriter {
 public:
  // Options and dictionaries are kept by reference and must outlive the writer. The connection is
  // checked once, here, and the result serves every vertex.
  TZelWriter(TStream& stream, const TSaveOptions& options, const TFileContext& context)
      : out_(stream),
        options_(options),
        connected_(context.KnowledgeBase->CheckConnection() ? context.KnowledgeBase : nullptr),
        dictionaries_(*context.Dictionaries) {}

  void Declaration() { out_.WriteLine(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"); }

  void Network(const TGraph& g) {
    // TZELReader refuses a version other than "2", so this value and the reader have to change
    // together.
    out_.WriteLine(R"(<network version="2">)");
    WriteDictionaries(dictionaries_);
    out_.WriteLine("  <vertices>");
    // The loop index becomes the vertex id, and Edge() writes V1->Index and V2->Index: an edge
    // from slot 3 to slot 0 gets from_id="3" to_id="0".
    for (std::int32_t i = 0; i < g.VertexCount(); ++i)
      Vertex(i, *g.GetVertex(i)->Prop);
    out_.WriteLine("  </vertices>");
    out_.WriteLine("  <edges>");
    for (std::int32_t i = 0; i < g.EdgeCount(); ++i)
      Edge(*g.GetEdge(i));
    out_.WriteLine("  </edges>");
    out_.WriteLine("</network>");
  }

 private:
  void Line(const TTextLine& line) { out_.WriteLine(line.View()); }

  // Ids are decimal texts from the knowledge base, but a file may have brought anything.
  void El(std::string_view id, std::string_view name) {
    // Leaves the quote of the name value open. The caller closes it, either by ending the element
    // or by adding another attribute first.
    line_.Clear() << R"(    <el id=")" << EscapeXML(id) << R"(" name=")" << EscapeXML(name);
  }

  void WriteDictionaries(const TDictionaries& d) {
    out_.WriteLine("  <entity>");
    // Names and ids are parallel lists: the count of one bounds the look-ups in the other.
    for (int i = 0; i < d.EntityNames.Count(); ++i) {
      El(d.EntityIds.Strings(i), d.EntityNames.Strings(i));
      Line(line_ << R"("/>)");
    }
    // The interaction type is kept outside the entity lists, so it gets its own entry, even when
    // those lists are empty.
    line_.Clear() << R"(    <el id=")" << d.InteractionEntityId << R"(" name="interaction"/>)";
    Line(line_);
    out_.WriteLine("  </entity>");
    out_.WriteLine("  <interaction_type>");
    for (int i = 0; i < d.InteractionTypeIds.Count(); ++i) {
      El(d.InteractionTypeIds.Strings(i), d.InteractionTypeNames.Strings(i));
      Line(line_ << R"("/>)");
    }
    out_.WriteLine("  </interaction_type>");
    out_.WriteLine("  <databases>");
    for (int i = 0; i < d.DatabaseNames.Count(); ++i) {
      El(d.DatabaseIds.Strings(i), d.DatabaseNames.Strings(i));
      const std::string& link = d.DatabaseLinks.Strings(i);
      // Starts with the quote that closes the name. Without a link the attribute is left out, not
      // written empty.
      if (!link.empty()) line_ << R"(" www=")" << EscapeXML(link);
      Line(line_ << R"("/>)");
    }
    out_.WriteLine("  </databases>");
    line_.Clear() << R"(  <pubmedlink www=")" << EscapeXML(d.PubMedLink) << R"("/>)";
    Line(line_);
  }

  void Vertex(std::int32_t i, TVertexProperty& p) {
    line_.Clear() << R"(    <vertex id=")" << i << R"(" componentid=")" << p.ComponentId
                  << R"(" componenttype=")" << p.ComponentType << R"(" marked=")" << p.Marked
                  << R"(" name=")" << EscapeXML(p.Name) << R"(" x=")" << p.X << R"(" y=")" << p.Y
                  << R"(" level=")" << p.Level;
    // A negative type marks an object and writes no attribute. Level 2 with type 5 gives level="2"
    // interaction_type="5">, while type -1 gives level="2">.
    if (p.InteractionType >= 0) line_ << R"(" interaction_type=")" << p.InteractionType;
    Line(line_ << R"(">)");
    const bool interaction = p.ComponentType == dictionaries_.InteractionEntityId;
    // Must come before the child elements, which are written from the record this call may fill.
    FetchMissingDetails(p, interaction, options_, connected_);
    if (p.Synonyms->Count() > 0) {
      out_.WriteLine("      <synonyms>");
      for (const auto& synonym : p.Synonyms->Items())
        Line(line_.Clear() << "        <synonym>" << EscapeXML(synonym.String) << "</synonym>");
      out_.WriteLine("      </synonyms>");
    }
    Links(p);
    if (!p.Species.empty()) {
      out_.WriteLine("      <species>");
      for (const TSpeciesItem& s : p.Species)
        Line(line_.Clear() << R"(        <organism id=")" << s.Id << R"(" name=")"
                           << EscapeXML(s.Name) << R"("/>)");
      out_.WriteLine("      </species>");
    }
    // Other vertices get no sentences element at all, not even one marked as not loaded.
    if (interaction) Sentences(p);
    if (!p.Connectivity.empty()) {
      out_.WriteLine("      <connectivity>");
      for (const TConnectivityItem& c : p.Connectivity)
        Line(line_.Clear() << R"(        <item typeid=")" << c.TypeId << R"(" count=")" << c.Count
                           << R"("/>)");
      out_.WriteLine("      </connectivity>");
    }
    out_.WriteLine("    </vertex>");
  }

  void Links(const TVertexProperty& p) {
    // With the option off, links already in the record are left out too, and the element says "not
    // loaded" so that it differs from a loaded but empty list.
    if (!options_.SaveLinksFlag) {
      out_.WriteLine(R"(      <links isloaded="False"/>)");
      return;
    }
    Line(line_.Clear() << R"(      <links isloaded=")" << p.Links.IsLoaded << R"(">)");
    for (const TLinkItem& link : p.Links.Items)
      Line(line_.Clear() << R"(        <link id=")" << EscapeXML(link.LinkId) << R"(" db_id=")"
                         << link.DbId << R"("/>)");
    out_.WriteLine("      </links>");
  }

  void Sentences(const TVertexProperty& p) {
    if (!options_.SaveSentencesFlag) {
      out_.WriteLine(R"(      <sentences isloaded="False"/>)");
      return;
    }
    // The loop below takes each id by the position of its text, so unequal lists must be stopped
    // here, before the sentences element is opened.
    CheckSentencesParallel(p);
    const TStringList& texts = *p.Sentences.Texts;
    const TStringList& ids = *p.Sentences.PubMedIds;
    Line(line_.Clear() << R"(      <sentences isloaded=")" << p.Sentences.IsLoaded << R"(">)");
    for (int j = 0; j < texts.Count(); ++j)
      Line(line_.Clear() << R"(        <sentence link=")" << EscapeXML(ids.Strings(j)) << R"(">)"
                         << EscapeXML(texts.Strings(j)) << "</sentence>");
    out_.WriteLine("      </sentences>");
  }

  void Edge(const TEdgeRec& e) {
    const TEdgeProperty& q = *e.Prop;
    line_.Clear() << R"(    <edge from_id=")" << e.V1->Index << R"(" to_id=")" << e.V2->Index
                  << R"(" color=")" << GLColor3ToHex(q.Color) << R"(" selectcolor=")"
                  << GLColor3ToHex(q.SelectColor) << R"(" width=")" << q.Width << R"(" style=")"
                  << q.Style << R"(" direction=")" << q.Direction << R"(" arrowtype=")"
                  << q.ArrowType << R"(" selected=")" << q.Selected << R"(" selectwidth=")"
                  << q.SelectWidth << R"(" selectstyle=")" << q.SelectStyle << R"(" role=")"
                  << EscapeXML(q.Role) << R"(" weight=")" << q.Weight << R"("/>)";
    Line(line_);
  }

  TWriteLineStream out_;
  const TSaveOptions& options_;
  TKnowledgeBase* const connected_;  ///< null when not connected
  const TDictionaries& dictionaries_;
  TTextLine line_;
};

}  // namespace

// A null workspace, or one without a graph, yields the declaration alone, which the reader accepts
// as an empty graph.
void WriteZelXml(TWorkSpace* WorkSpace, TStream& Stream, const TSaveOptions& Options) {
  const TFileContext context = WorkSpace ? FileContextOf(*WorkSpace) : SessionFileContext();
  TZelWriter writer(Stream, Options, context);
  writer.Declaration();
  if (WorkSpace && WorkSpace->Graph) writer.Network(*WorkSpace->Graph);
}

}  // namespace kavrino
