#include "ui/custom_tab_control.h"

#include <QProxyStyle>
#include <QTabBar>
#include <algorithm>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// Tabs as narrow as GTK's, so that a side panel's tabs fit it as they do there.
class CompactTabs : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// A widget for the client area with a tab bar along its top or bottom edge. A refused change
// puts the bar back on the selected tab.
class TabControlPeer : public Peer, public TTabStripPeer {
 public:
  explicit TabControlPeer(TCustomTabControl& tabs)
      : Peer(tabs, new QWidget(), nullptr, nullptr), tabs_(tabs) {
    container_ = outer_;
    bar_ = new QTabBar(outer_);
    bar_->setDrawBase(false);
    auto* style = new CompactTabs;
    style->setParent(bar_);  // a widget does not own its style
    bar_->setStyle(style);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int index) {
      if (index >= 0) NativeCall(&tabs_, [&] { tabs_.NativeSelect(index); });
    });
    bar_->show();
    SyncAll();
  }

  TRect TabRect(int i) const override {
    QRect r = bar_->tabRect(i);
    r.translate(bar_->pos());
    return {r.x(), r.y(), r.width(), r.height()};
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Bounds:
      case TChange::Style: {
        bool top = tabs_.TabPosition() == TTabPosition::Top;
        bar_->setShape(top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
        int y = top ? 0 : std::max(tabs_.Height() - TCustomTabControl::TabHeight, 0);
        bar_->setGeometry(0, y, tabs_.Width(), TCustomTabControl::TabHeight);
        break;
      }
      case TChange::Items: {
        QSignalBlocker block(bar_);
        while (bar_->count() > 0)
          bar_->removeTab(bar_->count() - 1);
        for (int i = 0; i < tabs_.TabCount(); ++i)
          bar_->addTab(Text(tabs_.TabCaption(i)));
        ShowIndex();
        break;
      }
      case TChange::State:
        ShowIndex();
        break;
      default:
        break;
    }
  }

 private:
  void ShowIndex() {
    if (tabs_.TabIndex() < 0) return;  // the bar keeps whatever it shows
    QSignalBlocker block(bar_);
    bar_->setCurrentIndex(tabs_.TabIndex());
  }

  TCustomTabControl& tabs_;
  QTabBar* bar_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTabControlPeer(TCustomTabControl& tabs) {
  return std::make_unique<TabControlPeer>(tabs);
}

}  // namespace kavrino::ui::qt5
