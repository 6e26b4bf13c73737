/*
 * Builds an XML document in memory from the graph and saves it through pugixml. ExportHexil
 * supplies the file and calls WriteHexil, where THexilBuilder makes one element per vertex and
 * TStreamWriter passes the text on to the stream. Edges get no elements of their own: they appear
 * as the input and output items of reactions, which point to other vertices by an id made of type
 * name and component id. A type name that cannot serve as an element name ends the export with an
 * exception.
 */
#include "files/hexil_export.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "files/dictionary_lookup.h"
#include "files/number_text.h"
#include "files/replacing_file.h"
#include "files/xml_utils.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted without decoding, so
// names may hold letters outside ASCII.
bool IsNameStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

// Lowers ASCII letters only, which leaves multi-byte characters intact. "Protein" becomes
// "protein", while "Small Molecule" throws because of its space.
std::string ElementName(std::string_view typeName) {
  std::string name = XmlText(typeName);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  const bool valid = !name.empty() && IsNameStart(static_cast<unsigned char>(name[0])) &&
                     std::all_of(name.begin(), name.end(), [](char c) {
                       const auto byte = static_cast<unsigned char>(c);
                       return IsNameStart(byte) || (c >= '0' && c <= '9') || c == '-' || c == '.';
                     });
  if (!valid) throw std::runtime_error("The type name " + name + " is no XML element name");
  return name;
}

/// Maps world positions into the 800 x 600 frame of the Hexil screen, y growing downwards.
struct TFrame {
  // Starting from 0 keeps the origin inside the frame: x positions from 100 to 200 give a frame
  // from 0 to 220 after the margin, not one that begins near 100.
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;

  explicit TFrame(const TGraph& g) {
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertexProperty& p = *g.GetVertex(i)->Prop;
      MinX = std::min(MinX, p.X), MaxX = std::max(MaxX, p.X);
      MinY = std::min(MinY, p.Y), MaxY = std::max(MaxY, p.Y);
    }
    // Each side moves outwards by a tenth of its own distance from 0, so -50 becomes -55 and a
    // side at 0 stays where it is.
    MaxX += 0.1 * std::abs(MaxX), MinX -= 0.1 * std::abs(MinX);
    MaxY += 0.1 * std::abs(MaxY), MinY -= 0.1 * std::abs(MinY);
  }
  // A frame without extent (every position 0 in that direction) puts the vertices midway.
  static double Fraction(double v, double min, double max) {
    return max > min ? (v - min) / (max - min) : 0.5;
  }
  double X(double x) const { return Fraction(x, MinX, MaxX) * 800; }
  // The subtraction turns the axis round: the frame's lowest y lands at 600 and its highest at 0.
  double Y(double y) const { return 600 - Fraction(y, MinY, MaxY) * 600; }
};

class THexilBuilder {
 public:
  // The frame is measured here in one pass over the vertices, so positions must not change between
  // construction and Build. The graph and dictionaries are kept by reference and have to outlive
  // the builder.
  THexilBuilder(const TGraph& g, const TDictionaries& d) : graph_(g), frame_(g), d_(d) {
    auto declaration = document_.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    root_ = document_.append_child("hexil");
  }

  // To be called once, since it appends to the document and a second call would repeat each
  // vertex. The result belongs to the builder and lives no longer than it does. Element ids start
  // at 1, one above the slot number.
  const pugi::xml_document& Build() {
    for (std::int32_t i = 0; i < graph_.VertexCount(); ++i)
      Vertex(*graph_.GetVertex(i), i + 1);
    return document_;
  }

 private:
  bool IsReaction(const TVertexProperty& p) const {
    return p.ComponentType == d_.InteractionEntityId;
  }
  // A reaction's partner may be a reaction too (linked interactions).
  std::string TypeElement(const TVertexProperty& p) const {
    // Answered before the lookup, because the reaction type is identified by its own field and
    // always gets this fixed element name.
    if (IsReaction(p)) return "reaction";
    return ElementName(
        DictionaryEntry(d_.EntityIds, d_.EntityNames, p.ComponentType, "Entity type"));
  }
  static void Text(pugi::xml_node parent, const char* name, std::string_view text) {
    parent.append_child(name).text().set(XmlText(text).c_str());
  }

  void Vertex(const TVertexRec& v, std::int32_t n) {
    const TVertexProperty& p = *v.Prop;
    const std::string type = TypeElement(p);
    pugi::xml_node element = root_.append_child(type.c_str());
    element.append_attribute("id") = n;
    Text(element, "x", HexilNumber(frame_.X(p.X)));
    Text(element, "y", HexilNumber(frame_.Y(p.Y)));
    pugi::xml_node object = element.append_child("object");
    // A "protein" with component id 12 gets "proteinID12". Participants builds its references by
    // the same rule, so the two have to change together.
    object.append_attribute("id") = (type + "ID" + std::to_string(p.ComponentId)).c_str();
    object.append_attribute("type_id") = p.ComponentType;
    // A reaction is written without name, synonyms and species; it gets its input and output lists
    // instead.
    if (!IsReaction(p)) {
      Text(object, "sn", p.Name);
      for (const auto& synonym : p.Synonyms->Items())
        Text(object, "sy", synonym.String);
    }
    for (const TLinkItem& link : p.Links.Items)
      DbRef(object, link);
    if (IsReaction(p)) {
      Participants(object.append_child("input"), "input_item", v, true);
      Participants(object.append_child("output"), "output_item", v, false);
    } else {
      for (const TSpeciesItem& species : p.Species) {
        pugi::xml_node os = object.append_child("os");
        os.append_attribute("id") = species.Id;
        Text(os, "Latin", species.Name);
      }
    }
  }

  // Name and link are found by the same database id in two lists parallel to DatabaseIds.
  void DbRef(pugi::xml_node object, const TLinkItem& link) {
    pugi::xml_node ref = object.append_child("dbref");
    Text(ref, "name", DictionaryEntry(d_.DatabaseIds, d_.DatabaseNames, link.DbId, "Database"));
    Text(ref, "id", link.LinkId);
    Text(ref, "db_id", std::to_string(link.DbId));
    Text(ref, "www_link", DictionaryEntry(d_.DatabaseIds, d_.DatabaseLinks, link.DbId, "Database"));
  }

  void Participants(pugi::xml_node list, const char* itemName, const TVertexRec& reaction,
                    bool inputs) {
    for (const TIncident& incident : reaction.Incidents) {
      // A Direction of 0 or more makes the partner an input, a negative one an output, so each
      // incident edge lands in exactly one of the two lists. With -1 the comparison is false,
      // which skips the edge for inputs and keeps it for outputs.
      if ((incident.Edge->Prop->Direction >= 0) != inputs) continue;
      const TVertexProperty& other = *incident.Vertex->Prop;
      const std::string type = TypeElement(other);
      list.append_child(itemName).append_child(type.c_str()).append_attribute("id") =
          (type + "ID" + std::to_string(other.ComponentId)).c_str();
    }
  }

  const TGraph& graph_;
  const TFrame frame_;
  const TDictionaries& d_;
  pugi::xml_document document_;
  pugi::xml_node root_;
};

// pugixml's save is not written for a writer that throws: the first failure is kept, later
// writes are dropped, and the failure is rethrown once save has returned.
// pugixml references CR in attribute values but writes it raw in element text, where readers
// turn it into LF; no other part of its output holds a CR, so every raw one is referenced here.
class TStreamWriter : public pugi::xml_writer {
 public:
  explicit TStreamWriter(TStream& stream) : stream_(stream) {}
  void write(const void* data, std::size_t size) override {
    if (failure_) return;
    try {
      WriteReferencingCr(std::string_view(static_cast<const char*>(data), size));
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Sends the text between carriage returns unchanged and a reference in place of each one. A CR
  // is a single byte, so it cannot be split between two calls of write.
  void WriteReferencingCr(std::string_view text) {
    for (std::size_t cr; (cr = text.find('\r')) != std::string_view::npos;) {
      stream_.WriteBuffer(text.data(), cr);
      stream_.WriteBuffer("&#13;", 5);
      text.remove_prefix(cr + 1);
    }
    stream_.WriteBuffer(text.data(), text.size());
  }

  TStream& stream_;
  std::exception_ptr failure_;
};

}  // namespace

// Gives a sign column, 15 significant digits and an exponent of at least three digits: 400 becomes
// " 4.00000000000000E+002" and -0.5 becomes "-5.00000000000000E-001". Infinities and NaN have no
// exponent to rearrange and are left to FormatG.
std::string HexilNumber(double value) {
  if (!std::isfinite(value)) return FormatG(value);
  // The longest result has 22 characters: sign, digit, point, 14 decimals, "e", exponent sign and
  // three digits. The conversion therefore fits, and its error code is not looked at.
  char buffer[40];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
  std::string_view text(buffer, std::size_t(end - buffer));
  std::string out(1, text.front() == '-' ? '-' : ' ');
  if (text.front() == '-') text.remove_prefix(1);
  const std::size_t e = text.find('e');
  // to_chars puts a sign after the "e" even for positive exponents, so the character at e + 1 is
  // the sign and the digits begin at e + 2.
  out.append(text.substr(0, e)).append("E").append(1, text[e + 1]);
  const std::string_view digits = text.substr(e + 2);
  // An exponent "02" gets one zero in front. The min keeps the unsigned subtraction from going
  // below zero.
  out.append(3 - std::min<std::size_t>(3, digits.size()), '0').append(digits);
  return out;
}

void WriteHexil(TWorkSpace* WorkSpace, TStream& Stream) {
  if (!WorkSpace || !WorkSpace->Graph) return;
  THexilBuilder builder(*WorkSpace->Graph, *FileContextOf(*WorkSpace).Dictionaries);
  TStreamWriter writer(Stream);
  builder.Build().save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  // save itself does not report a failed write, so without this call a cut-off document would pass
  // for a complete one.
  writer.RethrowFailure();
}

void ExportHexil(TWorkSpace* WorkSpace, const char* FileName) {
  // Checked before the file is touched: WriteHexil writes nothing without a graph, and an existing
  // file would be replaced by an empty one.
  if (!WorkSpace || !WorkSpace->Graph) return;
  WriteReplacingFile(FileName ? FileName : "", TCompression::None,
                     [&](TStream& stream) { WriteHexil(WorkSpace, stream); });
}

}  // namespace kavrino
