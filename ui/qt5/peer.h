#pragma once

// Shared by the Qt 5 peers only: the base peer and conversions.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/bitmap.h"
#include "ui/control.h"
#include "ui/keys.h"
#include "ui/native_call.h"

namespace kavrino::ui::qt5 {

/// The base of every control peer: Outer is the widget placed in the parent's container,
/// Container the widget that holds the control's children (none for leaves), Focus the
/// widget that takes keys, focus, font and tooltip. It deletes Outer with the peer.
class Peer : public QObject, public TControlPeer {
 public:
  Peer(TControl& control, QWidget* outer, QWidget* container, QWidget* focus);
  ~Peer() override;

  void Changed(TChange what) override;
  void SetFocus() override;
  bool Focused() const override;
  TPoint ClientToScreen(TPoint p) const override;
  void Invalidate() override;
  TSize PreferredSize() const override;

  QWidget* Outer() const { return outer_; }
  QWidget* Container() const { return container_; }

 protected:
  virtual void ChangedOwn(TChange) {}
  /// Swaps the outer widget; the caller connects the new widget and then calls SyncAll.
  void ReplaceOuter(QWidget* outer, QWidget* focus);
  void SyncAll();
  /// The widget whose origin is the control's (0, 0).
  virtual QWidget* Origin() const { return outer_; }
  bool eventFilter(QObject* watched, QEvent* event) override;

  TControl& control_;
  QPointer<QWidget> outer_;
  QPointer<QWidget> container_;
  QPointer<QWidget> focus_;

 private:
  void DeleteOuter();
  bool IsForm() const;
  void Place();
  void ShowOrHide();
};

/// The Qt 5 peer of a control, or nullptr.
Peer* PeerOf(const TControl* control);

TKey KeyFromQt(int key);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
QColor QColorOf(TColor color);
TColor ColorOf(const QColor& color);
/// The font, or the application's default where the font says "default".
QFont QFontOf(const TFont& font);
QImage ImageOf(const TBitmap& bitmap);
QString Text(const std::string& utf8);
std::string Utf8(const QString& text);

}  // namespace kavrino::ui::qt5
