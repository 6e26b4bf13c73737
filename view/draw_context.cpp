/*
 * Turns the font atlas, the icon images and the settings into the OpenGL lists and textures a
 * scene is drawn with, and deletes them again. InitGLScene records the shapes as display lists and
 * uploads the images twice, as single icons and packed into one atlas. The names it gets are kept
 * in the TDrawContext passed in, and FreeGLScene needs them there to delete anything. FontAtlas
 * has to be filled by BuildFontTexture beforehand, since the glyph lists take their rectangles and
 * pixels from it.
 */
#include "view/draw_context.h"

#include <GL/gl.h>

#include <algorithm>

#include "model/common_variables.h"
#include "view/font_atlas.h"
#include "view/frame_memory.h"
#include "view/scene_shapes.h"

namespace kavrino {

TDrawContext DrawContext;

namespace {

// Has to match the number of rectangles in FontAtlas, which BuildGlyphLists indexes from 0 to 94.
constexpr GLsizei kGlyphCount = 95;
constexpr GLsizei kArrowCount = 4;

void Vertex(float x, float y, float z = 0) {
  glVertex3f(x, y, z);
}

// A translucent square lifted towards the viewer, over everything of its vertex.
void CompileSelectMark(GLuint list, float half) {
  // GL_COMPILE records without drawing, and the colour is read while recording: a later change of
  // SelectionColor shows only after the list is built again.
  glNewList(list, GL_COMPILE);
  const TGLColor4& c = Settings().SelectionColor;
  glColor4f(c.R, c.G, c.B, c.A);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  Vertex(half, half, kMarkLift);
  Vertex(-half, half, kMarkLift);
  Vertex(-half, -half, kMarkLift);
  Vertex(half, -half, kMarkLift);
  glEnd();
  glEndList();
}

// The edge's colour applies.
void CompileArrows(GLuint first) {
  for (std::uint8_t type = 0; type < kArrowCount; ++type) {
    const THeadOutline& head = HeadOutline(type);
    const bool open = head.Join == THeadJoin::Strip;
    glNewList(first + type, GL_COMPILE);
    // Edges are drawn stippled, so an open head switches to a pattern with every bit set, which
    // gives solid lines. After the list has run, stippling is off and this width and pattern are
    // still in force.
    if (open) {
      glEnable(GL_LINE_STIPPLE);
      glLineWidth(kOpenHeadWidth);
      glLineStipple(1, 0xFFFF);
    }
    glBegin(head.Join == THeadJoin::Fan ? GL_TRIANGLE_FAN : open ? GL_LINE_STRIP : GL_QUADS);
    glNormal3f(0, 0, 1);
    for (const auto& [x, y] : head.Corners)
      Vertex(x, y);
    glEnd();
    if (open) glDisable(GL_LINE_STIPPLE);
    glEndList();
  }
}

// Uploads side x side blue-green-red-alpha pixels, filtered linearly without mipmaps; a
// wrong-sized array leaves it empty.
void UploadTexture(GLuint texture, GLint internalFormat, GLsizei side, const TByteArray& pixels) {
  // A 16 x 16 image needs 1024 bytes. For another size a null pointer is passed below, so that
  // OpenGL reserves the storage without reading past the array.
  const bool fits = pixels.size() == std::size_t(side) * std::size_t(side) * 4;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, side, side, 0, GL_BGRA, GL_UNSIGNED_BYTE,
               fits ? pixels.data() : nullptr);
  // The default minifying filter expects mipmaps; with only level 0 loaded the texture would count
  // as incomplete and not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The atlas shows its background around each glyph: its alpha is dropped.
void BuildGlyphLists(GLuint& texture, GLuint& first) {
  first = glGenLists(kGlyphCount);
  glGenTextures(1, &texture);
  UploadTexture(texture, GL_RGB, FontAtlas.Width, FontAtlas.Pixels);
  // The lists do not bind the font texture themselves, so it has to be bound before they are
  // called.
  for (GLsizei i = 0; i < kGlyphCount; ++i) {
    const TGlyphQuad q = GlyphQuad(FontAtlas.Rects[std::size_t(i)]);
    glNewList(first + GLuint(i), GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(q.S0, q.T0);
    Vertex(0, 0);
    glTexCoord2f(q.S0, q.T1);
    Vertex(0, q.Height);
    glTexCoord2f(q.S1, q.T1);
    Vertex(q.Width, q.Height);
    glTexCoord2f(q.S1, q.T0);
    Vertex(q.Width, 0);
    glEnd();
    // Moves the origin past the glyph, so that calling the lists one after another writes a
    // string. The shift stays in the matrix, which the caller has to save and restore.
    glTranslatef(q.Width, 0, 0);
    glEndList();
  }
}

void FreeGlyphLists(GLuint& texture, GLuint& first) {
  glDeleteLists(first, kGlyphCount);
  glDeleteTextures(1, &texture);
  texture = first = 0;
}

// A textured quad of icon's size from its texel box, lifted one unit.
void CompileIcon(GLuint list, GLuint texture, const TIconBox& icon) {
  // Box edges are in texels; dividing them by the image side gives texture coordinates.
  const float half = icon.Half, s0 = icon.Box[0] / icon.Side, t0 = icon.Box[1] / icon.Side,
              s1 = icon.Box[2] / icon.Side, t1 = icon.Box[3] / icon.Side;
  glNewList(list, GL_COMPILE);
  // The binding is recorded too, so the list can be called whatever texture is bound. GL_MODULATE
  // multiplies the image by the current colour, which therefore has to be white for unchanged
  // icons.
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

void BuildIconTextures(TDrawContext& dc) {
  // The two sizes of an icon share one texture and differ only in their quads. IconTextures must
  // not have more elements than TypeIconPixels, which is read with the same index.
  for (std::size_t i = 0; i < dc.IconTextures.size(); ++i) {
    UploadTexture(dc.IconTextures[i], GL_RGBA, 128, TypeIconPixels()[i]);
    const GLuint t = dc.IconTextures[i];
    CompileIcon(dc.IconLists + GLuint(i), t, kNormalIcon);
    CompileIcon(dc.BigIconLists + GLuint(i), t, kBigIcon);
  }
  UploadTexture(dc.InteractionTexture, GL_RGBA, 16, InteractionIconPixels());
  CompileIcon(dc.InteractionIconList, dc.InteractionTexture, kInteractionIcon);
}

// Each image keeps its rows bottom-up in its cell; what no image covers is transparent.
void BuildIconAtlas(TDrawContext& dc) {
  const std::size_t n = TypeIconPixels().size();
  // The smallest power of two whose square holds the n type icons and the interaction icon: n = 3
  // gives 2 cells a side (256 pixels), n = 4 needs room for 5 and gives 4 (512 pixels).
  std::int32_t cells = 1;
  while (std::size_t(cells) * std::size_t(cells) < n + 1)
    cells *= 2;
  const std::size_t side = 128 * std::size_t(cells);
  TByteArray atlas(side * side * 4, 0);
  const auto place = [&](std::size_t cell, const TByteArray& pixels, std::size_t imageSide) {
    // An image of the wrong size leaves its cell transparent, and the copy below never reads past
    // its end.
    if (pixels.size() != imageSide * imageSide * 4) return;
    // Cells count from the bottom left, row by row: with 4 cells a side, cell 5 starts at left
    // 128, bottom 128.
    const std::size_t left = 128 * (cell % std::size_t(cells)),
                      bottom = 128 * (cell / std::size_t(cells));
    for (std::size_t row = 0; row < imageSide; ++row) {
      std::copy_n(&pixels[row * imageSide * 4], imageSide * 4,
                  &atlas[((bottom + row) * side + left) * 4]);
    }
  };
  for (std::size_t i = 0; i < n; ++i)
    place(i, TypeIconPixels()[i], 128);
  place(n, InteractionIconPixels(), 16);
  glGenTextures(1, &dc.IconAtlas);
  dc.IconAtlasCells = cells;
  UploadTexture(dc.IconAtlas, GL_RGBA, GLsizei(side), atlas);
}

}  // namespace

// Names already in dc are overwritten without being deleted, so a built scene has to go through
// FreeGLScene before it is built again.
void InitGLScene(TDrawContext& dc) {
  KeepFrameMemory();
  const TGLColor4& b = Settings().BackgroundColor;
  glClearColor(b.R, b.G, b.B, b.A);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_CULL_FACE);
  dc.SelectMark = glGenLists(1);
  CompileSelectMark(dc.SelectMark, kMarkHalf);
  dc.SelectMarkMarked = glGenLists(1);
  CompileSelectMark(dc.SelectMarkMarked, kMarkedMarkHalf);
  dc.ArrowLists = glGenLists(kArrowCount);
  CompileArrows(dc.ArrowLists);
  BuildGlyphLists(dc.FontTextureId, dc.GlyphLists);
  const auto n = GLsizei(TypeIconPixels().size());
  // Sized before glGenTextures writes n names into it; its size later tells FreeGLScene how many
  // icons to delete.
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
  // Each upload leaves its texture bound; this returns to the default one.
  glBindTexture(GL_TEXTURE_2D, 0);
}

void FreeGLScene(TDrawContext& dc) {
  glDeleteLists(dc.SelectMark, 1);
  glDeleteLists(dc.SelectMarkMarked, 1);
  glDeleteLists(dc.ArrowLists, kArrowCount);
  FreeGlyphLists(dc.FontTextureId, dc.GlyphLists);
  // Counted from what was built, not from TypeIconPixels, which may have changed since.
  const auto n = GLsizei(dc.IconTextures.size());
  if (n > 0) {
    glDeleteTextures(n, dc.IconTextures.data());
    glDeleteLists(dc.IconLists, n);
    glDeleteLists(dc.BigIconLists, n);
  }
  glDeleteTextures(1, &dc.InteractionTexture);
  glDeleteLists(dc.InteractionIconList, 1);
  glDeleteTextures(1, &dc.IconAtlas);
  // Comes last because the deletions need the names. With SelectMark back at 0, DrawGraph treats
  // the scene as not built and only clears.
  dc = TDrawContext{};
}

}  // namespace kavrino
