#pragma once

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>

#include "ui/custom_control.h"

namespace kavrino::ui::qt5 {

/// Sends a widget's mouse events (and paint events, when given a painting) to a control whose
/// (0, 0) is the widget's origin. The peer owns it; it lets the events go on to the widget.
class MouseForwarder : public QObject {
 public:
  using Paint = std::function<void(TCanvas&)>;
  MouseForwarder(QWidget* widget, TMouseControl& control, Paint paint = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  TMouseControl& control_;
  Paint paint_;
};

TMouseButton ButtonOfQt(Qt::MouseButton button);

}  // namespace kavrino::ui::qt5
