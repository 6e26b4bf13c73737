/*
 * Turns a parsed page into positioned text and picture boxes. LayoutHtml starts one BlockLayout
 * for the whole page, which walks the nodes depth first, gathers words and pictures into the
 * current line and gives them their vertical place only when NewLine closes that line. A table
 * cell gets a BlockLayout of its own that writes into the same THtmlLayout, so link indexes count
 * through the whole page. Finish must follow the last node, since the open line reaches the result
 * only then.
 */
#include "ui/html_layout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kavrino::ui {

namespace {

// The two UTF-8 bytes of U+00A0 are not blanks here, so a non-breaking space stays inside its word
// and keeps its width.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

TColor ParseColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  unsigned rgb = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  // Six digits must be there and be used up: "#FF8000" gives 0x0080FF, while "#FFF", "red" or an
  // absent attribute gives clDefault.
  if (ec != std::errc() || p != text.data() + text.size() || text.size() != 6) return clDefault;
  // HTML writes red first; TColor keeps red in the low byte.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Lays out one block (the page, or a table cell) from top to bottom.
class BlockLayout {
 public:
  BlockLayout(const THtmlMetrics& metrics, THtmlLayout& out, int left, int top, int width)
      : m_(metrics), out_(out), left_(left), width_(std::max(width, 1)), y_(top) {}

  void Node(const THtmlNode& node, bool bold, int link) {
    if (node.IsText) return Text(node.Text, bold, link);
    const std::string& tag = node.Tag;
    if (tag == "br") return NewLine(true);
    if (tag == "img") return Image(node.Attribute("src"), link);
    if (tag == "table") return Table(node, bold, link);
    if (tag == "b" || tag == "strong") bold = true;
    if (tag == "a") {
      // The index is taken before the push, so it names the entry added next. Children get it by
      // value, so the link ends when the recursion returns.
      link = int(out_.Links.size());
      out_.Links.push_back(node.Attribute("href"));
    }
    if (tag == "body") out_.Background = ParseColor(node.Attribute("bgcolor"));
    bool block = tag == "p" || tag == "div" || tag == "tr";
    if (block) NewLine(false);
    for (const THtmlNode& child : node.Children)
      Node(child, bold, link);
    if (block) NewLine(false);
  }

  /// Ends the block; answers the y below it.
  int Finish() {
    NewLine(false);
    return y_;
  }

 private:
  struct Item {
    THtmlBox Box;
    int Height;
  };

  void Text(const std::string& text, bool bold, int link) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (IsBlank(text[i])) {
        // Blanks only leave a note, so a run of them shows as one space and those at the start of
        // a line vanish.
        pendingSpace_ = !line_.empty();
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && !IsBlank(text[end]))
        ++end;
      Word(text.substr(i, end - i), bold, link);
      i = end;
    }
  }

  void Word(const std::string& word, bool bold, int link) {
    std::string piece = pendingSpace_ ? " " + word : word;
    int w = m_.TextWidth(piece, bold);
    // With a width of 100, x_ at 80 and a piece 30 wide, the line is closed and the word starts
    // the next one without its space. A word wider than the block is put whole on an empty line
    // and sticks out.
    if (x_ + w > width_ && !line_.empty()) {
      NewLine(false);
      wrapped_ = true;
      piece = word;
      w = m_.TextWidth(piece, bold);
    }
    pendingSpace_ = false;
    // Runs of one style on one line make one box.
    if (!line_.empty() && !line_.back().Box.Text.empty() && line_.back().Box.Bold == bold &&
        line_.back().Box.Link == link) {
      line_.back().Box.Text += piece;
      line_.back().Box.Rect.Width = m_.TextWidth(line_.back().Box.Text, bold);
      x_ = line_.back().Box.Rect.Left - left_ + line_.back().Box.Rect.Width;
      return;
    }
    THtmlBox box{
        {left_ + x_, 0, w, m_.LineHeight()}, piece, {}, bold, link, line_.empty() && wrapped_};
    line_.push_back({box, m_.LineHeight()});
    x_ += w;
  }

  void Image(const std::string& source, int link) {
    std::string file = ImageFileName(source);
    TSize size = file.empty() ? TSize{} : m_.ImageSize(file);
    if (size.Width <= 0 || size.Height <= 0) return;
    if (x_ + size.Width > width_ && !line_.empty()) NewLine(false);
    pendingSpace_ = false;
    THtmlBox box{{left_ + x_, 0, size.Width, size.Height}, {}, file, false, link};
    line_.push_back({box, size.Height});
    x_ += size.Width;
  }

  void NewLine(bool forced) {
    // A forced break on an empty line still moves down one text line, which is how a second br
    // leaves a blank line.
    if (line_.empty() && !forced) return;
    int h = m_.LineHeight();
    for (const Item& item : line_)
      h = std::max(h, item.Height);
    // Text sits on the line's bottom, pictures too.
    for (Item& item : line_) {
      // On a line at y_ 100, a text 16 high beside a picture 40 high gets Top 124 and the picture
      // 100.
      item.Box.Rect.Top = y_ + h - item.Height;
      out_.Boxes.push_back(std::move(item.Box));
    }
    y_ += h;
    line_.clear();
    x_ = 0;
    pendingSpace_ = false;
    wrapped_ = false;
  }

  void Table(const THtmlNode& table, bool bold, int link) {
    NewLine(false);
    // What lies outside the rows (a malformed page, or one flattened at its nesting bound)
    // is shown before the table, as browsers do.
    for (const THtmlNode& child : table.Children)
      if (child.IsText || !IsTablePart(child.Tag)) Node(child, bold, link);
    NewLine(false);
    std::vector<const THtmlNode*> rows;
    CollectRows(table, rows);
    std::size_t columns = 0;
    for (const THtmlNode* row : rows)
      columns = std::max(columns, CellCount(*row));
    if (columns == 0) return;
    // Three columns in 300 pixels start 100 apart and lay out their content in 96, leaving 4 free
    // before the next column.
    int columnWidth = width_ / int(columns);
    for (const THtmlNode* row : rows) {
      int bottom = y_;
      int column = 0;
      for (const THtmlNode& cell : row->Children) {
        if (cell.IsText || (cell.Tag != "td" && cell.Tag != "th")) continue;
        BlockLayout inner(m_, out_, left_ + column * columnWidth, y_, columnWidth - 4);
        for (const THtmlNode& child : cell.Children)
          inner.Node(child, bold || cell.Tag == "th", link);
        // Finish places the cell's last line before its bottom is compared; y_ stays at the row's
        // top until the tallest cell is known.
        bottom = std::max(bottom, inner.Finish());
        ++column;
      }
      y_ = bottom;
    }
  }

  static bool IsTablePart(const std::string& tag) {
    return tag == "tr" || tag == "tbody" || tag == "thead";
  }

  static void CollectRows(const THtmlNode& node, std::vector<const THtmlNode*>& rows) {
    for (const THtmlNode& child : node.Children) {
      if (child.IsText) continue;
      if (child.Tag == "tr")
        rows.push_back(&child);
      else if (child.Tag == "tbody" || child.Tag == "thead")
        CollectRows(child, rows);
    }
  }

  static std::size_t CellCount(const THtmlNode& row) {
    return std::count_if(row.Children.begin(), row.Children.end(), [](const THtmlNode& c) {
      return !c.IsText && (c.Tag == "td" || c.Tag == "th");
    });
  }

  const THtmlMetrics& m_;
  THtmlLayout& out_;
  int left_;
  int width_;
  int y_;
  int x_ = 0;
  bool pendingSpace_ = false;
  bool wrapped_ = false;
  std::vector<Item> line_;
};

}  // namespace

int THtmlLayout::LinkAt(TPoint p) const {
  for (const THtmlBox& box : Boxes)
    if (box.Link >= 0 && box.Rect.Contains(p)) return box.Link;
  return -1;
}

std::string ImageFileName(std::string_view source) {
  if (source.ends_with('/')) source.remove_suffix(1);
  return std::string(source);
}

THtmlLayout LayoutHtml(const THtmlNode& page, int width, int margin, const THtmlMetrics& metrics) {
  THtmlLayout layout;
  // A view narrower than both margins gives a negative width here, which the constructor raises to
  // 1.
  BlockLayout block(metrics, layout, margin, margin, width - 2 * margin);
  block.Node(page, false, -1);
  layout.Height = block.Finish() + margin;
  return layout;
}

}  // namespace kavrino::ui
