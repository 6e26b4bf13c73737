/*
 * Implements what the control peers share: placing the widget in the parent's container, mirroring
 * control properties onto it, and passing key and focus events back to the control. Changed
 * handles the common properties and then hands each change to ChangedOwn for the derived peer;
 * SyncAll replays the whole set once a peer is built. The widgets are held through QPointer, so a
 * deleted one reads as null. Conversions between the toolkit-neutral types and Qt's close the
 * code.
 */
#include "ui/qt5/peer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "ui/form.h"

namespace kavrino::ui::qt5 {

namespace {
Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case TCursor::SizeAll:
      return Qt::SizeAllCursor;
    case TCursor::HandPoint:
      return Qt::PointingHandCursor;
    case TCursor::HourGlass:
      return Qt::WaitCursor;
    case TCursor::HSplit:
      return Qt::SplitHCursor;
    case TCursor::VSplit:
      return Qt::SplitVCursor;
    default:
      return Qt::ArrowCursor;
  }
}
}  // namespace

// Without a focus widget, the outer one takes that role. The event filter goes on for a
// TWinControl alone, since other controls receive no keys or focus here. SyncAll is left to the
// derived constructor: a virtual call made from here would not reach its ChangedOwn.
Peer::Peer(TControl& control, QWidget* outer, QWidget* container, QWidget* focus)
    : control_(control), outer_(outer), container_(container), focus_(focus ? focus : outer) {
  outer_->setProperty("kavrino-peer", QVariant::fromValue<void*>(this));
  if (dynamic_cast<TWinControl*>(&control_)) focus_->installEventFilter(this);
}

Peer::~Peer() {
  DeleteOuter();
}

void Peer::DeleteOuter() {
  if (!outer_) return;
  // Deleting widgets sends focus events and signals; none of them may reach the control,
  // which is going away.
  QList<QObject*> objects = outer_->findChildren<QObject*>();
  objects.append(outer_);
  for (QObject* o : objects) {
    o->removeEventFilter(this);
    QObject::disconnect(o, nullptr, nullptr, nullptr);
  }
  delete outer_.data();
}

bool Peer::IsForm() const {
  return dynamic_cast<const TForm*>(&control_) != nullptr;
}

// Null passes through: a null control, a control without a peer and a peer of another kind give
// nullptr alike.
Peer* PeerOf(const TControl* control) {
  return control ? dynamic_cast<Peer*>(control->Peer()) : nullptr;
}

// Returning true swallows the event, false lets the widget handle it as well. A key is offered
// twice: first as a key code to NativeKeyDown, then, if that did not take it, as a character to
// NativeKeyPress.
bool Peer::eventFilter(QObject* watched, QEvent* event) {
  auto* win = dynamic_cast<TWinControl*>(&control_);
  if (watched != focus_ || !win) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      TKey k = KeyFromQt(key->key());
      TShiftState shift = ShiftFromQt(key->modifiers());
      // Code 0 means KeyFromQt knows no such key. A plus sign, for example, skips this step but
      // still arrives below as the character '+'.
      if (k && NativeAnswer(win, false, [&] { return win->NativeKeyDown(k, shift); })) return true;
      QString text = key->text();
      // Return and the keypad's Enter share one code, and this gives them the same character too.
      if (k == vk::Return) text = "\r";
      // The character is passed as one char, so it must be ASCII from 1 to 127: 'a' goes through,
      // 'é' (233) does not. With Ctrl or Alt held the key is a shortcut and not typing.
      if (text.size() == 1 && text[0].unicode() > 0 && text[0].unicode() < 128 &&
          !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return NativeAnswer(win, false,
                            [&] { return win->NativeKeyPress(char(text[0].unicode())); });
      return false;
    }
    case QEvent::FocusIn:
      NativeCall(win, [win] { win->NativeFocus(true); });
      return false;
    case QEvent::FocusOut:
      NativeCall(win, [win] { win->NativeFocus(false); });
      return false;
    default:
      return false;
  }
}

// Bounds are relative to the parent's client area, whose offset is added: Left 10 in a client area
// starting at 2 lands at 12. Without a parent container, a widget that is not a form is detached
// and left unplaced.
void Peer::Place() {
  TWinControl* parent = control_.Parent();
  Peer* parentPeer = PeerOf(parent);
  if (!parentPeer || !parentPeer->container_) {
    if (outer_->parentWidget() && !IsForm()) outer_->setParent(nullptr);
    return;
  }
  TRect b = control_.BoundsRect();
  TRect client = parent->ClientRect();
  if (outer_->parentWidget() != parentPeer->container_) outer_->setParent(parentPeer->container_);
  outer_->setGeometry(b.Left + client.Left, b.Top + client.Top, b.Width, b.Height);
  // Qt hides a widget when its parent changes, so visibility has to be applied again after the
  // move.
  ShowOrHide();
}

void Peer::ShowOrHide() {
  // A widget without a parent would become a window of its own.
  if (!outer_->parentWidget() && !IsForm()) return;
  outer_->setVisible(control_.Visible());
}

void Peer::Changed(TChange what) {
  switch (what) {
    case TChange::Bounds:
    case TChange::Parent:
      Place();
      break;
    case TChange::Visible:
      ShowOrHide();
      break;
    case TChange::Enabled:
      outer_->setEnabled(control_.Enabled());
      break;
    case TChange::Hint:
      focus_->setToolTip(Text(control_.Hint()));
      break;
    case TChange::Font: {
      focus_->setFont(QFontOf(control_.Font()));
      // A default colour leaves the palette untouched. Both roles are set because labels draw with
      // WindowText and edit fields with Text.
      if (control_.Font().Color != clDefault) {
        QPalette palette = focus_->palette();
        palette.setColor(QPalette::WindowText, QColorOf(control_.Font().Color));
        palette.setColor(QPalette::Text, QColorOf(control_.Font().Color));
        focus_->setPalette(palette);
      }
      break;
    }
    case TChange::Color: {
      // Without a colour of its own the control stops filling its background and gets the
      // application's window colour back.
      bool own = control_.Color() != clDefault;
      outer_->setAutoFillBackground(own);
      QPalette palette = outer_->palette();
      palette.setColor(QPalette::Window, own ? QColorOf(control_.Color())
                                             : QApplication::palette().color(QPalette::Window));
      outer_->setPalette(palette);
      break;
    }
    case TChange::Cursor:
      Origin()->setCursor(CursorShape(control_.Cursor()));
      break;
    default:
      break;
  }
  // The derived peer comes last and so can override what was set above.
  ChangedOwn(what);
}

// Parent comes first, so the widget is already in its container when the other properties are
// applied.
void Peer::SyncAll() {
  for (TChange what : {TChange::Parent, TChange::Bounds, TChange::Visible, TChange::Enabled,
                       TChange::Hint, TChange::Font, TChange::Color, TChange::Cursor, TChange::Text,
                       TChange::Style, TChange::Range, TChange::Items, TChange::State})
    Changed(what);
}

// The new widget starts blank, so the peer property and the event filter are set again here. The
// container is not touched.
void Peer::ReplaceOuter(QWidget* outer, QWidget* focus) {
  DeleteOuter();
  outer_ = outer;
  focus_ = focus ? focus : outer;
  outer_->setProperty("kavrino-peer", QVariant::fromValue<void*>(this));
  if (dynamic_cast<TWinControl*>(&control_)) focus_->installEventFilter(this);
}

// Qt gives a widget the keyboard only while its window is active, hence the window is raised and
// activated first.
void Peer::SetFocus() {
  QWidget* window = outer_->window();
  window->raise();
  window->activateWindow();
  focus_->setFocus(Qt::OtherFocusReason);
}

bool Peer::Focused() const {
  return focus_->hasFocus();
}

TPoint Peer::ClientToScreen(TPoint p) const {
  QPoint q = Origin()->mapToGlobal(QPoint(p.X, p.Y));
  return {q.x(), q.y()};
}

void Peer::Invalidate() {
  outer_->update();
}

TSize Peer::PreferredSize() const {
  const QSize size = outer_->sizeHint();
  return {size.width(), size.height()};
}

// Letters, digits and F1 to F12 are consecutive in Qt and are mapped by offset: Key_C is 2 past
// Key_A and gives 'C', Key_F5 gives vk::F1 + 4. An unlisted key gives 0.
TKey KeyFromQt(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return TKey('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return TKey('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vk::F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return vk::Back;
    case Qt::Key_Tab:
      return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vk::Return;
    case Qt::Key_Escape:
      return vk::Escape;
    case Qt::Key_Space:
      return vk::Space;
    case Qt::Key_PageUp:
      return vk::PageUp;
    case Qt::Key_PageDown:
      return vk::PageDown;
    case Qt::Key_End:
      return vk::End;
    case Qt::Key_Home:
      return vk::Home;
    case Qt::Key_Left:
      return vk::Left;
    case Qt::Key_Up:
      return vk::Up;
    case Qt::Key_Right:
      return vk::Right;
    case Qt::Key_Down:
      return vk::Down;
    case Qt::Key_Insert:
      return vk::Insert;
    case Qt::Key_Delete:
      return vk::Delete;
    default:
      return 0;
  }
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// Red is in the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255. The special value
// clDefault is not recognised here; Peer::Changed tests for it beforehand.
QColor QColorOf(TColor color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// The inverse of QColorOf; alpha is dropped.
TColor ColorOf(const QColor& c) {
  return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}

QFont QFontOf(const TFont& font) {
  // Starting from the application's font keeps its family and size where the control names none;
  // the four style flags are set either way.
  QFont f = QApplication::font();
  if (!font.Name.empty()) f.setFamily(Text(font.Name));
  if (font.Size > 0) f.setPointSize(font.Size);
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  return f;
}

// Pixels lie row by row from the top: at width 16, the pixel at x 3, y 2 is number 35. Each is
// passed to Qt as a 32-bit ARGB value.
QImage ImageOf(const TBitmap& bitmap) {
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height; ++y)
    for (int x = 0; x < bitmap.Width; ++x)
      image.setPixel(x, y, bitmap.Pixels[std::size_t(y * bitmap.Width + x)]);
  return image;
}

QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), int(utf8.size()));
}

std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace kavrino::ui::qt5
