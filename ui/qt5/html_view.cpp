#include "ui/html_view.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <algorithm>
#include <map>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

class HtmlViewPeer;

// The page's canvas inside the scroll area.
class Canvas : public QWidget {
 public:
  explicit Canvas(HtmlViewPeer& peer) : peer_(peer) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  HtmlViewPeer& peer_;
};

// Measures with the canvas font and draws the boxes of the component's layout.
class HtmlViewPeer : public Peer, public THtmlMetrics {
 public:
  explicit HtmlViewPeer(THtmlView& view)
      : Peer(view, new QScrollArea(), nullptr, nullptr), view_(view) {
    auto* area = static_cast<QScrollArea*>(outer_.data());
    canvas_ = new Canvas(*this);
    area->setWidget(canvas_);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    focus_ = canvas_;
    SyncAll();
  }

  int TextWidth(std::string_view text, bool bold) const override {
    return QFontMetrics(Font(bold)).horizontalAdvance(Text(std::string(text)));
  }
  int LineHeight() const override { return QFontMetrics(Font(false)).height(); }
  TSize ImageSize(const std::string& file) const override {
    const QPixmap& p = Picture(file);
    return p.isNull() ? TSize{} : TSize{p.width(), p.height()};
  }

  const THtmlView& View() const { return view_; }
  QFont Font(bool bold) const {
    QFont f = canvas_->font();
    f.setBold(bold);
    return f;
  }
  // A missing or unreadable file gives no picture and no error.
  const QPixmap& Picture(const std::string& file) const {
    auto it = pictures_.find(file);
    if (it == pictures_.end()) it = pictures_.emplace(file, QPixmap(Text(file))).first;
    return it->second;
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Font) view_.NativeMetricsChanged();
    if (what != TChange::Items && what != TChange::Bounds) return;
    // At least as tall as the view, so that the page's background fills it.
    canvas_->resize(std::max(view_.Width(), 1),
                    std::max({view_.ContentHeight(), view_.Height(), 1}));
    canvas_->update();
  }

 private:
  THtmlView& view_;
  Canvas* canvas_;
  mutable std::map<std::string, QPixmap> pictures_;
};

void Canvas::paintEvent(QPaintEvent*) {
  const THtmlLayout& layout = peer_.View().Layout();
  QPainter painter(this);
  painter.fillRect(rect(), layout.Background == clDefault ? palette().color(QPalette::Base)
                                                          : QColorOf(layout.Background));
  for (const THtmlBox& box : layout.Boxes) {
    if (box.Text.empty()) {
      painter.drawPixmap(box.Rect.Left, box.Rect.Top, peer_.Picture(box.Source));
      continue;
    }
    QFont font = peer_.Font(box.Bold);
    font.setUnderline(box.Link >= 0);
    painter.setFont(font);
    painter.setPen(box.Link >= 0 ? QColorOf(clBlue) : palette().color(QPalette::Text));
    painter.drawText(box.Rect.Left, box.Rect.Top + QFontMetrics(font).ascent(), Text(box.Text));
  }
}

void Canvas::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    NativeCall(const_cast<THtmlView*>(&peer_.View()), [&] {
      const_cast<THtmlView&>(peer_.View()).NativeClick({e->pos().x(), e->pos().y()});
    });
}

void Canvas::mouseMoveEvent(QMouseEvent* e) {
  bool overLink = peer_.View().Layout().LinkAt({e->pos().x(), e->pos().y()}) >= 0;
  setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace

std::unique_ptr<TControlPeer> MakeHtmlViewPeer(THtmlView& view) {
  return std::make_unique<HtmlViewPeer>(view);
}

}  // namespace kavrino::ui::qt5
