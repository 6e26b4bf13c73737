#include "view/draw_context.h"

#include <GL/gl.h>

#include <algorithm>

#include "model/common_variables.h"
#include "view/font_atlas.h"

namespace kavrino {

TDrawContext DrawContext;

namespace {

constexpr GLsizei kGlyphCount = 95;
constexpr GLsizei kArrowCount = 4;

void Vertex(float x, float y, float z = 0) {
  glVertex3f(x, y, z);
}

// A translucent square lifted 20 units towards the viewer, over everything of its vertex.
void CompileSelectMark(GLuint list, float half) {
  glNewList(list, GL_COMPILE);
  const TGLColor4& c = Settings.SelectionColor;
  glColor4f(c.R, c.G, c.B, c.A);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  Vertex(half, half, 20);
  Vertex(-half, half, 20);
  Vertex(-half, -half, 20);
  Vertex(half, -half, 20);
  glEnd();
  glEndList();
}

// Heads point along +x with the edge's midpoint at the origin; the edge's colour applies.
void CompileArrows(GLuint first) {
  glNewList(first, GL_COMPILE);
  glBegin(GL_TRIANGLE_FAN);
  glNormal3f(0, 0, 1);
  Vertex(16, 0);
  Vertex(-3, 5);
  Vertex(0, 0);
  Vertex(-3, -5);
  glEnd();
  glEndList();

  glNewList(first + 1, GL_COMPILE);
  glEnable(GL_LINE_STIPPLE);
  glLineWidth(2.0f);
  glLineStipple(1, 0xFFFF);
  glBegin(GL_LINE_STRIP);
  glNormal3f(0, 0, 1);
  Vertex(-3, 5);
  Vertex(16, 0);
  Vertex(-3, -5);
  glEnd();
  glDisable(GL_LINE_STIPPLE);
  glEndList();

  glNewList(first + 2, GL_COMPILE);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  Vertex(-2, 8);
  Vertex(-2, -8);
  Vertex(2, -8);
  Vertex(2, 8);
  glEnd();
  glEndList();

  constexpr float d = 16.0f / 3.0f;
  glNewList(first + 3, GL_COMPILE);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  Vertex(0, d);
  Vertex(-d, 0);
  Vertex(0, -d);
  Vertex(d, 0);
  glEnd();
  glEndList();
}

// Uploads side x side blue-green-red-alpha pixels; a wrong-sized array leaves it empty.
void UploadTexture(GLuint texture, GLint internalFormat, GLsizei side, const TByteArray& pixels) {
  const bool fits = pixels.size() == std::size_t(side) * std::size_t(side) * 4;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, side, side, 0, GL_BGRA, GL_UNSIGNED_BYTE,
               fits ? pixels.data() : nullptr);
}

// The atlas shows its background around each glyph: its alpha is dropped.
void BuildGlyphLists(GLuint& texture, GLuint& first) {
  first = glGenLists(kGlyphCount);
  glGenTextures(1, &texture);
  UploadTexture(texture, GL_RGB, FontAtlas.Width, FontAtlas.Pixels);
  const float W = float(std::max(FontAtlas.Width, 1)), H = float(std::max(FontAtlas.Height, 1));
  for (GLsizei i = 0; i < kGlyphCount; ++i) {
    const TAtlasRect& r = FontAtlas.Rects[std::size_t(i)];
    const float l = float(r.Left), t = float(r.Top), rt = float(r.Right), b = float(r.Bottom);
    glNewList(first + GLuint(i), GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f((l + 0.5f) / W, (H - (t + 0.5f)) / H);
    Vertex(0, 0);
    glTexCoord2f((l + 0.5f) / W, (H - (b - 0.5f)) / H);
    Vertex(0, t - b);
    glTexCoord2f((rt - 0.5f) / W, (H - (b - 0.5f)) / H);
    Vertex(rt - l, t - b);
    glTexCoord2f((rt - 0.5f) / W, (H - (t + 0.5f)) / H);
    Vertex(rt - l, 0);
    glEnd();
    glTranslatef(rt - l, 0, 0);
    glEndList();
  }
}

void FreeGlyphLists(GLuint& texture, GLuint& first) {
  glDeleteLists(first, kGlyphCount);
  glDeleteTextures(1, &texture);
  texture = first = 0;
}

// A textured quad of the given half size, lifted one unit, from the texel box s0..s1, t0..t1.
void CompileIcon(GLuint list, GLuint texture, float half, float s0, float t0, float s1, float t1) {
  glNewList(list, GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTranslatef(0, 0, 1);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glTexCoord2f(s1, t1);
  Vertex(half, half);
  glTexCoord2f(s0, t1);
  Vertex(-half, half);
  glTexCoord2f(s0, t0);
  Vertex(-half, -half);
  glTexCoord2f(s1, t0);
  Vertex(half, -half);
  glEnd();
  glEndList();
}

// The normal icon sits in the bottom-right 32 x 32 of each 128 x 128 image, the big one in
// the top-left 48 x 48; the interaction icon in the top-left 11 x 11 of a 16 x 16 image.
void BuildIconTextures(TDrawContext& dc) {
  for (std::size_t i = 0; i < dc.IconTextures.size(); ++i) {
    UploadTexture(dc.IconTextures[i], GL_RGBA, 128, TypeIconPixels[i]);
    const GLuint t = dc.IconTextures[i];
    CompileIcon(dc.IconLists + GLuint(i), t, 16, 0.75390625f, 0.00390625f, 0.99609375f,
                0.24609375f);
    CompileIcon(dc.BigIconLists + GLuint(i), t, 24, 0.00390625f, 0.62890625f, 0.37109375f,
                0.99609375f);
  }
  UploadTexture(dc.InteractionTexture, GL_RGBA, 16, InteractionIconPixels);
  CompileIcon(dc.InteractionIconList, dc.InteractionTexture, 5, 0.03125f, 0.34375f, 0.65625f,
              0.96875f);
}

// Each image keeps its rows bottom-up in its cell; what no image covers is transparent.
void BuildIconAtlas(TDrawContext& dc) {
  const std::size_t n = TypeIconPixels.size();
  std::int32_t cells = 1;
  while (std::size_t(cells) * std::size_t(cells) < n + 1)
    cells *= 2;
  const std::size_t side = 128 * std::size_t(cells);
  TByteArray atlas(side * side * 4, 0);
  const auto place = [&](std::size_t cell, const TByteArray& pixels, std::size_t imageSide) {
    if (pixels.size() != imageSide * imageSide * 4) return;
    const std::size_t left = 128 * (cell % std::size_t(cells)),
                      bottom = 128 * (cell / std::size_t(cells));
    for (std::size_t row = 0; row < imageSide; ++row) {
      std::copy_n(&pixels[row * imageSide * 4], imageSide * 4,
                  &atlas[((bottom + row) * side + left) * 4]);
    }
  };
  for (std::size_t i = 0; i < n; ++i)
    place(i, TypeIconPixels[i], 128);
  place(n, InteractionIconPixels, 16);
  glGenTextures(1, &dc.IconAtlas);
  dc.IconAtlasCells = cells;
  UploadTexture(dc.IconAtlas, GL_RGBA, GLsizei(side), atlas);
}

}  // namespace

void InitGLScene(TDrawContext& dc) {
  const TGLColor4& b = Settings.BackgroundColor;
  glClearColor(b.R, b.G, b.B, b.A);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_CULL_FACE);
  dc.SelectMark = glGenLists(1);
  CompileSelectMark(dc.SelectMark, 19);
  dc.SelectMarkMarked = glGenLists(1);
  CompileSelectMark(dc.SelectMarkMarked, 27);
  dc.ArrowLists = glGenLists(kArrowCount);
  CompileArrows(dc.ArrowLists);
  BuildGlyphLists(dc.FontTextureId, dc.GlyphLists);
  const auto n = GLsizei(TypeIconPixels.size());
  dc.IconTextures.assign(std::size_t(n), 0);
  if (n > 0) {
    glGenTextures(n, dc.IconTextures.data());
    dc.IconLists = glGenLists(n);
    dc.BigIconLists = glGenLists(n);
  }
  glGenTextures(1, &dc.InteractionTexture);
  dc.InteractionIconList = glGenLists(1);
  BuildIconTextures(dc);
  BuildIconAtlas(dc);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void FreeGLScene(TDrawContext& dc) {
  glDeleteLists(dc.SelectMark, 1);
  glDeleteLists(dc.SelectMarkMarked, 1);
  glDeleteLists(dc.ArrowLists, kArrowCount);
  FreeGlyphLists(dc.FontTextureId, dc.GlyphLists);
  const auto n = GLsizei(dc.IconTextures.size());
  if (n > 0) {
    glDeleteTextures(n, dc.IconTextures.data());
    glDeleteLists(dc.IconLists, n);
    glDeleteLists(dc.BigIconLists, n);
  }
  glDeleteTextures(1, &dc.InteractionTexture);
  glDeleteLists(dc.InteractionIconList, 1);
  glDeleteTextures(1, &dc.IconAtlas);
  dc = TDrawContext{};
}

}  // namespace kavrino
