#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/html_document.h"
#include "ui/types.h"

namespace kavrino::ui {

/// Text and picture measures of the widget set that draws the page.
class THtmlMetrics {
 public:
  virtual ~THtmlMetrics() = default;
  /// Width in pixels of a UTF-8 text in the normal or bold face.
  virtual int TextWidth(std::string_view text, bool bold) const = 0;
  virtual int LineHeight() const = 0;
  /// Size of the picture file named by an img element's src; 0 by 0 when it cannot be read.
  virtual TSize ImageSize(const std::string& source) const = 0;
};

/// A piece of the laid-out page: a text run or a picture, at its place.
struct THtmlBox {
  TRect Rect;
  std::string Text;    // empty for a picture
  std::string Source;  // the picture file
  bool Bold = false;
  int Link = -1;         // index into THtmlLayout::Links, or -1
  bool Wrapped = false;  // the first box of a line the text wrapped onto
};

struct THtmlLayout {
  std::vector<THtmlBox> Boxes;
  std::vector<std::string> Links;  // targets of the a elements
  int Height = 0;                  // of the content, margins included
  TColor Background = clDefault;   // from body bgcolor
  /// The link under a point, or -1.
  int LinkAt(TPoint p) const;
};

/// Lays the page out in a given width: words wrap at blanks, br breaks the line, b is bold,
/// a is a link, img a picture, table a grid of equal-width columns with rows as high as
/// their tallest cell (what a table holds outside its rows comes before it). Margin pixels are kept
/// on every side.
THtmlLayout LayoutHtml(const THtmlNode& page, int width, int margin, const THtmlMetrics& metrics);

/// The picture file of an img element's src: a trailing "/" is dropped.
std::string ImageFileName(std::string_view source);

}  // namespace kavrino::ui
