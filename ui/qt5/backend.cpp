/*
 * Runs the component library on Qt 5: it owns the QApplication, turns requests for event
 * processing, posted work and timer checks into Qt calls, and hands each component to the factory
 * that builds its native peer. MakeQt5Backend is the way in and prepares the environment and the
 * default surface format, which have to be in place before the QApplication is constructed. From
 * then on control runs both ways: the library calls the overrides, and Qt calls back through the
 * key filter, the timer and queued calls. Dialogs and the conversion of text and colours are left
 * to helpers in the qt5 namespace.
 */
#include "ui/qt5/backend.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>
#include <stdexcept>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"
#include "view/glx_visual.h"

namespace kavrino::ui {

namespace {

// Sends each key to its window's form first, so that menu shortcuts win over the focused
// control, as they do in the GTK build. Only the first delivery counts: a key the widget
// leaves travels on to its parents.
class ShortCutFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Without a focused widget Qt sends keys to the active window, so that window then counts as
    // the first receiver. With neither, target is null and no watched widget can equal it.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (watched != target) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // The property carries the form as void*, so whoever sets it must store exactly a TForm
    // pointer for this cast to hold. A window without the property gives null, and its keys go on
    // untouched.
    auto* form = static_cast<TForm*>(window->property("kavrino-form").value<void*>());
    if (!form) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    TKey k = qt5::KeyFromQt(key->key());
    TShiftState shift = qt5::ShiftFromQt(key->modifiers());
    // A key that KeyFromQt maps to 0 goes to the widget without asking the form. Otherwise the
    // form's answer decides: true ends the delivery here, false lets the focused widget have the
    // key.
    return k && NativeAnswer(form, false, [&] { return form->NativeKeyDown(k, shift); });
  }
};

class Qt5Backend : public TBackend {
 public:
  Qt5Backend(int& argc, char** argv) : argc_(argc), app_(argc_, argv) {
    // Installed on the application object, the filter sees the events of all widgets before they
    // do, which is why it has to pick out key presses itself.
    app_.installEventFilter(&shortCuts_);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] { Application().FireDueTimers(); });
  }

  std::string Name() const override { return "qt5"; }

  void ProcessEvents(bool wait) override {
    // With wait the call sleeps until an event comes in; without it, it handles what is pending
    // and returns.
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
  }

  void RequestDispatch() override {
    // A queued call is safe from any thread and runs in whatever loop is running.
    QMetaObject::invokeMethod(
        &app_, [] { Application().DispatchPosted(); }, Qt::QueuedConnection);
  }

  void RequestTimerCheck(std::chrono::milliseconds delay) override {
    // Starting a running timer restarts it, so a new request replaces the one before and a single
    // check is pending at a time. The delay must fit an int of milliseconds, about 24 days.
    timer_.start(int(delay.count()));
  }

  // The static type of the argument picks the overload, so a constructor that passes *this gets
  // the peer of its own class. A TGroupBox therefore gets a panel peer: the call is made in
  // TPanel's constructor.
  std::unique_ptr<TControlPeer> MakePeer(TForm& c) override { return qt5::MakeFormPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TPanel& c) override { return qt5::MakePanelPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TTabSheet& c) override { return qt5::MakeTabSheetPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TButton& c) override { return qt5::MakeButtonPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TLabel& c) override { return qt5::MakeLabelPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TEdit& c) override { return qt5::MakeEditPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TMemo& c) override { return qt5::MakeMemoPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TComboBox& c) override { return qt5::MakeComboBoxPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TCheckBox& c) override { return qt5::MakeCheckBoxPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TCheckGroup& c) override {
    return qt5::MakeCheckGroupPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TFloatSpinEdit& c) override {
    return qt5::MakeSpinEditPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TTrackBar& c) override { return qt5::MakeTrackBarPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TCustomTabControl& c) override {
    return qt5::MakeTabControlPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TSplitter& c) override { return qt5::MakeSplitterPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TStatusBar& c) override {
    return qt5::MakeStatusBarPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TScrollBar& c) override {
    return qt5::MakeScrollBarPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TStringGrid& c) override {
    return qt5::MakeStringGridPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TTreeView& c) override { return qt5::MakeTreeViewPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(THtmlView& c) override { return qt5::MakeHtmlViewPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TGLSurface& c) override {
    return qt5::MakeGLSurfacePeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TPaintBox& c) override { return qt5::MakePaintBoxPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TSpeedButton& c) override {
    return qt5::MakeSpeedButtonPeer(c);
  }
  std::unique_ptr<TControlPeer> MakePeer(TListBox& c) override { return qt5::MakeListBoxPeer(c); }
  std::unique_ptr<TControlPeer> MakePeer(TScrollBox& c) override {
    return qt5::MakeScrollBoxPeer(c);
  }
  // Menus and their items return the plain TPeer, which has no focus, screen position or
  // repainting.
  std::unique_ptr<TPeer> MakePeer(TMenu& c) override { return qt5::MakeMenuPeer(c); }
  std::unique_ptr<TPeer> MakePeer(TMenuItem& c) override { return qt5::MakeMenuItemPeer(c); }

  TModalResult ShowMessageBox(const TMessageRequest& r) override { return qt5::ShowMessageBox(r); }
  bool InputQuery(TInputRequest& r) override { return qt5::InputQuery(r); }
  bool Execute(TOpenDialog& d) override { return qt5::ExecuteFileDialog(d); }
  bool Execute(TColorDialog& d) override { return qt5::ExecuteColorDialog(d); }
  bool Execute(TFontDialog& d) override { return qt5::ExecuteFontDialog(d); }
  bool Execute(TSelectDirectoryDialog& d) override { return qt5::ExecuteFolderDialog(d); }
  void CloseDialogs() override { qt5::CloseDialogs(); }

  // Qt's own translations, as Debian ships them (qttranslations5-l10n).
  void UseLanguage(const std::string& lang, const std::string& fallback) override {
    // The one translator object is reused, so it is taken out before it loads another file. If
    // neither code yields a file, none is installed and Qt shows its built-in texts.
    QCoreApplication::removeTranslator(&translator_);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // An empty code is skipped. For a code such as pt_BR, Qt also tries the shorter name qtbase_pt
    // before the loop moves on to the fallback.
    for (const std::string& code : {lang, fallback})
      if (!code.empty() && translator_.load(QLocale(qt5::Text(code)), QStringLiteral("qtbase"),
                                            QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(&translator_);
        return;
      }
  }

  std::string ClipboardText() override { return qt5::Utf8(QGuiApplication::clipboard()->text()); }
  void SetClipboardText(std::string_view text) override {
    QGuiApplication::clipboard()->setText(qt5::Text(std::string(text)));
  }

  TSize ScreenSize() override {
    QSize size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
  }

  TColor SystemColor(TColor systemColor) override {
    // Just two colours are told apart: clHighlight gives the selection colour, and any other value
    // gives the button face.
    QPalette palette = QApplication::palette();
    return qt5::ColorOf(
        palette.color(systemColor == clHighlight ? QPalette::Highlight : QPalette::Button));
  }

 private:
  int argc_;  // QApplication keeps a reference to it
  // The order of these members matters: the application is built after argc_ and before the
  // filter, timer and translator, and is destroyed after those three.
  QApplication app_;
  ShortCutFilter shortCuts_;
  QTimer timer_;
  QTranslator translator_;
};

}  // namespace

std::unique_ptr<TBackend> MakeQt5Backend(int& argc, char**& argv) {
  // An empty DISPLAY counts as unset. The test comes before Qt starts, because QApplication ends
  // the process when its platform plug-in cannot connect, while an exception leaves the decision
  // to the caller.
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) throw std::runtime_error("Qt: no display (DISPLAY is not set)");
  // The GL surface needs an X window; another platform plug-in would have none.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Native windows take their visual from this format through GLX: the GL view's needs a
  // depth buffer and the colour of the picture exports.
  QSurfaceFormat format;
  format.setRedBufferSize(TGlFrameFormat::ColourBits);
  format.setGreenBufferSize(TGlFrameFormat::ColourBits);
  format.setBlueBufferSize(TGlFrameFormat::ColourBits);
  format.setAlphaBufferSize(0);
  format.setDepthBufferSize(TGlFrameFormat::DepthBits);
  format.setStencilBufferSize(TGlFrameFormat::StencilBits);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  // Windows take the default format when they are created, so it is set ahead of the backend,
  // whose constructor starts Qt.
  QSurfaceFormat::setDefaultFormat(format);
  return std::make_unique<Qt5Backend>(argc, argv);
}

}  // namespace kavrino::ui
