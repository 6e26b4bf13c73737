/*
 * Checks how the picture files of entity types become texture images and small icons, and what
 * takes the place of a file that is absent or is no picture. The fixture points the shared
 * settings at a new picture folder, and the tests put into it the files they need. LoadTypeIcons
 * then fills what TypeIconPixels, InteractionIconPixels and TypeIcons hand out, so files must be
 * in place before that call. In these results index 0 is the protein type and index 1 the gene
 * type.
 */
#include "files/type_icons.h"

#include <filesystem>

#include "files/png_reader.h"
#include "files_test_support.h"
#include "model/common_variables.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF;

class TypeIconsTest : public FilesTest {
 protected:
  TypeIconsTest() {
    FillDictionaries();
    Settings().ImagePath = folder.File("Pic");
    fs::create_directory(Settings().ImagePath);
  }
  // The settings outlive the test, so they are reset here; otherwise the next test would see a
  // path into this test's folder.
  ~TypeIconsTest() override { Settings() = {}; }

  void Copy(const std::string& from, const std::string& to) {
    fs::copy_file(std::string(KAVRINO_SOURCE_DIR) + "/data/Pic/" + from,
                  Settings().ImagePath + "/" + to);
  }
  int NotFoundLines() const {
    int n = 0;
    for (const std::string& line : log.Lines())
      n += line.starts_with("File not found: ");
    return n;
  }
};

// A pixel of a bottom-up texture image as 0xAARRGGBB, x from the left, y from the top.
std::uint32_t TexturePixel(const TByteArray& image, int side, int x, int y) {
  // Rows are stored from the bottom, so y is flipped: with side 128, the top left pixel (0, 0) is
  // in row 127 and starts at byte 127 * 128 * 4 = 65024. The four bytes are blue, green, red,
  // alpha.
  const std::uint8_t* p = &image[(std::size_t(side - 1 - y) * side + x) * 4];
  return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

TEST_F(TypeIconsTest, TheFilesOfATypeFillItsTextureImage) {
  Copy("protein_icon.png", "protein_icon.png");
  Copy("protein_small.png", "protein_small.png");
  Copy("protein_big.png", "protein_big.png");
  Copy("interaction.png", "interaction.png");
  LoadTypeIcons();
  const TPicture small = ReadPng(Settings().ImagePath + "/protein_small.png");
  const TPicture big = ReadPng(Settings().ImagePath + "/protein_big.png");
  ASSERT_EQ(TypeIconPixels().size(), 2u);
  const TByteArray& image = TypeIconPixels()[0];
  ASSERT_EQ(image.size(), 128u * 128 * 4);
  // The big picture, 48 pixels wide, sits in the top left corner unscaled. Pixel (47, 10) is its
  // last column and comes from source index 10 * 48 + 47 = 527.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{24, 24}, std::pair{47, 10}})
    EXPECT_EQ(TexturePixel(image, 128, x, y), big.Pixels[std::size_t(y) * 48 + x]) << x;
  // The small picture is 32 pixels wide and starts at (96, 96), so it ends exactly at the image's
  // last pixel, 127.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{16, 16}, std::pair{31, 5}})
    EXPECT_EQ(TexturePixel(image, 128, 96 + x, 96 + y), small.Pixels[std::size_t(y) * 32 + x]);
  // Both points lie outside the two pictures, where the image must stay fully transparent.
  EXPECT_EQ(TexturePixel(image, 128, 64, 64), 0u);
  EXPECT_EQ(TexturePixel(image, 128, 100, 20), 0u);
  ASSERT_EQ(TypeIcons.size(), 2u);
  EXPECT_EQ(TypeIcons[0].Width, 16);
  ASSERT_EQ(InteractionIconPixels().size(), 16u * 16 * 4);
  EXPECT_NE(TexturePixel(InteractionIconPixels(), 16, 5, 5) >> 24, 0u);
  EXPECT_EQ(TexturePixel(InteractionIconPixels(), 16, 12, 12), 0u);
  EXPECT_EQ(NotFoundLines(), 3) << "the gene's three files";
}

TEST_F(TypeIconsTest, MissingFilesBecomeRedCrossesAndAreLogged) {
  LoadTypeIcons();
  // Three files for each of the two types and one for interactions make seven lines.
  EXPECT_EQ(NotFoundLines(), 2 * 3 + 1);
  EXPECT_EQ(log.Lines()[0], "File not found: " + Settings().ImagePath + "/protein_icon.png");
  const TByteArray& image = TypeIconPixels()[1];
  // The replacement is as large as the picture it stands for: red on the diagonals, which reach
  // the corners (0, 0) and (47, 0), and white between them.
  EXPECT_EQ(TexturePixel(image, 128, 0, 0), kRed);
  EXPECT_EQ(TexturePixel(image, 128, 10, 0), kWhite);
  EXPECT_EQ(TexturePixel(image, 128, 47, 0), kRed);
  EXPECT_EQ(TexturePixel(image, 128, 96 + 31, 96 + 31), kRed);
  EXPECT_EQ(TexturePixel(image, 128, 96 + 16, 96 + 2), kWhite);
  EXPECT_EQ(TexturePixel(InteractionIconPixels(), 16, 5, 5), kRed);
  EXPECT_EQ(TexturePixel(InteractionIconPixels(), 16, 11, 5), 0u);
  EXPECT_EQ(TypeIcons[1].Pixels[0], kRed);
}

TEST_F(TypeIconsTest, AFileThatIsNoPictureIsLoggedAndReplaced) {
  WriteFileBytes(Settings().ImagePath + "/gene_big.png", "not a picture");
  Copy("gene_small.png", "gene_small.png");
  LoadTypeIcons();
  const TByteArray& image = TypeIconPixels()[1];
  EXPECT_EQ(TexturePixel(image, 128, 0, 0), kRed);
  // One bad file costs just its own place; the small picture of the same type still loads.
  EXPECT_NE(TexturePixel(image, 128, 96 + 16, 96 + 16), kRed);
  bool reported = false;
  for (const std::string& line : log.Lines())
    reported = reported ||
               (line.starts_with("Exception: ") && line.find("gene_big.png") != std::string::npos);
  EXPECT_TRUE(reported);
}

TEST_F(TypeIconsTest, LargerPicturesAreCutToTheirPlace) {
  Copy("protein_big.png", "gene_small.png");
  LoadTypeIcons();
  const TPicture big = ReadPng(Settings().ImagePath + "/gene_small.png");
  const TByteArray& image = TypeIconPixels()[1];
  // The 48 pixel picture lands in the 32 pixel place. The last visible pixel equals source pixel
  // (31, 31), so the picture is cut at the right and bottom, not shrunk.
  EXPECT_EQ(TexturePixel(image, 128, 96 + 31, 96 + 31), big.Pixels[31 * 48 + 31]);
}

TEST_F(TypeIconsTest, IconFileNamesStayInThePictureFolder) {
  struct Case {
    const char* type;
    const char* file;
  };
  // Names are lowercased, slashes become underscores, and so does a leading dot, while later dots
  // stay: "../../etc/passwd" gives "_._.._etc_passwd". The byte C4 is kept, so lowercasing leaves
  // it alone.
  for (const Case& c :
       {Case{"Small Molecule", "small molecule_icon.png"},
        Case{"../../etc/passwd", "_._.._etc_passwd_icon.png"}, Case{".hidden", "_hidden_icon.png"},
        Case{"A/B", "a_b_icon.png"}, Case{"\xc4rger", "\xc4rger_icon.png"}}) {
    EXPECT_EQ(IconFileName(c.type, "_icon.png"), Settings().ImagePath + "/" + c.file) << c.type;
  }
}

TEST_F(TypeIconsTest, OnlyPngFilesArePictures) {
  Copy("gene_icon.png", "a.PNG");
  WriteFileBytes(Settings().ImagePath + "/b.bmp", "BM");
  // The extension is matched in any case. Another extension gives an empty result, while an absent
  // png file throws.
  const auto picture = LoadPicture(Settings().ImagePath + "/a.PNG");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width, 16);
  EXPECT_FALSE(LoadPicture(Settings().ImagePath + "/b.bmp"));
  EXPECT_THROW(LoadPicture(Settings().ImagePath + "/missing.png"), EFOpenError);
}

}  // namespace
}  // namespace kavrino
