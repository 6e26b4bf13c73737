/*
 * Turns the graph into a text list in one pass over the vertices and one over the edges. Each line
 * is built in a single reused TTextLine and handed to the line stream. Edge lines name their ends
 * by Index, which ties them to the slot numbers that open the vertex lines.
 */
#include "files/nnp_export.h"

#include <stdexcept>
#include <string>

#include "files/dictionary_lookup.h"
#include "files/text_line.h"
#include "files/write_line_stream.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// The backslash is escaped as well as the quote, so a name ending in a backslash can not swallow
// the closing quote: a"b becomes "a\"b".
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out += '"';
}

}  // namespace

void WriteNnp(TWorkSpace* WorkSpace, TStream& Stream) {
  if (!WorkSpace || !WorkSpace->Graph) return;
  const TGraph& g = *WorkSpace->Graph;
  const TDictionaries& d = *FileContextOf(*WorkSpace).Dictionaries;
  TWriteLineStream out(Stream);
  TTextLine line;
  line << g.VertexCount();
  out.WriteLine(line.View());
  for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
    // A type the dictionaries lack throws in mid-list, so the stream may already hold earlier
    // lines.
    const TVertexProperty& p = *g.GetVertex(i)->Prop;
    line.Clear() << i << " 1 ";
    if (p.ComponentType == d.InteractionEntityId) {
      line << "reaction "
           << Quoted(DictionaryEntry(d.InteractionTypeIds, d.InteractionTypeNames,
                                     p.InteractionType, "Interaction type"));
    } else {
      line << DictionaryEntry(d.EntityIds, d.EntityNames, p.ComponentType, "Entity type") << " "
           << Quoted(p.Name);
    }
    out.WriteLine(line.View());
  }
  out.WriteLine("");
  for (std::int32_t i = 0; i < g.EdgeCount(); ++i) {
    const TEdgeRec& e = *g.GetEdge(i);
    line.Clear() << "#" << e.V1->Index << (e.Directed ? " -> " : " -- ") << e.V2->Index;
    out.WriteLine(line.View());
  }
}

}  // namespace kavrino
