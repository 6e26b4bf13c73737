/*
 * Draws the wizard's small pictures pixel by pixel on empty bitmaps, so that they need no image
 * files. Both kinds of picture plot through Put, and the order in which FillDirectionImages adds
 * the arrows is the index by which they are used.
 */
#include "dialogs/pathway/slot_pictures.h"

#include <cstdint>

namespace kavrino {

namespace {

constexpr int kSize = 16;
constexpr std::uint32_t kInk = 0xFF202060;
constexpr std::uint32_t kSeveral = 0xFF2060A0;

ui::TBitmap Blank() {
  return {kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, 0)};
}

// Pixels are stored row by row, so x 3, y 2 is element 35. Points outside the square are dropped.
void Put(ui::TBitmap& b, int x, int y, std::uint32_t colour) {
  if (x >= 0 && y >= 0 && x < kSize && y < kSize) b.Pixels[std::size_t(y * kSize + x)] = colour;
}

// A shaft through the middle row from x 2 to 13, with heads at the ends asked for; along
// the column instead when vertical.
ui::TBitmap Arrow(bool headAtEnd, bool headAtStart, bool vertical) {
  ui::TBitmap b = Blank();
  // Swapping the two coordinates turns the same drawing steps into the vertical arrow.
  auto put = [&](int along, int across) {
    if (vertical)
      Put(b, across, along, kInk);
    else
      Put(b, along, across, kInk);
  };
  for (int along = 2; along <= 13; ++along)
    for (int across = 7; across <= 8; ++across)
      put(along, across);
  // Each head spreads backwards from its tip: at the end, d = 1 sets position 12 on rows 6 and 9,
  // and d = 4 sets position 9 on rows 3 and 12.
  for (int d = 1; d <= 4; ++d)
    for (int across : {7 - d, 8 + d}) {
      if (headAtEnd) put(13 - d, across);
      if (headAtStart) put(2 + d, across);
    }
  return b;
}

}  // namespace

void FillDirectionImages(ui::TImageList& images) {
  // Emptying the list first keeps the indexes starting at 0 when it is filled again.
  images.Clear();
  images.SetSize(kSize, kSize);
  for (bool vertical : {false, true}) {
    images.Add(Arrow(true, true, vertical));
    images.Add(Arrow(true, false, vertical));
    images.Add(Arrow(false, true, vertical));
  }
}

// Three stacked squares.
ui::TBitmap SeveralObjectsPicture() {
  ui::TBitmap b = Blank();
  // Each square lies 3 pixels further right and up, with corners at (1, 7), (4, 4) and (7, 1).
  // Only outlines are drawn, so the overlapping ones stay visible.
  for (int k = 0; k < 3; ++k)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (y == 0 || y == 7 || x == 0 || x == 7) Put(b, 1 + 3 * k + x, 7 - 3 * k + y, kSeveral);
  return b;
}

}  // namespace kavrino
