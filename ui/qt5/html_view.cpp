/*
 * Hosts a THtmlView in a scroll area whose inner Page widget is as tall as the whole content. The
 * peer also serves as the view's text and image metrics, measured with the page widget's font, so
 * layout and painting use the same sizes. Page passes painting to NativePaint and hands it Picture
 * as the image source. Pictures are decoded once and kept for the life of the peer.
 */
#include "ui/html_view.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <algorithm>
#include <map>
#include <optional>

#include "ui/native_call.h"
#include "ui/qt5/canvas.h"
#include "ui/qt5/mouse.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class HtmlViewPeer;

// The page's area inside the scroll area.
class Page : public QWidget {
 public:
  explicit Page(HtmlViewPeer& peer) : peer_(peer) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  HtmlViewPeer& peer_;
};

// Measures with the page's font; the component paints the page on it.
class HtmlViewPeer : public Peer, public THtmlMetrics {
 public:
  explicit HtmlViewPeer(THtmlView& view)
      : Peer(view, new QScrollArea(), nullptr, nullptr), view_(view) {
    auto* area = static_cast<QScrollArea*>(outer_.data());
    page_ = new Page(*this);
    area->setWidget(page_);
    // ChangedOwn sizes the page by hand; a resizable area would stretch it to the viewport
    // instead.
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    focus_ = page_;
    // As an event filter the forwarder sees a release before Page::mouseReleaseEvent does, which
    // puts NativeMouseUp ahead of NativeContextPopup.
    forwarder_ = std::make_unique<MouseForwarder>(page_, view);
    SyncAll();
  }

  int TextWidth(std::string_view text, bool bold) const override {
    return QFontMetrics(Font(bold)).horizontalAdvance(Text(std::string(text)));
  }
  int LineHeight() const override { return QFontMetrics(Font(false)).height(); }
  TSize ImageSize(const std::string& file) const override {
    const TBitmap* p = Picture(file);
    return p ? TSize{p->Width, p->Height} : TSize{};
  }

  THtmlView& View() const { return view_; }
  QFont Font(bool bold) const {
    QFont f = page_->font();
    f.setBold(bold);
    return f;
  }
  // A missing or unreadable file gives no picture and no error.
  const TBitmap* Picture(const std::string& file) const {
    // Failures are cached too, as an empty optional. A file that could not be read at first, or
    // that changes later, is not read again by this peer.
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
      std::optional<TBitmap> picture;
      const std::optional<std::string> bytes = PictureFileBytes(file);
      QImage image;
      if (bytes)
        image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()));
      if (!image.isNull()) {
        // One fixed format for whatever the file held, so that pixels have an alpha value and 32
        // bits each.
        image = image.convertToFormat(QImage::Format_ARGB32);
        picture = TBitmap{image.width(), image.height(), {}};
        // Pixels are stored row by row from the top, so the pixel at (x, y) ends up at y * Width +
        // x. In a picture 4 wide, (1, 2) has index 9.
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            picture->Pixels.push_back(image.pixel(x, y));
      }
      it = pictures_.emplace(file, std::move(picture)).first;
    }
    // Elements of a std::map stay where they are when others are added, so the returned pointer
    // remains valid while this peer lives.
    return it->second ? &*it->second : nullptr;
  }

 protected:
  void ChangedOwn(TChange what) override {
    // A new font makes earlier measurements stale, so the view is told first. The page itself is
    // resized only on an Items or Bounds change.
    if (what == TChange::Font) view_.NativeMetricsChanged();
    if (what != TChange::Items && what != TChange::Bounds) return;
    // At least as tall as the view, so that the page's background fills it.
    page_->resize(std::max(view_.Width(), 1), std::max({view_.ContentHeight(), view_.Height(), 1}));
    // A resize to the same size causes no repaint, yet the content may have changed.
    page_->update();
  }

 private:
  THtmlView& view_;
  Page* page_;
  std::unique_ptr<MouseForwarder> forwarder_;
  // Mutable because the const metrics calls fill the cache on demand.
  mutable std::map<std::string, std::optional<TBitmap>> pictures_;
};

void Page::paintEvent(QPaintEvent* e) {
  THtmlView& view = peer_.View();
  NativeCall(&view, [&] {
    PaintWidget(this, e->rect(), [&](TCanvas& c) {
      view.NativePaint(c, [this](const std::string& file) { return peer_.Picture(file); });
    });
  });
}

// After the release reached the component as a mouse event.
void Page::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  if (e->button() != Qt::RightButton) return;
  THtmlView& view = peer_.View();
  // The popup position is in screen coordinates, unlike the widget coordinates of the forwarded
  // mouse events.
  const TPoint screen{e->globalPos().x(), e->globalPos().y()};
  NativeCall(&view, [&] { view.NativeContextPopup(screen); });
}

}  // namespace

std::unique_ptr<TControlPeer> MakeHtmlViewPeer(THtmlView& view) {
  return std::make_unique<HtmlViewPeer>(view);
}

}  // namespace kavrino::ui::qt5
