/*
 * Writes one varied network in each export format and lets independent programs judge the files:
 * xmllint, rsvg-convert, gzip and ImageMagick. The fixture's constructor builds the network anew
 * for each test, Export saves it into the temporary folder, and RunTool returns the program's exit
 * code and output for the checks. The tools are called by absolute path, so they must be installed
 * there.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/picture_export.h"
#include "files/picture_hooks.h"
#include "files/svg_export.h"
#include "files/type_icons.h"
#include "model/common_variables.h"
#include "model/network_builder.h"
#include "picture_test_support.h"
#include "run_tool.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

// A small network of every kind of element with the program's own icons: named objects of
// the icon folder's types and of a type without icons, interactions, every arrow head, dashed
// and selected edges, names that need escaping.
class PictureInteropTest : public PictureTest {
 protected:
  PictureInteropTest() {
    TDictionaries& d = Dictionaries();
    const char* types[] = {"Protein", "Gene", "Small molecule", "Disease", "No icon"};
    // The type numbers start at 1, so "Protein" is 1 and "No icon" is 5; the objects below use
    // these numbers.
    for (int i = 0; i < 5; ++i)
      d.EntityIds.Add(std::to_string(i + 1)), d.EntityNames.Add(types[i], i + 1);
    d.EntityIds.Add("6"), d.EntityNames.Add("Interaction", 6);
    Settings().ImagePath = std::string(KAVRINO_SOURCE_DIR) + "/data/Pic";
    LoadTypeIcons();
    ShowNames() = true;
    NetworkBuilder net(ws);
    std::vector<TVertex> objects;
    for (int k = 0; k < 10; ++k) {
      // Holds the characters XML reserves, and a lone byte E9, which is not valid UTF-8 and would
      // make an SVG file malformed if it were copied unchanged.
      const std::string name = "obj <" + std::to_string(k) + "> & \"x\" \xe9";
      // Four objects to a row, 40 apart, with rows 30 apart. For k = 5 this gives type 1 at x =
      // 40, y = 30.
      objects.push_back(net.Object(name.c_str(), 1 + k % 5, 40.0 * (k % 4), 30.0 * (k / 4)));
      objects.back()->Prop->Marked = k % 3 == 0;
    }
    // Eight is the most this loop can do: k = 7 links objects 7 and 9, and 9 is the last one.
    for (int k = 0; k < 8; ++k) {
      const TVertex i = net.Interaction({objects[k], objects[k + 2]});
      // Half a cell away from the grid of objects, so that no interaction covers an object: k = 5
      // lands at 60, 45.
      i->Prop->X = 40.0 * (k % 4) + 20;
      i->Prop->Y = 30.0 * (k / 4) + 15;
      for (const TIncident& at : i->Incidents)
        at.Edge->Prop->Color = {0.5f, 0.7f, 1};
      // Only the first edge of an interaction gets an arrow and a style. The arrow types 0 to 3
      // come round twice, odd k are dashed, and k = 5 is the one selected edge.
      TEdgeProperty& p = *i->Incidents[0].Edge->Prop;
      p.Direction = 1;
      p.ArrowType = std::uint8_t(k % 4);
      p.Style = k % 2 ? 0xFE10 : 0xFFFF;
      p.Selected = k == 5;
      p.SelectWidth = 3;
      p.SelectStyle = 0xFF00;
    }
    net.Install();
    ws.SelectVertex(objects[1]);
    // Comes last because the bounds depend on positions, which were still being assigned above.
    UpdateViewBounds(ws.Graph.get());
  }
  std::string Export(void (*save)(TWorkSpace*, const char*), const std::string& file) {
    const std::string name = folder.File(file);
    save(&ws, name.c_str());
    return name;
  }
};

// "<format> <width>x<height>" as ImageMagick prints it (a BMP with a 40-byte information
// header is "BMP3").
std::string Identify(const std::string& file) {
  return RunTool({"/usr/bin/identify", "-format", "%m %wx%h", file}).Output;
}

TEST_F(PictureInteropTest, TheSvgIsValidAgainstTheSvg11DocumentType) {
  const std::string svg = Export(SaveSvg, "net.svg");
  // The document type comes from the local catalogue; nothing is fetched.
  const ToolResult result = RunTool({"/usr/bin/env", "XML_CATALOG_FILES=/etc/xml/catalog",
                                     "/usr/bin/xmllint", "--valid", "--nonet", "--noout", svg});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

TEST_F(PictureInteropTest, TheSvgRendersWithItsOwnSize) {
  const std::string svg = Export(SaveSvg, "net.svg");
  const std::string png = folder.File("net-svg.png");
  const ToolResult result = RunTool({"/usr/bin/rsvg-convert", "-o", png, svg});
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  const std::string text = ReadFileBytes(svg);
  // The three leading blanks are part of the search text and make up its lengths, 10 and 11
  // characters, which are skipped below. What remains up to "px" is the bare number, so
  // width="168px" would give 168.
  const std::size_t w = text.find("   width=\""), h = text.find("   height=\"");
  const std::string size = text.substr(w + 10, text.find("px", w) - w - 10) + "x" +
                           text.substr(h + 11, text.find("px", h) - h - 11);
  EXPECT_EQ(Identify(png), "PNG " + size);
}

TEST_F(PictureInteropTest, TheCompressedSvgIsAWholeGzipStream) {
  const std::string svgz = Export(SaveSvgz, "net.svgz");
  // With -t gzip unpacks the whole stream and compares its checksum and length without writing a
  // file, so a truncated stream fails.
  const ToolResult result = RunTool({"/usr/bin/gzip", "-t", svgz});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

TEST_F(PictureInteropTest, ImageMagickReadsEveryRasterFormatAtItsSize) {
  struct Case {
    void (*save)(TWorkSpace*, const char*);
    const char* file;
    const char* format;
  };
  for (const Case& c : {Case{SaveBmp, "net.bmp", "BMP3"}, Case{SavePng, "net.png", "PNG"},
                        Case{SaveJpg, "net.jpg", "JPEG"}}) {
    const std::string name = Export(c.save, c.file);
    // The expected size comes from the header of the same file, so this checks that two readers
    // agree, not which size is right.
    const ImageSize size = ImageSizeOf(name);
    EXPECT_EQ(Identify(name), std::string(c.format) + " " + std::to_string(size.Width) + "x" +
                                  std::to_string(size.Height));
  }
}

}  // namespace
}  // namespace kavrino
