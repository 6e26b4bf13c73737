#include "ui/html_view.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {
class FixedMetrics : public THtmlMetrics {
 public:
  int TextWidth(std::string_view text, bool) const override {
    int chars = 0;
    for (char c : text)
      chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 7 * chars;
  }
  int LineHeight() const override { return 16; }
  TSize ImageSize(const std::string&) const override { return {}; }
};
}  // namespace

THtmlView::THtmlView(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void THtmlView::SetHtml(std::string_view html) {
  document_ = ParseHtml(html);
  Relayout();
}

void THtmlView::Relayout() {
  static const FixedMetrics fixed;
  const auto* metrics = dynamic_cast<const THtmlMetrics*>(Peer());
  layout_ = LayoutHtml(document_, Width(), Margin, metrics ? *metrics : fixed);
  Changed(TChange::Items);
}

void THtmlView::Resized() {
  TWinControl::Resized();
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
    canvas.Font = Font();
    canvas.Font.Style = (box.Bold ? fsBold : 0) | (box.Link >= 0 ? fsUnderline : 0);
    if (box.Link >= 0) canvas.Font.Color = clBlue;
    canvas.TextOut(box.Rect.Left, box.Rect.Top, box.Text);
  }
}

void THtmlView::NativeClick(TPoint p) {
  int link = layout_.LinkAt(p);
  if (link >= 0 && OnHotClick) OnHotClick(*this, layout_.Links[std::size_t(link)]);
}

}  // namespace kavrino::ui
