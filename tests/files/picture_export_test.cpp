/*
 * Exports a workspace to BMP, PNG and JPG and judges the outcome from what reaches the disk:
 * header sizes, single BMP pixels, log lines and the files left in the folder. A test sets the
 * world extents with SetBox, saves into the temporary folder and reads the file back. The failure
 * tests spoil the view, the size, the path or the OpenGL context, then check the exception and
 * that nothing new was written. SetBox also resets zoom and offsets, so a test that needs other
 * values sets them afterwards. The tile arithmetic is checked on its own, without a workspace.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "files/picture_export.h"
#include "files/replacing_file.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "picture_test_support.h"
#include "tests/support/indirect_gl.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/picture_render.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb kGreen{0, 255, 0};

// Lets one loop run the three save functions. Name serves as the file extension and as the label
// in failure messages.
struct Kind {
  const char* Name;
  void (*Save)(TWorkSpace*, const char*);
};
constexpr Kind kKinds[] = {{"BMP", SaveBmp}, {"PNG", SavePng}, {"JPG", SaveJpg}};

// Only the named file: no temporary file is left in the folder.
::testing::AssertionResult OnlyFileIs(const TempFolder& folder, const std::string& name) {
  // The log shares the folder and is passed over. Comparing with a list of exactly one name
  // catches both a leftover file and a missing target, and makes the order of the directory
  // listing irrelevant.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    if (entry.path().filename() != "Kavrino.log") names.push_back(entry.path().filename());
  if (names == std::vector<std::string>{name}) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "folder holds:";
  for (const auto& n : names)
    failure << " " << n;
  return failure;
}

TEST_F(PictureTest, EveryKindHasTheSizeOfThePictureBox) {
  struct Case {
    double width, height;
    ImageSize expected;
  };
  // Each side is the box plus 48 pixels of margin: 2000 + 48 = 2048 and 976 + 48 = 1024 are whole
  // multiples of the 512 tile, while 1500 and 700 end inside a tile. An empty box still gives the
  // 48 x 48 margin.
  for (const Case& c :
       {Case{2000, 976, {2048, 1024}}, Case{1452, 652, {1500, 700}}, Case{0, 0, {48, 48}}}) {
    SetBox(c.width, c.height);
    for (const Kind& kind : kKinds) {
      const std::string name = folder.File(std::string("picture.") + kind.Name);
      kind.Save(&ws, name.c_str());
      EXPECT_EQ(ImageSizeOf(name), c.expected) << kind.Name << " " << c.width;
    }
  }
}

TEST_F(PictureTest, LabelsWidenThePictureDownwardsAndToTheRight) {
  SetBox(100, 100);
  const TVertex v = ws.Graph->AddVertex();
  v->Prop = new TVertexProperty;
  v->Prop->Name = "A rather long name for a label";
  v->Prop->X = 100;
  // Measured while the fixture still has names switched off, so the difference to the second box
  // comes from the label alone.
  const TPictureBox plain = PictureBoxOf(ws);
  ShowNames() = true;
  const TPictureBox named = PictureBoxOf(ws);
  EXPECT_EQ(plain.Width, 148);
  EXPECT_EQ(plain.Height, 148);
  // The text starts at the vertex, 24 + 100 from the left, and its end is the picture's edge: the
  // right margin is not added to it. Downwards the picture keeps its full 148 and gains a gap of 2
  // and one text line.
  EXPECT_EQ(named.Width, 24 + 100 + GLTextWidth(v->Prop->Name));
  EXPECT_EQ(named.Height, 148 + 2 + FontLineHeight());
}

// An edge from corner to corner crosses the tiles of both columns and both rows.
TEST_F(PictureTest, TheTilesJoinIntoOnePicture) {
  SetBox(1000, 800);
  const TVertex a = ws.Graph->AddVertex();
  const TVertex b = ws.Graph->AddVertex();
  a->Prop = new TVertexProperty;
  b->Prop = new TVertexProperty;
  a->Prop->ComponentType = b->Prop->ComponentType = 99;
  b->Prop->X = 1000;
  b->Prop->Y = 800;
  const TEdge e = ws.Graph->AddEdge(a, b);
  e->Prop = new TEdgeProperty;
  e->Prop->Color = {0, 1, 0};
  e->Prop->Width = 3;
  const std::string name = folder.File("tiles.bmp");
  SaveBmp(&ws, name.c_str());
  const std::string bytes = ReadFileBytes(name);
  ASSERT_EQ(ImageSizeOf(name), (ImageSize{1048, 848}));
  for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
    const auto x = std::int32_t(std::lround(24 + 1000 * t));
    const auto y = std::int32_t(std::lround(848 - 24 - 800 * t));
    EXPECT_EQ(BmpPixel(bytes, x, y), kGreen) << t;
    EXPECT_EQ(BmpPixel(bytes, x, y - 40), (Rgb{0, 0, 0})) << t;
  }
}

TEST_F(PictureTest, AViewWithoutSizeFailsAndWritesNothing) {
  SetBox(100, 100);
  const std::string name = folder.File("picture.png");
  // The old content has to exist beforehand, otherwise the test could not tell an untouched file
  // from one that was truncated or replaced.
  WriteFileBytes(name, "old picture");
  SetViewClientSize(0, 500);
  for (const Kind& kind : kKinds)
    EXPECT_THROW(kind.Save(&ws, name.c_str()), EPictureError) << kind.Name;
  EXPECT_EQ(ReadFileBytes(name), "old picture");
  EXPECT_TRUE(OnlyFileIs(folder, "picture.png"));
}

TEST_F(PictureTest, APictureTooLargeForItsFormatFailsBeforeDrawing) {
  // With margins this is 40048 x 30048 pixels of 4 bytes, 4813449216 bytes against a limit of
  // 4294967296.
  SetBox(40000, 30000);  // more than the 4 GiB a BMP file can hold
  const std::string name = folder.File("huge.bmp");
  EXPECT_THROW(SaveBmp(&ws, name.c_str()), EStreamError);
  EXPECT_FALSE(fs::exists(name));
  // The caller gets EStreamError, while the log names the EImageError behind it, so the lines are
  // counted from the end of the log.
  const auto lines = log.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "Exception on write to file");
  EXPECT_EQ(lines[lines.size() - 2], "kavrino::EImageError");
  // 70048 x 148 pixels would fit a file easily; here it is the limit on a single side, 65500, that
  // refuses the picture, and with another exception type.
  SetBox(70000, 100);
  EXPECT_THROW(SavePng(&ws, name.c_str()), EPictureError);
}

// Wider than a 32-bit count of pixels: the refusal gives the true size, not a wrapped one.
TEST_F(PictureTest, ARefusedPictureSaysItsTrueSize) {
  SetBox(3e9, 2);
  // The 48 pixels of margin do not show in the result. That fits single-precision arithmetic,
  // where neighbouring values near 3e9 are 256 apart and 3000000048 rounds to 3000000000. The
  // height, 2 + 48 = 50, keeps its margin.
  EXPECT_EQ(PictureBoxOf(ws).Width, 3000000000);
  const std::string name = folder.File("wide.png");
  try {
    SavePng(&ws, name.c_str());
    ADD_FAILURE() << "exported";
  } catch (const EPictureError& e) {
    EXPECT_STREQ(e.what(),
                 "A picture of 3000000000 x 50 pixels can not be made (at most 65500 a side)");
  }
  EXPECT_FALSE(fs::exists(name));
}

TEST_F(PictureTest, AFileThatCanNotBeCreatedIsLogged) {
  SetBox(10, 10);
  const std::string name = folder.File("missing/picture.bmp");
  EXPECT_THROW(SaveBmp(&ws, name.c_str()), EFCreateError);
  const auto lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Can not write to file \"" + name + "\"");
}

TEST_F(PictureTest, TheViewIsTheSameAfterAnExportThatWorkedOrFailed) {
  SetBox(300, 200);
  // These values are exact in binary, so the comparisons below may use plain equality.
  ws.Zoom = 1.5;
  ws.OffsetX = 12.25f;
  ws.OffsetY = -3.5f;
  const std::string name = folder.File("view.png");
  SavePng(&ws, name.c_str());
  SetViewClientSize(500, 0);
  EXPECT_THROW(SavePng(&ws, name.c_str()), EPictureError);
  EXPECT_EQ(ws.Zoom, 1.5);
  EXPECT_EQ(ws.OffsetX, 12.25f);
  EXPECT_EQ(ws.OffsetY, -3.5f);
  // Zoom scales the box but not the margin: 300 * 1.5 + 48 = 498 and 200 * 1.5 + 48 = 348. The
  // size is that of the first export, which the failed second one left in place.
  EXPECT_EQ(ImageSizeOf(name), (ImageSize{498, 348}));
}

// A server that refuses the off-screen context answers with X errors: the export fails with
// them as its reason, keeps the old file, and the program goes on (Xlib's own handler would
// have ended it).
TEST_F(PictureTest, AnXErrorFailsTheExportWithItsReason) {
  SetBox(100, 100);
  const std::string name = folder.File("picture.png");
  WriteFileBytes(name, "old picture");
  for (const Kind& kind : kKinds) {
    // Lives for one pass of the loop, so indirect rendering has ended before the last export
    // below, which must succeed again in the same process.
    const testing::IndirectGL indirect;
    try {
      kind.Save(&ws, name.c_str());
      ADD_FAILURE() << kind.Name << " exported";
    } catch (const EPictureError& e) {
      EXPECT_THAT(e.what(), ::testing::StartsWith("No off-screen OpenGL context: "));
      EXPECT_THAT(e.what(), ::testing::HasSubstr("(X error Bad")) << kind.Name;
    }
  }
  EXPECT_EQ(ReadFileBytes(name), "old picture");
  EXPECT_TRUE(OnlyFileIs(folder, "picture.png"));
  SavePng(&ws, name.c_str());
  EXPECT_EQ(ImageSizeOf(name), (ImageSize{148, 148}));
}

TEST_F(PictureTest, AWorkspaceWithoutGraphGivesABackgroundPicture) {
  ws.FreeGraph();
  SetBox(10, 10);
  const std::string name = folder.File("empty.bmp");
  SaveBmp(&ws, name.c_str());
  EXPECT_EQ(ImageSizeOf(name), (ImageSize{58, 58}));
  EXPECT_EQ(BmpPixel(ReadFileBytes(name), 29, 29), (Rgb{0, 0, 0}));
}

// The step runner exports on its worker thread while the user-interface thread waits.
TEST_F(PictureTest, AnExportRunsOnAnotherThread) {
  SetBox(600, 600);
  const std::string name = folder.File("worker.jpg");
  std::thread worker([&] { SaveJpg(&ws, name.c_str()); });
  // The file may be read only after the join, which also ends the worker's use of the workspace
  // and the name it captured by reference.
  worker.join();
  EXPECT_EQ(ImageSizeOf(name), (ImageSize{648, 648}));
}

TEST(TileTest, TilesArePowersOfTwoAndCoverThePicture) {
  struct Case {
    std::int32_t side, tile;
  };
  // A side is rounded up to the next power of two, so 800 gives 1024 while 1024 and 1 stay as they
  // are. Zero and negative sides give 0, which stands for no usable tile.
  for (const Case c :
       {Case{800, 1024}, Case{600, 1024}, Case{1024, 1024}, Case{1, 1}, Case{0, 0}, Case{-5, 0}}) {
    EXPECT_EQ(TileSide(c.side), c.tile) << c.side;
  }
  EXPECT_EQ(TileCount(2048, 1024), 2);
  EXPECT_EQ(TileCount(1500, 1024), 2);
  EXPECT_EQ(TileCount(700, 1024), 1);
  // The division rounds up: a single pixel beyond the first tile needs a second one.
  EXPECT_EQ(TileCount(1025, 1024), 2);
}

}  // namespace
}  // namespace kavrino
