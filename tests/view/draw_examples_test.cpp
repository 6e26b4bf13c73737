// The example networks drawn as the view draws them, compared with pictures of the same frames
// in tests/data/drawing made by the earlier drawing, which sent every edge, icon, glyph and
// arrow head on its own. Setting KAVRINO_DRAWING_OUT to a folder writes the frames there
// instead, to renew the pictures after a change of the drawing that is meant.
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/graph_formats.h"
#include "files/picture_encoder.h"
#include "files/png_reader.h"
#include "files/type_icons.h"
#include "model/common_variables.h"
#include "tests/model/network_builder.h"
#include "tests/view/draw_test_support.h"
#include "view/draw_context.h"
#include "view/draw_graph.h"
#include "view/edge_selection.h"
#include "view/font_atlas.h"
#include "view/framebuffer.h"
#include "view/glx_offscreen.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

struct Example {
  const char* Name;
  const char* File;
  bool Names;
  bool Selection;  ///< some vertices selected and marked, the edges of one selected
  double Zoom;
  double OffsetX, OffsetY;
};

constexpr Example kExamples[] = {
    {"p53-names", "p53-pathway.zel", true, false, 1, 0, 0},
    {"p53-plain", "p53-pathway.zel", false, true, 1, 0, 0},
    {"signalling-names", "signalling-network.zel", true, true, 1, 0, 0},
    {"signalling-zoomed", "signalling-network.zel", true, true, 2.5, -40, 25},
};

// Frames top row first, four bytes a pixel: blue, green, red, alpha (alpha ignored).
using Frame = std::vector<std::uint8_t>;

class DrawExamplesTest : public WorkSpaceTest, public ::testing::WithParamInterface<Example> {
 protected:
  void SetUp() override {
    WorkSpaceTest::SetUp();
    StartDrawing(context, framebuffer, kWidth, kHeight);
  }
  void TearDown() override {
    EndDrawing(dc, context, framebuffer);
    WorkSpaceTest::TearDown();
  }

  void Open(const Example& example) {
    const std::string file = std::string(KAVRINO_SOURCE_DIR) + "/data/examples/" + example.File;
    ASSERT_EQ(OpenZelXml(&ws, file.c_str()), 1) << file;
    ASSERT_TRUE(ws.FileDictionaries);
    Dictionaries() = std::move(*ws.FileDictionaries);
    UseRepositoryIcons();
    LoadTypeIcons();
    BuildFontTexture(GLFont());
    InitGLScene(dc);
    SetCurrentWorkSpace(&ws);
    SetViewSize(kWidth, kHeight);
    UpdateViewBounds(ws.Graph.get());
    SetZoom(example.Zoom);
    SetOffset(example.OffsetX, example.OffsetY);
    ShowNames() = example.Names;
    if (example.Selection) Select();
  }

  // Every fifth vertex selected, every ninth marked, and the edges around one of them.
  void Select() {
    const TGraph& g = *ws.Graph;
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertex v = g.GetVertex(i);
      if (i % 5 == 0) ws.SelectVertex(v);
      if (i % 9 == 0) v->Prop->Marked = true;
    }
    SelectVertexEdges(g.GetVertex(g.VertexCount() / 2));
  }

  Frame Draw() const {
    glViewport(0, 0, kWidth, kHeight);
    DrawGraph(ws, dc, CentredScene(kWidth, kHeight));
    Frame bottomUp(std::size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, bottomUp.data());
    Frame frame(bottomUp.size());
    const std::size_t row = std::size_t(kWidth) * 4;
    for (std::size_t y = 0; y < std::size_t(kHeight); ++y)
      std::copy_n(&bottomUp[(kHeight - 1 - y) * row], row, &frame[y * row]);
    return frame;
  }

  std::unique_ptr<TGlxOffscreen> context;
  std::unique_ptr<TFramebuffer> framebuffer;
  TDrawContext dc;
};

void WritePng(const std::string& fileName, const Frame& frame) {
  TMemoryStream stream;
  const auto encoder = NewPngEncoder(stream);
  encoder->Begin(kWidth, kHeight);
  encoder->Rows(frame.data(), kHeight);
  encoder->Finish();
  std::ofstream(fileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(stream.Bytes().data()),
             std::streamsize(stream.Bytes().size()));
}

std::string ReferenceOf(const Example& example) {
  return std::string(KAVRINO_SOURCE_DIR) + "/tests/data/drawing/" + example.Name + ".png";
}

TEST_P(DrawExamplesTest, DrawsTheSamePixelsAsBefore) {
  const Example& example = GetParam();
  Open(example);
  const Frame frame = Draw();
  if (const char* out = std::getenv("KAVRINO_DRAWING_OUT")) {
    WritePng(std::string(out) + "/" + example.Name + ".png", frame);
    GTEST_SKIP() << "written to " << out;
  }
  const TPicture reference = ReadPng(ReferenceOf(example));
  ASSERT_EQ(reference.Width, kWidth);
  ASSERT_EQ(reference.Height, kHeight);
  // Icons come from one texture holding every icon image, so the rasteriser interpolates
  // their texture coordinates at another scale: a few texels on the rims of icons blend by a
  // level or two differently. Everything else is the same.
  int differing = 0;
  for (std::size_t k = 0; k < reference.Pixels.size(); ++k) {
    int most = 0;
    for (int c = 0; c < 3; ++c) {
      const int want = int(reference.Pixels[k] >> (8 * c) & 0xFF);
      most = std::max(most, std::abs(want - int(frame[k * 4 + std::size_t(c)])));
    }
    differing += most > 0;
    if (most > 2) {
      ADD_FAILURE() << "pixel " << k % kWidth << ", " << k / kWidth << " differs by " << most;
      return;
    }
  }
  EXPECT_LE(differing, kWidth * kHeight / 1000);
}

std::string ExampleName(const ::testing::TestParamInfo<Example>& info) {
  std::string name = info.param.Name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryExample, DrawExamplesTest, ::testing::ValuesIn(kExamples),
                         ExampleName);

}  // namespace
}  // namespace kavrino
