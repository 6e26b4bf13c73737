/*
 * Encodes small pictures as BMP, PNG and JPEG into a memory stream and checks the bytes or reads
 * the picture back. An encoder takes Begin with the size, then Rows in bands from the top, then
 * Finish, and the helper Encode makes these calls in order. The remaining tests break that order,
 * the size limits or the stream, and expect EImageError for the first two and EWriteError for the
 * last.
 */
#include "files/picture_encoder.h"

#include "files/png_reader.h"
#include "files_test_support.h"
#include "picture_test_support.h"

namespace kavrino {
namespace {

// A picture of width x height whose pixel (x, y) has blue x, green y, red 200, alpha 255.
std::vector<std::uint8_t> Gradient(int width, int height) {
  std::vector<std::uint8_t> bgra;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bgra.insert(bgra.end(), {std::uint8_t(x), std::uint8_t(y), 200, 255});
  return bgra;
}

// Hands the picture over in bands of the given height.
void Encode(TPictureEncoder& encoder, int width, int height, int band) {
  const std::vector<std::uint8_t> bgra = Gradient(width, height);
  encoder.Begin(width, height);
  // The last band is cut to the rows left: 5 rows in bands of 2 go over as 2, 2 and 1.
  for (int top = 0; top < height; top += band)
    encoder.Rows(bgra.data() + std::size_t(top) * width * 4, std::min(band, height - top));
  encoder.Finish();
}

std::uint32_t Little(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is made unsigned before its shift, since a value of 128 or more would reach the
  // sign bit of an int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

TEST(PictureEncoderTest, ABmpHasItsHeadersAndRowsFromTheBottom) {
  TMemoryStream stream;
  Encode(*NewBmpEncoder(stream), 3, 5, 2);
  const std::vector<std::uint8_t>& b = stream.Bytes();
  // The headers take 14 + 40 = 54 bytes. Pixels of 4 bytes need no padding at the end of a row, so
  // the rest is exactly 60.
  ASSERT_EQ(b.size(), 54u + 3 * 5 * 4);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(Little(b, 2), 54u + 60);
  EXPECT_EQ(Little(b, 6), 0u);
  EXPECT_EQ(Little(b, 10), 54u);
  EXPECT_EQ(Little(b, 14), 40u);
  EXPECT_EQ(Little(b, 18), 3u);
  EXPECT_EQ(Little(b, 22), 5u);
  EXPECT_EQ(b[26] | b[27] << 8, 1);
  EXPECT_EQ(b[28] | b[29] << 8, 32);
  EXPECT_EQ(Little(b, 30), 0u);
  EXPECT_EQ(Little(b, 34), 60u);
  for (std::size_t at : {38u, 42u, 46u, 50u})
    EXPECT_EQ(Little(b, at), 0u) << at;
  // The file's first row is the picture's last (y = 4), its last row the first.
  EXPECT_EQ(b[54 + 1], 4);
  // A row is 3 * 4 = 12 bytes, so the fifth starts at 54 + 48 = 102. Its green is 0, for y = 0,
  // and the blue of its third pixel is 2, for x = 2.
  EXPECT_EQ(b[54 + 4 * 12 + 1], 0);
  EXPECT_EQ(b[54 + 4 * 12 + 2 * 4], 2);
}

TEST(PictureEncoderTest, ABmpRefusesWhatItCanNotHold) {
  TMemoryStream stream;
  // 40000 * 30000 * 4 is 4.8 billion bytes, more than the 32-bit size field can hold.
  EXPECT_THROW(NewBmpEncoder(stream)->Begin(40000, 30000), EImageError);
  EXPECT_THROW(NewBmpEncoder(stream)->Begin(0, 10), EImageError);
  const auto encoder = NewBmpEncoder(stream);
  encoder->Begin(2, 2);
  const std::vector<std::uint8_t> row = Gradient(2, 1);
  encoder->Rows(row.data(), 1);
  // Only one of the two announced rows has arrived.
  EXPECT_THROW(encoder->Finish(), EImageError);
}

TEST(PictureEncoderTest, APngHoldsTheColoursWithoutAlpha) {
  TempFolder folder;
  TMemoryStream stream;
  Encode(*NewPngEncoder(stream), 7, 9, 4);
  WriteFileBytes(folder.File("p.png"), stream.Text());
  const TPicture p = ReadPng(folder.File("p.png"));
  ASSERT_EQ(p.Width, 7);
  ASSERT_EQ(p.Height, 9);
  // Pixel (6, 8), the last one: alpha FF, red C8, which is 200, green 8 and blue 6.
  EXPECT_EQ(p.Pixels[std::size_t(8) * 7 + 6], 0xFFC80806u);
  EXPECT_EQ(p.Pixels[0], 0xFFC80000u);
}

TEST(PictureEncoderTest, AJpegHasTheSizeOfThePicture) {
  TempFolder folder;
  TMemoryStream stream;
  Encode(*NewJpegEncoder(stream), 40, 30, 7);
  WriteFileBytes(folder.File("p.jpg"), stream.Text());
  EXPECT_EQ(ImageSizeOf(folder.File("p.jpg")), (ImageSize{40, 30}));
  // libjpeg takes sides of up to 65500 pixels, so this is the first width it refuses.
  EXPECT_THROW(NewJpegEncoder(stream)->Begin(65501, 10), EImageError);
}

// The codecs end on an error by a jump out of their own code; it arrives as an exception.
TEST(PictureEncoderTest, CodecErrorsBecomeExceptions) {
  TMemoryStream stream;
  const std::vector<std::uint8_t> row = Gradient(4, 1);
  try {
    // Rows without a Begin makes the codec itself report an error.
    NewJpegEncoder(stream)->Rows(row.data(), 1);
    FAIL() << "no error";
  } catch (const EImageError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("JPEG: ", 0), 0u) << e.what();
  }
  try {
    NewPngEncoder(stream)->Rows(row.data(), 1);
    FAIL() << "no error";
  } catch (const EImageError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("PNG: ", 0), 0u) << e.what();
  }
}

TEST(PictureEncoderTest, AFailingStreamStopsEveryFormat) {
  for (const auto make : {NewBmpEncoder, NewPngEncoder, NewJpegEncoder}) {
    // Room for 40 bytes is less than the BMP headers alone. The stream's error must pass through
    // the codecs without turning into an EImageError.
    FullStream stream(40);
    const auto encoder = make(stream);
    EXPECT_THROW(Encode(*encoder, 200, 200, 50), EWriteError);
  }
}

}  // namespace
}  // namespace kavrino
