/*
 * Finds a font file for the label font and rasterises its printable ASCII characters into
 * FontAtlas, noting the place and width of each. BuildFontTexture first resets the atlas and the
 * metrics, then opens the file from FindFontFile with TFace and has LayOut draw the characters
 * through TAtlasCanvas. Positions are computed top-down throughout, and only TAtlasCanvas turns
 * them into the bottom-up rows that OpenGL expects. When no font can be opened, the reset state
 * remains: a plain background and widths of 0.
 */
#include "view/font_atlas.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "model/colors.h"
#include "model/common_variables.h"
#include "model/log.h"

namespace kavrino {

TFontTexture FontAtlas;

namespace {

constexpr double kDotsPerInch = 96;
constexpr std::int32_t kDefaultSize = 10;

// What FindFontFile passes on to TFace and RenderCharacter. The two flags ask for a style to be
// imitated when the file itself lacks it.
struct TFontFile {
  std::string Path;
  int Index = 0;
  bool Embolden = false;  ///< bold was asked for and the best match is not bold
  bool Slant = false;     ///< likewise italic
};

// The file fontconfig picks for the font's name and style; "default" is the desktop's sans.
bool FindFontFile(const TLabelFont& font, TFontFile& file) {
  const std::string family = font.Name.empty() || font.Name == "default" ? "sans-serif" : font.Name;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  const bool bold = font.Style & fsBold, italic = font.Style & fsItalic;
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions have to precede the match: the first applies the configured rules and
  // aliases, the second fills in what the pattern still leaves open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* path = nullptr;
  // These values stand when the match does not state its weight or slant; it then counts as
  // regular and upright, and a requested style is imitated.
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
  if (found) {
    // The string belongs to the match, so it is copied before the match is destroyed below.
    file.Path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.Index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Semi-bold and heavier faces pass as bold, so that they are not thickened a second time.
    file.Embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
    file.Slant = italic && slant == FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return found;
}

// A FreeType face with its library, released together.
class TFace {
 public:
  TFace() = default;
  ~TFace() {
    // The face goes first, because closing the library also destroys the faces still open in it.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  TFace(const TFace&) = delete;
  TFace& operator=(const TFace&) = delete;

  // Stops at the first step that fails and leaves what was opened to the destructor. To be called
  // once per object, since a second call would overwrite the handles. FreeType takes the size in
  // 1/64 points: 10 points are passed as 640 and give an em of about 13.3 pixels at 96 dots per
  // inch.
  bool Open(const TFontFile& file, std::int32_t points) {
    return FT_Init_FreeType(&library_) == 0 &&
           FT_New_Face(library_, file.Path.c_str(), file.Index, &face_) == 0 &&
           FT_Set_Char_Size(face_, 0, points * 64, FT_UInt(kDotsPerInch), FT_UInt(kDotsPerInch)) ==
               0;
  }
  FT_Face operator->() const { return face_; }
  FT_Face Get() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// Converts FreeType's 1/64 pixels to whole pixels, rounding up so that nothing is cut off: 64
// gives 1, 65 gives 2.
std::int32_t Pixels26(FT_Pos value) {
  return std::int32_t((value + 63) >> 6);
}

// The atlas bitmap, addressed top-down, stored bottom-up.
class TAtlasCanvas {
 public:
  // Paints the whole atlas in the background colour. The atlas must already have its width and
  // height, and outlive the canvas, which keeps a reference to it.
  TAtlasCanvas(TFontTexture& atlas, TColor background, TColor ink)
      : atlas_(atlas), background_(background), ink_(ink) {
    atlas_.Pixels.resize(std::size_t(atlas_.Width) * std::size_t(atlas_.Height) * 4);
    for (std::int32_t y = 0; y < atlas_.Height; ++y)
      for (std::int32_t x = 0; x < atlas_.Width; ++x)
        Put(x, y, 0);
  }

  // Lays coverage (0 to 255) of the ink over the background, inside the clip only.
  void Put(std::int32_t x, std::int32_t y, std::uint8_t coverage) {
    // Also keeps the index below within the array once Clip has been called, because Clip limits
    // the rectangle to the atlas.
    if (x < clip_.Left || x >= clip_.Right || y < clip_.Top || y >= clip_.Bottom) return;
    // Row 0 is the top one and is stored last: in an atlas 256 high, y = 0 goes to stored row 255.
    std::uint8_t* p =
        &atlas_.Pixels[(std::size_t(atlas_.Height - 1 - y) * std::size_t(atlas_.Width) +
                        std::size_t(x)) *
                       4];
    for (int channel = 0; channel < 3; ++channel) {
      const int shift = 16 - 8 * channel;  // blue, green, red from the red-first colours
      const int back = (background_ >> shift) & 0xFF, front = (ink_ >> shift) & 0xFF;
      // Adding 127 rounds to the nearest value. A black ink over white at coverage 128 gives (255
      // * 127 + 127) / 255 = 127.
      p[channel] = std::uint8_t((back * (255 - coverage) + front * coverage + 127) / 255);
    }
    p[3] = 255;
  }

  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    for (std::int32_t y = top; y < bottom; ++y)
      for (std::int32_t x = left; x < right; ++x)
        Put(x, y, 255);
  }

  void Draw(const FT_Bitmap& bitmap, std::int32_t left, std::int32_t top) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      const unsigned char* line = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
      for (unsigned column = 0; column < bitmap.width; ++column) {
        // A monochrome bitmap packs 8 pixels into a byte, the leftmost in the highest bit: column
        // 10 is bit 5 of byte 1. Its set bits become full coverage.
        const std::uint8_t coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                          ? ((line[column / 8] >> (7 - column % 8)) & 1) * 255
                                          : line[column];
        if (coverage) Put(left + std::int32_t(column), top + std::int32_t(row), coverage);
      }
    }
  }

  /// Later drawing stays inside this rectangle of the atlas.
  void Clip(const TAtlasRect& r) {
    clip_ = {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, atlas_.Width),
             std::min(r.Bottom, atlas_.Height)};
  }

 private:
  TFontTexture& atlas_;
  TColor background_, ink_;
  // Wide open until the first Clip, so that the constructor can fill the whole atlas.
  TAtlasRect clip_{0, 0, 1 << 30, 1 << 30};
};

struct TLineMetrics {
  std::int32_t Ascent = 0;
  std::int32_t Height = 0;                                      ///< text height
  std::int32_t UnderlineTop = 0, StrikeTop = 0, Thickness = 1;  ///< from the baseline, down
};

// FreeType measures upwards from the baseline, so the descender and the underline position are
// normally negative and are negated here to count downwards. Underline and strike-out keep a
// thickness of at least 1 pixel, and the underline starts at least 1 pixel below the baseline. The
// strike-out lies three tenths of the ascent above it: an ascent of 10 gives -3.
TLineMetrics MetricsOf(FT_Face face) {
  TLineMetrics m;
  const FT_Size_Metrics& size = face->size->metrics;
  m.Ascent = Pixels26(size.ascender);
  m.Height = m.Ascent + Pixels26(-size.descender);
  m.Thickness = std::max<std::int32_t>(
      1, std::int32_t(std::lround(FT_MulFix(face->underline_thickness, size.y_scale) / 64.0)));
  m.UnderlineTop = std::max<std::int32_t>(
      1, std::int32_t(std::lround(-FT_MulFix(face->underline_position, size.y_scale) / 64.0)));
  m.StrikeTop = -std::int32_t(std::lround(m.Ascent * 0.3));
  return m;
}

// Advance width of the character, after rendering it into the face's glyph slot.
std::int32_t RenderCharacter(FT_Face face, char c, const TFontFile& file) {
  if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT) != 0) return 0;
  if (file.Embolden) FT_GlyphSlot_Embolden(face->glyph);
  if (file.Slant) FT_GlyphSlot_Oblique(face->glyph);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return 0;
  return std::int32_t((face->glyph->advance.x + 32) >> 6);
}

void LayOut(TFontTexture& atlas, FT_Face face, const TFontFile& file, const TLabelFont& font,
            TAtlasCanvas& canvas) {
  const TLineMetrics m = MetricsOf(face);
  FontLineHeight() = m.Height + 1;
  std::int32_t x = 0, y = 0;
  for (int c = 32; c <= 126; ++c) {
    const std::int32_t w = RenderCharacter(face, char(c), file);
    FontWidths()[std::size_t(c - 32)] = w;
    // A character that ends exactly at the right edge still fits. In a 256-pixel atlas, one 8 wide
    // at x = 250 would end at 258 and starts the next row.
    if (x + w > atlas.Width) {
      y += m.Height + 2;
      x = 0;
    }
    TAtlasRect& r = atlas.Rects[std::size_t(c - 32)];
    r = {x, y, x + w, y + m.Height + 1};
    // Slanted or overhanging glyphs can reach outside their advance width; clipping keeps them out
    // of the neighbouring characters. A width of 0 makes the clip empty, so nothing is drawn.
    canvas.Clip(r);
    const std::int32_t baseline = y + m.Ascent;
    // The glyph's offsets are relative to the pen position on the baseline, and bitmap_top counts
    // upwards, hence the subtraction.
    canvas.Draw(face->glyph->bitmap, x + face->glyph->bitmap_left,
                baseline - face->glyph->bitmap_top);
    if (font.Style & fsUnderline)
      canvas.Fill(x, baseline + m.UnderlineTop, x + w, baseline + m.UnderlineTop + m.Thickness);
    if (font.Style & fsStrikeOut)
      canvas.Fill(x, baseline + m.StrikeTop, x + w, baseline + m.StrikeTop + m.Thickness);
    // The pixel left free keeps linear filtering at a glyph's edge from picking up the next
    // character.
    x += w + 1;
  }
}

}  // namespace

void BuildFontTexture(const TLabelFont& font) {
  const std::int32_t points = font.Size > 0 ? font.Size : kDefaultSize;
  GLFontSize() = points;
  // Set before the canvas is created, which sizes the pixel array from them.
  FontAtlas.Width = FontAtlas.Height = points < 14 ? 256 : 512;
  FontAtlas.Rects = {};
  FontWidths() = {};
  FontLineHeight() = 1;
  TAtlasCanvas canvas(FontAtlas, GLColor4ToColor(Settings().BackgroundColor), font.Color);
  TFontFile file;
  TFace face;
  if (!FindFontFile(font, file)) {
    Log("OGL ERROR: no font found for \"", font.Name, "\"");
    return;
  }
  if (!face.Open(file, points)) {
    Log("OGL ERROR: can not load the font file ", file.Path);
    return;
  }
  LayOut(FontAtlas, face.Get(), file, font, canvas);
}

}  // namespace kavrino
