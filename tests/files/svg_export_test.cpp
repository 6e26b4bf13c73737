/*
 * Checks the SVG export on a small fixed network whose every coordinate can be worked out by hand.
 * The fixture fills the dictionaries, the icon folder and the workspace; tests change one thing
 * and then either write the document to memory or save it to a file. A document written to memory
 * with the fixture's look serves as the reference for saved files. Saves that depend on the look
 * run inside a step scope, which carries the captured context to the export. The last tests cover
 * size limits and the translation of line stipples to dashes.
 */
#include "files/svg_export.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "files/gzip_stream.h"
#include "files/picture.h"
#include "files/picture_hooks.h"
#include "files/write_line_stream.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

// Protein "A&B" at (10, 20), a marked gene "G" at (-10, -20) and an interaction at the origin
// joining them, at scale 2: the protein's symbol comes from an icon file with definitions,
// the gene's and the interaction's are stand-ins.
class SvgTest : public FilesTest {
 protected:
  // The dictionaries come first because the symbols are named after their entries. Only
  // protein.svg is put in the icon folder, so the gene and the interaction have to fall back to
  // drawn crosses.
  SvgTest() {
    FillDictionaries();
    Settings().ImagePath = folder.File("Pic");
    fs::create_directory(Settings().ImagePath);
    // The opening DEFS and the closing defs differ in letter case on purpose: the gradient must
    // still be lifted into the document's shared definitions, leaving the circle alone in the
    // symbol.
    WriteFileBytes(Settings().ImagePath + "/protein.svg",
                   "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">"
                   "<DEFS><linearGradient id=\"g\"/></defs><circle cx=\"24\" cy=\"24\" r=\"20\"/>"
                   "</svg>\n");
    // Equal widths make label lengths predictable: the three characters of "A&B" measure 21.
    FontWidths().fill(7);
    ws.NewGraph();
    protein = Vertex(1, "A&B", 10, 20);
    gene = Vertex(2, "G", -10, -20);
    gene->Prop->Marked = true;
    interaction = Vertex(6, "", 0, 0);
    // The edge to the protein is created first and so is edge 0; the one to the gene is edge 1,
    // the index by which a later test fetches it.
    TEdgeProperty& p = Edge(interaction, protein);
    p.Color = {1, 0, 0};
    p.Direction = 1;
    TEdgeProperty& q = Edge(interaction, gene);
    q.Color = {0, 1, 0};
    q.Width = 1;
    q.Style = 0xFF00;
    q.Weight = 0.5;
    ws.ScaleX = ws.ScaleY = 2;
    // The bounds are set by hand to fit the three vertices, because the export takes the stored
    // box and does not measure the graph. Tests can therefore enlarge the drawing without moving a
    // vertex.
    ws.MinX = -10, ws.MaxX = 10, ws.MinY = -20, ws.MaxY = 20;
    ws.OffsetX = 99;  // the export ignores the pan
  }

  TVertex Vertex(std::int32_t type, const char* name, double x, double y) {
    const TVertex v = ws.Graph->AddVertex();
    v->Prop = new TVertexProperty;
    v->Prop->ComponentType = type;
    v->Prop->Name = name;
    v->Prop->X = x;
    v->Prop->Y = y;
    return v;
  }
  TEdgeProperty& Edge(TVertex a, TVertex b) {
    const TEdge e = ws.Graph->AddEdge(a, b);
    e->Prop = new TEdgeProperty;
    return *e->Prop;
  }
  // Writes straight to memory with the fixture's current look, passing by the file handling. A
  // test that changes the look must do so before calling this.
  std::string Svg() {
    TMemoryStream memory;
    TWriteLineStream out(memory);
    WriteSvg(ws, out, look);
    return memory.Text();
  }
  // The session's file context with the fixture's look, as a save step captures it.
  TFileContext LookContext() {
    TFileContext context = SessionFileContext();
    context.Look = look;
    return context;
  }

  TDrawingLook look{true, true, 10, 14};
  TVertex protein = nullptr, gene = nullptr, interaction = nullptr;
};

TEST_F(SvgTest, TheDocumentLooksLikeTheView) {
  // Scene y points up and SVG y down, so the protein at (10, 20) lands at (20, -54) and the origin
  // at (0, -14). The arrow sits halfway between them, at (10, -34), turned by atan2(-40, 20),
  // which is -63.43 degrees. The right side of the box is the label's start 20 plus its width 21
  // plus a margin of 30, or 71; counted from -50 that gives the width 121. Symbols are centred on
  // their vertex: 20 less half of 32 is 4, and the marked gene is drawn at 48.
  EXPECT_EQ(Svg(), R"svg(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
<svg
   xmlns="http://www.w3.org/2000/svg"
   xmlns:xlink="http://www.w3.org/1999/xlink"
   version="1.1"
   width="121px"
   height="154px"
   viewBox="-50.00 -84.00 121.00 154.00"
   preserveAspectRatio="none"
   id="ZEL_Network"
   style="display:inline"
   >
  <defs id="zeldefs1" >
<linearGradient id="g"/>
  <symbol id="Protein" viewBox="0 0 48 48" style="display:inline">
<circle cx="24" cy="24" r="20"/>
  </symbol>
  <symbol id="Gene" viewBox="0 0 48 48" style="display:inline">
  <rect x="0" y="0" width="48" height="48" fill="#ffffff" stroke="none"/>
  <line x1="0" y1="0" x2="48" y2="48" stroke="#ff0000" stroke-width="5.00px"/>
  <line x1="0" y1="48" x2="48" y2="0" stroke="#ff0000" stroke-width="5.00px"/>
  </symbol>
  <symbol id="interaction" viewBox="0 0 11 11" style="display:inline">
  <rect x="0" y="0" width="11" height="11" fill="#ffffff" stroke="none"/>
  <line x1="0" y1="0" x2="11" y2="11" stroke="#ff0000" stroke-width="2.00px"/>
  <line x1="0" y1="11" x2="11" y2="0" stroke="#ff0000" stroke-width="2.00px"/>
  </symbol>
  <polygon id="arr0" points="-3,5  0,0 -3,-5 16,0" />
  <polyline id="arr1" stroke-width="2" points="-3,5 16,0 -3,-5" />
  <polygon id="arr2" points="-2,8.00  -2,-8.00 2,-8.00 2,8.00" />
  <polygon id="arr3" points="0,5.33 -5.33,0 0,-5.33 5.33,0" />
    <filter id="filter_bg_text" color-interpolation-filters="sRGB">
      <feGaussianBlur id="feGaussianBlur1" stdDeviation="2" />
    </filter>
  </defs>
  <rect x="-50.00" y="-84.00" width="121.00" height="154.00" fill="#000000" stroke="none"/>
  <g stroke="#FF0000" fill="#FF0000">
  <line x1="0.00" y1="-14.00" x2="20.00" y2="-54.00" stroke-width="2.00px"/>
  <use x="0" y="0" xlink:href="#arr0" transform="translate(10.00, -34.00) rotate(-63.43)"/>
  </g>
  <g stroke="#00FF00" fill="#00FF00">
  <line x1="0.00" y1="-14.00" x2="-20.00" y2="26.00" stroke-width="2.50px" stroke-dasharray="8,8" stroke-dashoffset="8"/>
  </g>
  <use x="4.00" y="-70.00" width="32" height="32" xlink:href="#Protein" />
  <use x="-44.00" y="2.00" width="48" height="48" xlink:href="#Gene" />
  <use x="-5.50" y="-19.50" width="11" height="11" xlink:href="#interaction" />
  <g style="font-size:10pt;font-family:default;font-style:normal;font-weight:normal;fill:#000000;fill-opacity:1;stroke:#000000;stroke-width:5;filter:url(#filter_bg_text);">
    <text x="20.00" y="-26.00" text-decoration="none">A&amp;B</text>
    <text x="-20.00" y="62.00" text-decoration="none">G</text>

  </g>
  <g style="font-size:10pt;font-family:default;font-style:normal;font-weight:normal;fill:#FFFFFF;fill-opacity:1;stroke:none;">
    <text x="20.00" y="-26.00" text-decoration="none">A&amp;B</text>
    <text x="-20.00" y="62.00" text-decoration="none">G</text>

  </g>
</svg>
)svg");
}

// On the save step's worker the export reads the colours and font its step captured.
TEST_F(SvgTest, TheColoursAndFontAreTheOnesItsStepCaptured) {
  // Changed copies stand in for the session's settings and font, which stay as they were. The
  // context holds pointers to these locals, so they are declared before the step scope and outlive
  // it.
  TSettingsValues settings = Settings();
  settings.BackgroundColor = {1, 0, 0, 1};
  TLabelFont font = GLFont();
  font.Name = "Captured Sans";
  TFileContext context = SessionFileContext();
  context.Settings = &settings;
  context.Font = &font;
  const TFileStepScope step(&ws, context);
  std::string svg = Svg();
  EXPECT_NE(svg.find("Captured Sans"), std::string::npos);
  std::transform(svg.begin(), svg.end(), svg.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  EXPECT_NE(svg.find("#ff0000"), std::string::npos);
}

TEST_F(SvgTest, TheExportDrawsWithTheLookItsStepCapturedNotTheViewsSwitchesNow) {
  look.ShowNames = false;
  const TFileContext captured = LookContext();
  // The view's switch is set opposite to the captured look, so a save that read the switch would
  // write labels.
  ShowNames() = true;
  const std::string name = folder.File("n.svg");
  {
    const TFileStepScope step(&ws, captured);
    SaveSvg(&ws, name.c_str());
  }
  // The reference is written with the look passed directly, so equality shows that the step scope
  // delivered the same look.
  EXPECT_EQ(ReadFileBytes(name), Svg());
  EXPECT_EQ(ReadFileBytes(name).find("<text"), std::string::npos);
}

TEST_F(SvgTest, WithoutAGraphOnlyTheDeclarationsAreWritten) {
  ws.FreeGraph();
  EXPECT_EQ(Svg(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
}

TEST_F(SvgTest, AGraphWithoutVerticesStillGetsTheStoredBox) {
  ws.FreeGraph();
  ws.NewGraph();
  const std::string svg = Svg();
  // Without a label to make room for, the box runs from -50 to 50: the stored -10 and 10 at scale
  // 2, with 30 added on either side.
  EXPECT_NE(svg.find(R"(   viewBox="-50.00 -84.00 100.00 154.00")"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(SvgTest, WithoutNamesTheBoxIsNotWidenedAndTheLabelGroupsAreEmpty) {
  look.ShowNames = false;
  const std::string svg = Svg();
  // With names the same network is 121 wide; leaving out the 21 by which the label widens the box
  // brings it back to 100.
  EXPECT_NE(svg.find(R"(   width="100px")"), std::string::npos);
  EXPECT_EQ(svg.find("<text"), std::string::npos);
  EXPECT_NE(svg.find("filter:url(#filter_bg_text);\">\n\n  </g>"), std::string::npos);
}

TEST_F(SvgTest, ASelectedEdgeShowsItsSelectionLookWithoutTheScore) {
  // Edge 1 normally shows as green and 2.50 pixels wide, from width 1 and weight 0.5. Once
  // selected, its width must be exactly the SelectWidth of 4, with the weight adding nothing.
  TEdgeProperty& q = *ws.Graph->GetEdge(1)->Prop;
  q.Selected = true;
  q.SelectColor = {0, 0, 1};
  q.SelectWidth = 4;
  q.SelectStyle = 0xFE10;
  const std::string svg = Svg();
  EXPECT_NE(svg.find(R"(  <g stroke="#0000FF" fill="#0000FF">)"), std::string::npos);
  EXPECT_NE(
      svg.find(R"(stroke-width="4.00px" stroke-dasharray="1,4,7,4" stroke-dashoffset="12"/>)"),
      std::string::npos);
}

TEST_F(SvgTest, AnEdgeOfZeroLengthGetsNoArrow) {
  // This puts the protein on the interaction, so the edge with a direction has no angle to turn an
  // arrow to. The arrow shapes are still defined, which is why the search is for references to
  // them.
  protein->Prop->X = protein->Prop->Y = 0;
  EXPECT_EQ(Svg().find("xlink:href=\"#arr"), std::string::npos);
}

TEST_F(SvgTest, AnIconFileWithoutAnSvgElementGivesNoSymbol) {
  // The definitions are taken over even though there is no drawing to make a symbol of, and the
  // gene's use element is written all the same.
  WriteFileBytes(Settings().ImagePath + "/gene.svg", "<defs><g id=\"only\"/></defs> no drawing");
  const std::string svg = Svg();
  EXPECT_NE(svg.find("\n<g id=\"only\"/>\n"), std::string::npos);
  EXPECT_EQ(svg.find("<symbol id=\"Gene\""), std::string::npos);
  EXPECT_NE(svg.find("xlink:href=\"#Gene\""), std::string::npos);
}

TEST_F(SvgTest, IdsFromNamesAreValidAndUnique) {
  TDictionaries& d = Dictionaries();
  // Blanks and angle brackets each become an underscore, and a leading digit gets one in front, so
  // "2nd <type>" turns into "_2nd__type_". A result that is already taken gets a number:
  // "interaction" belongs to type 6, so type 5 becomes "interaction_2", and "Small molecule" and
  // "Small_molecule" meet in the same way.
  d.EntityIds.Add("3"), d.EntityNames.Add("Small molecule", 3);
  d.EntityIds.Add("4"), d.EntityNames.Add("2nd <type>", 4);
  d.EntityIds.Add("5"), d.EntityNames.Add("interaction", 5);
  d.EntityIds.Add("7"), d.EntityNames.Add("Small_molecule", 7);
  // A vertex of the renamed type is needed so that a reference is drawn and can be compared with
  // the symbol's id.
  Vertex(4, "", 0, 0);
  const std::string svg = Svg();
  for (const char* id : {"Small_molecule", "_2nd__type_", "interaction_2", "Small_molecule_2"})
    EXPECT_NE(svg.find("<symbol id=\"" + std::string(id) + "\""), std::string::npos) << id;
  EXPECT_NE(svg.find("xlink:href=\"#_2nd__type_\""), std::string::npos);
}

TEST_F(SvgTest, NamesAreEscapedAndBecomeUtf8) {
  // The lone byte E9 is Latin-1 and has to come out as the two UTF-8 bytes C3 A9.
  protein->Prop->Name = "a<b \xe9";
  EXPECT_NE(Svg().find(">a&lt;b \xc3\xa9</text>"), std::string::npos);
}

TEST_F(SvgTest, TheCompressedFileHoldsThePlainDocument) {
  const std::string plain = folder.File("n.svg"), packed = folder.File("n.svgz");
  {
    const TFileStepScope step(&ws, LookContext());
    SaveSvg(&ws, plain.c_str());
    SaveSvgz(&ws, packed.c_str());
  }
  TGzipFileStream in = TGzipFileStream::OpenRead(packed);
  std::string text;
  char block[4096];
  for (std::size_t got; (got = in.Read(block, sizeof block)) > 0;)
    text.append(block, got);
  EXPECT_EQ(text, ReadFileBytes(plain));
  EXPECT_EQ(text, Svg());
  // The gzip stream also passes plain data through, so the comparisons above would hold for an
  // uncompressed file too; this one shows that the bytes were packed.
  EXPECT_NE(ReadFileBytes(packed), text);
}

TEST_F(SvgTest, AFailedExportKeepsTheOldFile) {
  const std::string name = folder.File("n.svg");
  WriteFileBytes(name, "old");
  // A folder under the icon's name exists but fails on reading, so the export breaks off after it
  // has begun.
  fs::create_directory(Settings().ImagePath + "/gene.svg");  // an icon that can not be read
  EXPECT_THROW(SaveSvg(&ws, name.c_str()), EStreamError);
  EXPECT_EQ(ReadFileBytes(name), "old");
  const std::string missing = folder.File("no/n.svg");
  EXPECT_THROW(SaveSvg(&ws, missing.c_str()), EFCreateError);
  EXPECT_EQ(log.Lines().back(), "ERROR: Can not create file " + missing);
}

std::vector<fs::path> FolderEntries(const fs::path& folder) {
  std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
  // Directory iteration has no defined order, so the entries are sorted to make two listings
  // comparable.
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST_F(SvgTest, ADrawingTooLargeForTheSizeFieldsIsRefusedBeforeAnyLine) {
  struct Case {
    double minX, maxX, maxY, scale;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The cases stretch each varied side in turn, then the scale. 1.1e9 is the near miss: at scale 2
  // it becomes 2.2e9, just above 2147483647. 1e300 is beyond single precision, and the infinite
  // and NaN cases must be refused as well, although a plain "greater than" comparison is false for
  // NaN.
  for (const Case& c : {Case{-10, 1e20, 20, 2}, Case{-10, 10, 1e20, 2}, Case{-1e20, 10, 20, 2},
                        Case{-10, 1.1e9, 20, 2}, Case{-10, 1e300, 20, 2}, Case{-10, kInf, 20, 2},
                        Case{-10, 10, 20, std::nan("")}}) {
    ws.MinX = c.minX, ws.MaxX = c.maxX, ws.MaxY = c.maxY;
    ws.ScaleX = ws.ScaleY = c.scale;
    TMemoryStream memory;
    TWriteLineStream out(memory);
    try {
      WriteSvg(ws, out, look);
      ADD_FAILURE() << "exported " << c.minX << ' ' << c.maxX << ' ' << c.maxY;
    } catch (const EImageError& e) {
      // Only the end of the message is fixed, as its start depends on the size of the case.
      EXPECT_THAT(e.what(), ::testing::EndsWith(
                                " pixels can not be exported as SVG (at most 2147483647 a side)"));
    }
    // Empty output shows that the size is checked before the XML declaration is written, so a
    // refusal leaves no partial document.
    EXPECT_EQ(memory.Text(), "") << c.minX << ' ' << c.maxX << ' ' << c.maxY;
  }
}

TEST_F(SvgTest, ARefusedExportLeavesTheFolderAsItWas) {
  ws.MaxX = 1e20;
  const TFileStepScope step(&ws, LookContext());
  const std::string name = folder.File("n.svg"), packed = folder.File("n.svgz");
  WriteFileBytes(name, "old");
  // The listing is taken after the old file is written, so a temporary file or an empty n.svgz
  // left by either save would show up as a difference.
  const std::vector<fs::path> before = FolderEntries(folder.Path());
  EXPECT_THROW(SaveSvg(&ws, name.c_str()), EImageError);
  EXPECT_THROW(SaveSvgz(&ws, packed.c_str()), EImageError);
  EXPECT_EQ(FolderEntries(folder.Path()), before);
  EXPECT_EQ(ReadFileBytes(name), "old");
}

TEST_F(SvgTest, ALargeDrawingThatFitsTheSizeFieldsIsExported) {
  ws.MaxX = 5e8;  // 1e9 scene units: single precision rounds the box to a multiple of 64
  const std::string svg = Svg();
  // Between 2^29 and 2^30 single-precision values lie 64 apart. The box is a little over
  // 1000000000 wide, about 1000000050, and the nearest such value is 1000000064.
  EXPECT_NE(svg.find(R"(   width="1000000064px")"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// Patterns are read from the lowest bit and treated as a ring of 16. A dash array has to begin
// with a drawn run, so the offset moves the start back to bit 0. 0xFE10 has, from bit 0, 4 off, 1
// on, 4 off and 7 on: the array starts at the single bit as 1,4,7,4 and the offset is 1+4+7 = 12.
// In 0xF00F the run wraps round the end, giving 8,8 and an offset of 4. A pattern with no change
// in it yields no attributes.
TEST(SvgDashTest, StipplePatternsBecomeDashArrays) {
  struct Case {
    std::uint16_t pattern;
    const char* attributes;
  };
  for (const Case& c : {
           Case{0xFFFF, ""},
           Case{0x0000, ""},
           Case{0xFF00, R"( stroke-dasharray="8,8" stroke-dashoffset="8")"},
           Case{0xFE10, R"( stroke-dasharray="1,4,7,4" stroke-dashoffset="12")"},
           Case{0xF00F, R"( stroke-dasharray="8,8" stroke-dashoffset="4")"},
           Case{0x00FF, R"( stroke-dasharray="8,8")"},
           Case{0x7FFF, R"( stroke-dasharray="15,1")"},
           Case{0x8000, R"( stroke-dasharray="1,15" stroke-dashoffset="1")"},
           Case{0x5555, R"( stroke-dasharray="1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1")"},
       }) {
    EXPECT_EQ(SvgDashAttributes(c.pattern), c.attributes) << std::hex << c.pattern;
  }
}

}  // namespace
}  // namespace kavrino
