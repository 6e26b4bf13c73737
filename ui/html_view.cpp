/*
 * Keeps a parsed page and its layout, paints the layout's boxes and answers the mouse. SetHtml, a
 * resize or new measures lead to Relayout, which rebuilds the boxes that painting, link lookup and
 * selection read. The selection is a range of indexes into those boxes, so it has meaning only for
 * the layout it was made on. A left press clears it and follows a link at once; a release after a
 * move sets a new one.
 */
#include "ui/html_view.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/regular_file.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/menu.h"

namespace kavrino::ui {

namespace {
class FixedMetrics : public THtmlMetrics {
 public:
  int TextWidth(std::string_view text, bool) const override {
    int chars = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte letter is 7
    // pixels wide, not 14.
    for (char c : text)
      chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 7 * chars;
  }
  int LineHeight() const override { return 16; }
  TSize ImageSize(const std::string&) const override { return {}; }
};
}  // namespace

// Selected runs are drawn on a light blue, whatever the widget set's theme.
constexpr TColor kSelectionColor = 0xFFD8A0;

THtmlView::THtmlView(TComponent* owner) : TMouseControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void THtmlView::SetHtml(std::string_view html) {
  document_ = ParseHtml(html);
  selFirst_ = selLast_ = -1;
  Relayout();
}

void THtmlView::Relayout() {
  static const FixedMetrics fixed;
  // The peer supplies the measures when it also implements THtmlMetrics; otherwise the cast gives
  // null and the fixed ones serve.
  const auto* metrics = dynamic_cast<const THtmlMetrics*>(Peer());
  layout_ = LayoutHtml(document_, Width(), Margin, metrics ? *metrics : fixed);
  Changed(TChange::Items);
}

void THtmlView::Resized() {
  TWinControl::Resized();
  // The runs are new; an old selection would mean other text.
  selFirst_ = selLast_ = -1;
  Relayout();
}

void THtmlView::NativePaint(TCanvas& canvas, const TPictureSource& pictures) {
  canvas.Brush = {layout_.Background == clDefault ? clWhite : layout_.Background,
                  TBrushStyle::Solid};
  canvas.FillRect(canvas.ClipRect());
  for (const THtmlBox& box : layout_.Boxes) {
    if (box.Text.empty()) {
      if (const TBitmap* picture = pictures(box.Source))
        canvas.Draw(box.Rect.Left, box.Rect.Top, *picture);
      continue;
    }
    const int index = int(&box - layout_.Boxes.data());
    if (index >= selFirst_ && index <= selLast_) {
      canvas.Brush = {kSelectionColor, TBrushStyle::Solid};
      canvas.FillRect(box.Rect);
    }
    // The font is set anew for each text box, so a link's blue and underline do not carry over to
    // the next.
    canvas.Font = Font();
    canvas.Font.Style = (box.Bold ? fsBold : 0) | (box.Link >= 0 ? fsUnderline : 0);
    if (box.Link >= 0) canvas.Font.Color = clBlue;
    canvas.TextOut(box.Rect.Left, box.Rect.Top, box.Text);
  }
}

void THtmlView::Click(TPoint p) {
  int link = layout_.LinkAt(p);
  if (link >= 0 && OnHotClick) OnHotClick(*this, layout_.Links[std::size_t(link)]);
}

void THtmlView::NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TMouseControl::NativeMouseDown(button, shift, x, y);
  if (!IsEnabled() || button != TMouseButton::Left || (shift & ssDouble)) return;
  pressed_ = true;
  pressPoint_ = {x, y};
  ClearSelection();
  Click({x, y});
}

void THtmlView::NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TMouseControl::NativeMouseUp(button, shift, x, y);
  if (!IsEnabled()) return;
  if (button != TMouseButton::Left || !pressed_) return;
  pressed_ = false;
  const int a = RunAt(pressPoint_), b = RunAt({x, y});
  // A click without a move selects nothing.
  if (pressPoint_.X == x && pressPoint_.Y == y) return;
  // A press above the first run gives -1, which is raised to 0, so a drag from there to run 4
  // selects 0 to 4. When both ends are -1, selLast_ stays negative and nothing is selected.
  selFirst_ = std::max(std::min(a, b), 0);
  selLast_ = std::max(a, b);
  if (selLast_ < 0 || layout_.Boxes.empty()) selFirst_ = selLast_ = -1;
  Changed(TChange::Items);
}

void THtmlView::MouseMoved(int x, int y) {
  SetCursor(layout_.LinkAt({x, y}) >= 0 ? TCursor::HandPoint : TCursor::Default);
}

void THtmlView::NativeContextPopup(TPoint screen) {
  if (IsEnabled() && popupMenu_) popupMenu_->Popup(screen.X, screen.Y);
}

void THtmlView::ClearSelection() {
  if (selFirst_ < 0) return;
  selFirst_ = selLast_ = -1;
  Changed(TChange::Items);
}

int THtmlView::RunAt(TPoint p) const {
  int found = -1;
  for (std::size_t i = 0; i < layout_.Boxes.size(); ++i) {
    const TRect& r = layout_.Boxes[i].Rect;
    // The last match wins: with runs at left 3 and 50 on one line, a point at 60 finds the second
    // and one at 20 the first.
    if (r.Top + r.Height <= p.Y || (r.Top <= p.Y && r.Left <= p.X)) found = int(i);
  }
  return found;
}

std::string THtmlView::SelectedText() const {
  std::string text;
  const THtmlBox* previous = nullptr;
  for (int i = std::max(selFirst_, 0); i <= selLast_; ++i) {
    const THtmlBox& box = layout_.Boxes[std::size_t(i)];
    if (box.Text.empty()) continue;
    // Text boxes are one text line high and sit on their line's bottom, so a different Top means
    // another line.
    if (previous && previous->Rect.Top != box.Rect.Top) text += box.Wrapped ? " " : "\n";
    text += box.Text;
    previous = &box;
  }
  return text;
}

std::optional<std::string> PictureFileBytes(const std::string& file) {
  std::string reason;
  const int descriptor = OpenRegularFile(file, reason);
  if (descriptor < 0) return std::nullopt;
  std::string bytes;
  char block[65536];
  ssize_t got;
  // Zero marks the end of the file, and an interrupted read is tried again. Another error leaves
  // got at -1, which is tested after the close and discards what was read.
  while ((got = ::read(descriptor, block, sizeof block)) != 0) {
    if (got > 0)
      bytes.append(block, std::size_t(got));
    else if (errno != EINTR)
      break;
  }
  ::close(descriptor);
  if (got < 0) return std::nullopt;
  return bytes;
}

}  // namespace kavrino::ui
