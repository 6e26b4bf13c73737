/*
 * Writes a network drawing as an SVG document, plain or gzip-compressed. SaveSvg and SaveSvgz
 * share Save, which sends the lines of a TSvgWriter through WriteReplacingFile. The writer fixes
 * the box first, because the header and the mirrored positions depend on it. It then writes
 * definitions, background, edges, vertices and labels; SVG paints in document order, so icons
 * cover the lines and names lie on top. The definitions also fill symbols_, which the vertices
 * look up by object type.
 */
#include "files/svg_export.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <vector>

#include "files/file_stream.h"
#include "files/number_text.h"
#include "files/picture.h"
#include "files/picture_hooks.h"
#include "files/replacing_file.h"
#include "files/svg_symbols.h"
#include "files/text_encoding.h"
#include "files/type_icons.h"
#include "files/write_line_stream.h"
#include "files/xml_utils.h"
#include "model/colors.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

constexpr std::int32_t kIconSide = 48;
constexpr std::int32_t kInteractionSide = 11;

// "%f" of the document: two decimals and a point.
std::string F(double value) {
  std::string text;
  AppendFixed(text, value, 2);
  return text;
}

std::string D(std::int64_t value) {
  return std::to_string(value);
}

// Attribute text: well-formed UTF-8 whatever bytes the network holds, escaped.
std::string Attribute(std::string_view text) {
  return EscapeXML(ValidUtf8(text));
}

// Degrees for SVG's rotate, which turns clockwise on the screen as y runs down. atan covers just
// -90 to 90, so a line running left gets 180 added: dx = -1, dy = 1 gives -45 + 180 = 135. The
// case dx = 0 is split off to avoid dividing by zero.
double ArrowAngle(float dx, float dy) {
  constexpr double kDegrees = 180 / std::numbers::pi;
  if (dx == 0) return dy > 0 ? 90 : dy < 0 ? -90 : 0;
  const double a = std::atan(double(dy) / double(dx)) * kDegrees;
  return dx < 0 ? 180 + a : a;
}

struct TSvgPoint {
  float X = 0, Y = 0;
};

class TSvgWriter {
 public:
  TSvgWriter(const TWorkSpace& ws, TWriteLineStream& out, const TDrawingLook& look)
      : ws_(ws), out_(out), look_(look), context_(FileContextOf(ws)) {}

  void Write() {
    if (ws_.Graph) {
      ComputeBox();
      ComputeSize();
    }
    out_.WriteLine(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    out_.WriteLine(
        R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)");
    if (!ws_.Graph) return;
    WriteHeader();
    WriteDefinitions();
    out_.WriteLine(R"(  <rect x=")" + F(minX_) + R"(" y=")" + F(minY_) + R"(" width=")" +
                   F(maxX_ - minX_) + R"(" height=")" + F(maxY_ - minY_) + R"(" fill="#)" +
                   GLColor4ToHex(context_.Settings->BackgroundColor) + R"(" stroke="none"/>)");
    for (std::int32_t i = 0; i < ws_.Graph->EdgeCount(); ++i)
      WriteEdge(*ws_.Graph->GetEdge(i));
    // Names are collected while the icons are written and put out afterwards, so that no icon
    // covers a name and WriteLabels can write them twice.
    std::string labels;
    for (std::int32_t i = 0; i < ws_.Graph->VertexCount(); ++i)
      WriteVertex(ws_.Graph->GetVertex(i), labels);
    WriteLabels(labels);
    out_.WriteLine("</svg>");
  }

 private:
  TSvgPoint Scaled(const TVertexProperty& p) const {
    return {float(p.X * ws_.ScaleX * ws_.Zoom), float(p.Y * ws_.ScaleY * ws_.Zoom)};
  }
  // SVG's y runs down: the picture is mirrored inside the box to keep the view's orientation.
  TSvgPoint Point(const TVertexProperty& p) const {
    // Needs the finished box: with minY_ 10 and maxY_ 110, a scaled y of 30 becomes 90.
    const TSvgPoint s = Scaled(p);
    return {s.X, minY_ + maxY_ - s.Y};
  }

  void ComputeBox() {
    minX_ = float(ws_.MinX * ws_.ScaleX * ws_.Zoom);
    minY_ = float(ws_.MinY * ws_.ScaleY * ws_.Zoom);
    maxX_ = float(ws_.MaxX * ws_.ScaleX * ws_.Zoom);
    maxY_ = float(ws_.MaxY * ws_.ScaleY * ws_.Zoom);
    // A name starts at its vertex's x and runs to the right, so a long one can reach past the box.
    // Interactions get no name and are passed over.
    if (look_.ShowNames) {
      float right = 0;
      for (std::int32_t i = 0; i < ws_.Graph->VertexCount(); ++i) {
        const TVertex v = ws_.Graph->GetVertex(i);
        if (!v->Prop || IsInteraction(v)) continue;
        right = std::max(right, Scaled(*v->Prop).X + float(GLTextWidth(v->Prop->Name)));
      }
      maxX_ = std::max(maxX_, right);
    }
    minX_ -= 30;
    // The line height is taken off minY_, yet the room appears at the bottom: Point mirrors within
    // the widened box, which leaves 30 above the highest vertex and 30 plus one line below the
    // lowest, where its name goes.
    minY_ -= 30 + float(look_.FontLineHeight);
    maxX_ += 30;
    maxY_ += 30;
  }

  // The width and height fields hold 32-bit integers; a drawing they can not state is refused
  // before a line is written.
  void ComputeSize() {
    const double width = std::nearbyint(double(maxX_ - minX_));
    const double height = std::nearbyint(double(maxY_ - minY_));
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    // Written as a negated range, so that NaN, for which each comparison is false, is refused too.
    // The casts below would be undefined for a value outside the range.
    if (!(width >= 0 && width <= kLargest && height >= 0 && height <= kLargest)) {
      throw EImageError("A drawing of " + FormatG(width) + " x " + FormatG(height) +
                        " pixels can not be exported as SVG (at most " + D(kLargest) + " a side)");
    }
    width_ = std::int32_t(width);
    height_ = std::int32_t(height);
  }

  // No "xmlns:svg": the SVG 1.1 document type declares no prefixed namespace, and the
  // document stays valid against it.
  void WriteHeader() {
    out_.WriteLine("<svg");
    out_.WriteLine(R"(   xmlns="http://www.w3.org/2000/svg")");
    out_.WriteLine(R"(   xmlns:xlink="http://www.w3.org/1999/xlink")");
    out_.WriteLine(R"(   version="1.1")");
    out_.WriteLine(R"(   width=")" + D(width_) + R"(px")");
    out_.WriteLine(R"(   height=")" + D(height_) + R"(px")");
    out_.WriteLine(R"(   viewBox=")" + F(minX_) + " " + F(minY_) + " " + F(maxX_ - minX_) + " " +
                   F(maxY_ - minY_) + R"(")");
    // The width and height are rounded but the viewBox is not: a box 100.40 wide is shown at 100
    // px. "none" lets the viewer stretch that small difference away instead of adding margins.
    out_.WriteLine(R"(   preserveAspectRatio="none")");
    out_.WriteLine(R"(   id="ZEL_Network")");
    out_.WriteLine(R"(   style="display:inline")");
    out_.WriteLine("   >");
  }

  void WriteDefinitions() {
    out_.WriteLine(R"(  <defs id="zeldefs1" >)");
    // These ids are written by this class itself. Ids for the object types are claimed beside
    // them, because a clash would make a reference ambiguous.
    TSvgIds ids({"ZEL_Network", "zeldefs1", "arr0", "arr1", "arr2", "arr3", "filter_bg_text",
                 "feGaussianBlur1", "interaction"});
    const TStringList& names = context_.Dictionaries->EntityNames;
    for (int i = 0; i < names.Count(); ++i) {
      // Pushed once per name, so the index in symbols_ equals the index in EntityNames.
      // WriteVertex takes its index from EntityIds, which therefore has to run in the same order.
      symbols_.push_back(ids.Claim(names.Strings(i)));
      WriteSymbol(IconFileName(names.Strings(i), ".svg"), symbols_.back(), kIconSide, 5.0);
    }
    WriteSymbol(context_.Settings->ImagePath + "/interaction.svg", "interaction", kInteractionSide,
                2.0);
    // The four arrow heads lie around the origin for a line running right; WriteEdge turns and
    // moves them. The digit in each id is matched against the edge's ArrowType, so the two must
    // change together.
    out_.WriteLine(R"(  <polygon id="arr0" points="-3,5  0,0 -3,-5 16,0" />)");
    out_.WriteLine(R"(  <polyline id="arr1" stroke-width="2" points="-3,5 16,0 -3,-5" />)");
    // Printed as 8.00 and 5.33: the half height of the bar and the distance of the diamond's
    // corners from its centre.
    const std::string bar = F(8.0), diamond = F(16.0 / 3.0);
    out_.WriteLine(R"(  <polygon id="arr2" points="-2,)" + bar + "  -2,-" + bar + " 2,-" + bar +
                   " 2," + bar + R"(" />)");
    out_.WriteLine(R"(  <polygon id="arr3" points="0,)" + diamond + " -" + diamond + ",0 0,-" +
                   diamond + " " + diamond + R"(,0" />)");
    out_.WriteLine(R"(    <filter id="filter_bg_text" color-interpolation-filters="sRGB">)");
    out_.WriteLine(R"(      <feGaussianBlur id="feGaussianBlur1" stdDeviation="2" />)");
    out_.WriteLine("    </filter>");
    out_.WriteLine("  </defs>");
  }

  void OpenSymbol(const std::string& id, std::int32_t side) {
    out_.WriteLine(R"(  <symbol id=")" + id + R"(" viewBox="0 0 )" + D(side) + " " + D(side) +
                   R"(" style="display:inline">)");
  }

  // The icon's own definitions join the document's, its drawing becomes the symbol.
  void WriteSymbol(const std::string& file, const std::string& id, std::int32_t side,
                   double crossWidth) {
    std::error_code error;
    // A missing icon becomes a red cross on white, so that references to its id still find a
    // symbol. With the error argument, exists reports a failed lookup as false instead of
    // throwing.
    if (!std::filesystem::exists(file, error)) {
      OpenSymbol(id, side);
      out_.WriteLine(R"(  <rect x="0" y="0" width=")" + D(side) + R"(" height=")" + D(side) +
                     R"(" fill="#ffffff" stroke="none"/>)");
      // The two diagonals: from (0, 0) to (side, side) and from (0, side) to (side, 0).
      for (const auto& [y1, y2] : {std::pair{0, side}, std::pair{side, 0}}) {
        out_.WriteLine(R"(  <line x1="0" y1=")" + D(y1) + R"(" x2=")" + D(side) + R"(" y2=")" +
                       D(y2) + R"(" stroke="#ff0000" stroke-width=")" + F(crossWidth) + R"(px"/>)");
      }
      out_.WriteLine("  </symbol>");
      return;
    }
    const TSvgIconParts parts = SplitSvgIcon(ReadWholeFile(file));
    if (parts.HasDefs) out_.WriteLine(parts.Defs);
    if (!parts.HasSvg) return;
    OpenSymbol(id, side);
    out_.WriteLine(parts.Content);
    out_.WriteLine("  </symbol>");
  }

  void WriteEdge(const TEdgeRec& e) {
    if (!e.Prop || !e.V1->Prop || !e.V2->Prop) return;
    const TEdgeProperty& p = *e.Prop;
    const TSvgPoint a = Point(*e.V1->Prop), b = Point(*e.V2->Prop);
    const std::string color = GLColor3ToHex(p.Selected ? p.SelectColor : p.Color);
    // With ShowScore on, the weight widens the line: Width 2 and Weight 0.5 give 2 * (3 * 0.5 + 1)
    // = 5. A selected edge has SelectWidth whatever its weight.
    const double width =
        p.Selected ? p.SelectWidth : p.Width * (look_.ShowScore ? 3 * p.Weight + 1 : 1.0);
    // The arrow shapes carry no colour of their own and inherit stroke and fill from this group.
    out_.WriteLine(R"(  <g stroke="#)" + color + R"(" fill="#)" + color + R"(">)");
    out_.WriteLine(R"(  <line x1=")" + F(a.X) + R"(" y1=")" + F(a.Y) + R"(" x2=")" + F(b.X) +
                   R"(" y2=")" + F(b.Y) + R"(" stroke-width=")" + F(width) + "px\"" +
                   SvgDashAttributes(p.Selected ? p.SelectStyle : p.Style) + "/>");
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    // An edge whose ends coincide has no direction to turn an arrow to.
    if (p.Direction != 0 && dx * dx + dy * dy != 0) {
      // SVG applies the rightmost transform first: the head is turned about its origin and then
      // moved to the middle of the line, from (10, 20) and (30, 20) to (20, 20).
      out_.WriteLine(R"(  <use x="0" y="0" xlink:href="#arr)" + D(p.ArrowType) +
                     R"(" transform="translate()" + F(0.5f * a.X + 0.5f * b.X) + ", " +
                     F(0.5f * a.Y + 0.5f * b.Y) + ") rotate(" + F(ArrowAngle(dx, dy)) + ")\"/>");
    }
    out_.WriteLine("  </g>");
  }

  void WriteVertex(TVertex v, std::string& labels) {
    if (!v->Prop) return;
    const TVertexProperty& p = *v->Prop;
    const TSvgPoint s = Point(p);
    if (IsInteraction(v)) {
      Use(s, kInteractionSide, "interaction");
      return;
    }
    const int t = context_.Dictionaries->EntityIds.IndexOf(D(p.ComponentType));
    // A vertex of an unknown type, or of one without a symbol, is left out together with its name.
    // The size check covers an EntityIds longer than EntityNames.
    if (t < 0 || std::size_t(t) >= symbols_.size()) return;
    const std::int32_t half = p.Marked ? 24 : 16;
    Use(s, 2 * half, symbols_[std::size_t(t)]);
    if (!look_.ShowNames) return;
    const float lineHeight = float(look_.FontLineHeight);
    // The baseline lies one line below the icon's lower edge, less half the space by which the
    // line exceeds the font. With half 16, line height 20 and font size 12 that is 16 + 20 - 4 =
    // 32 below the centre.
    const float y = s.Y + float(half) + lineHeight - (lineHeight - float(look_.FontSize)) / 2;
    labels += R"(    <text x=")" + F(s.X) + R"(" y=")" + F(y) + R"(" text-decoration=")" +
              (context_.Font->Style & fsUnderline ? "underline" : "none") + R"(">)" +
              Attribute(p.Name) + "</text>\n";
  }

  // s is the centre, while SVG wants the upper left corner: a side of 32 centred on x = 100 starts
  // at 84.
  void Use(TSvgPoint s, std::int32_t side, const std::string& symbol) {
    out_.WriteLine(R"(  <use x=")" + F(s.X - float(side) / 2) + R"(" y=")" +
                   F(s.Y - float(side) / 2) + R"(" width=")" + D(side) + R"(" height=")" + D(side) +
                   R"(" xlink:href="#)" + symbol + R"(" />)");
  }

  // Writes the same names twice. The first pass, in the background colour with a thick blurred
  // stroke, makes a halo that sets the names off from the lines below; the second puts the text
  // itself on top.
  void WriteLabels(const std::string& labels) {
    // Ends inside the style attribute, right after "fill:#", so a colour must be appended next.
    const std::string font =
        "  <g style=\"font-size:" + D(look_.FontSize) +
        "pt;font-family:" + Attribute(context_.Font->Name) +
        ";font-style:" + (context_.Font->Style & fsItalic ? "italic" : "normal") +
        ";font-weight:" + (context_.Font->Style & fsBold ? "bold" : "normal") + ";fill:#";
    const std::string background = GLColor4ToHex(context_.Settings->BackgroundColor);
    out_.WriteLine(font + background + ";fill-opacity:1;stroke:#" + background +
                   ";stroke-width:5;filter:url(#filter_bg_text);\">");
    out_.WriteLine(labels);
    out_.WriteLine("  </g>");
    out_.WriteLine(font + GLColor4ToHex(context_.Settings->FontColor) +
                   ";fill-opacity:1;stroke:none;\">");
    out_.WriteLine(labels);
    out_.WriteLine("  </g>");
  }

  // The three references must outlive the writer; in WriteSvg it is a temporary that ends with the
  // call.
  const TWorkSpace& ws_;
  TWriteLineStream& out_;
  const TDrawingLook& look_;
  const TFileContext context_;
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  std::int32_t width_ = 0, height_ = 0;
  std::vector<std::string> symbols_;  ///< symbol id of each object type
};

void Save(TWorkSpace* workSpace, const char* fileName, TCompression compression) {
  const std::string name = fileName ? fileName : "";
  // Checked before WriteReplacingFile runs, so no temporary file is created without a network.
  if (!workSpace) throw std::invalid_argument("No network to export");
  const TDrawingLook look = FileContextOf(*workSpace).Look;
  try {
    WriteReplacingFile(name, compression, [&](TStream& stream) {
      TWriteLineStream out(stream);
      WriteSvg(*workSpace, out, look);
    });
  } catch (const EFCreateError&) {
    // Logged here just for a file that cannot be created; other errors leave without a log line
    // from this function.
    Log("ERROR: Can not create file ", name);
    throw;
  }
}

}  // namespace

void WriteSvg(const TWorkSpace& ws, TWriteLineStream& out, const TDrawingLook& look) {
  TSvgWriter(ws, out, look).Write();
}

// Turns a 16-bit pattern, read from its lowest bit, into SVG's list of dash and gap lengths.
// 0xF00F has ones at both ends that join up when the pattern repeats, so the list is "8,8" with an
// offset of 4.
std::string SvgDashAttributes(std::uint16_t pattern) {
  // Neither value has a change between on and off to start from; both give a line without dashes.
  if (pattern == 0 || pattern == 0xFFFF) return "";
  const int z = std::countr_zero(pattern);
  const int o = z == 0 ? std::countl_one(pattern) : 0;
  // Starts at the first bit of a run of ones, joined across the end of the word if need be: bit 8
  // for 0xFF00, bit 12 for 0xF00F. The list then begins with a dash and ends with a gap, so its
  // count is even; SVG would repeat an odd list with dashes and gaps swapped.
  const int start = z > 0 ? z : o > 0 ? 16 - o : 0;
  std::string runs;
  int length = 0;
  bool on = true;
  for (int k = 0; k < 16; ++k) {
    const bool bit = (pattern >> ((start + k) % 16)) & 1;
    if (bit != on) {
      runs += D(length) + ",";
      length = 0;
      on = bit;
    }
    ++length;
  }
  runs += D(length);
  std::string attributes = R"( stroke-dasharray=")" + runs + R"(")";
  // Shifts the list back so that the line begins at bit 0: 0xFF00 gives 16 - 8 = 8, which skips
  // the dash and starts in the gap.
  const int offset = z > 0 ? 16 - z : o;
  if (offset > 0) attributes += R"( stroke-dashoffset=")" + D(offset) + R"(")";
  return attributes;
}

void SaveSvg(TWorkSpace* WorkSpace, const char* FileName) {
  Save(WorkSpace, FileName, TCompression::None);
}

void SaveSvgz(TWorkSpace* WorkSpace, const char* FileName) {
  Save(WorkSpace, FileName, TCompression::Gzip);
}

void RegisterSvgFormats() {
  // The function in the record decides on the compression, not the extension: SaveSvg writes plain
  // text even to a name ending in .svgz.
  RegisterImFormat({"Vector image (.svg)", "svg", SaveSvg});
  RegisterImFormat({"Compressed vector image (.svgz)", "svgz", SaveSvgz});
}

}  // namespace kavrino
