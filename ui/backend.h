#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "ui/peer.h"
#include "ui/types.h"

namespace kavrino::ui {

class TButton;
class TCheckBox;
class TCheckGroup;
class TColorDialog;
class TComboBox;
class TCustomTabControl;
class TEdit;
class TFloatSpinEdit;
class TFontDialog;
class TForm;
class TGLSurface;
class THtmlView;
class TLabel;
class TListBox;
class TMemo;
class TMenuItem;
class TMenu;
class TOpenDialog;
class TPaintBox;
class TPanel;
class TScrollBar;
class TScrollBox;
class TSelectDirectoryDialog;
class TSpeedButton;
class TSplitter;
class TStatusBar;
class TStringGrid;
class TTabSheet;
class TTrackBar;
class TTreeView;
struct TMessageRequest;
struct TInputRequest;

/// A widget set: its event loop, the peers of the components, and the standard dialogs and
/// services. Every MakePeer answers nullptr by default, which is what the headless backend
/// does: its components keep their state and raise their events without a native side.
class TBackend {
 public:
  virtual ~TBackend() = default;
  virtual std::string Name() const = 0;

  /// Handles pending native events; with wait, first waits for one (UI thread).
  virtual void ProcessEvents(bool wait) = 0;
  /// Makes the UI thread call Application().DispatchPosted() soon. Safe from any thread.
  virtual void RequestDispatch() = 0;
  /// Makes the UI thread call Application().FireDueTimers() after the delay (UI thread).
  virtual void RequestTimerCheck(std::chrono::milliseconds delay) = 0;

  virtual std::unique_ptr<TControlPeer> MakePeer(TForm&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TPanel&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TTabSheet&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TButton&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TLabel&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TEdit&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TMemo&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TComboBox&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TCheckBox&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TCheckGroup&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TFloatSpinEdit&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TTrackBar&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TCustomTabControl&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TSplitter&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TStatusBar&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TScrollBar&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TStringGrid&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TTreeView&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(THtmlView&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TGLSurface&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TPaintBox&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TSpeedButton&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TListBox&) { return nullptr; }
  virtual std::unique_ptr<TControlPeer> MakePeer(TScrollBox&) { return nullptr; }
  virtual std::unique_ptr<TPeer> MakePeer(TMenu&) { return nullptr; }
  virtual std::unique_ptr<TPeer> MakePeer(TMenuItem&) { return nullptr; }

  /// A modal message box; answers the button pressed (Cancel when closed otherwise).
  virtual TModalResult ShowMessageBox(const TMessageRequest& request) = 0;
  /// A modal box with one line of input; true on OK, with request.Value the text.
  virtual bool InputQuery(TInputRequest& request) = 0;
  /// Standard dialogs; true when the user confirmed, with the dialog's values updated.
  virtual bool Execute(TOpenDialog& dialog) = 0;
  virtual bool Execute(TColorDialog& dialog) = 0;
  virtual bool Execute(TFontDialog& dialog) = 0;
  virtual bool Execute(TSelectDirectoryDialog& dialog) = 0;
  /// Closes the boxes and standard dialogs that are up as their Cancel does (UI thread).
  virtual void CloseDialogs() {}
  /// The program's texts are now in lang, or in fallback where lang has none (both empty:
  /// English): the widget set's own texts in its standard dialogs follow where it has them.
  /// GTK's follow the locale the program started in instead.
  virtual void UseLanguage(const std::string& /*lang*/, const std::string& /*fallback*/) {}

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  /// Size of the screen in pixels.
  virtual TSize ScreenSize() = 0;
  /// The RGB value of clBtnFace or clHighlight in this widget set.
  virtual TColor SystemColor(TColor systemColor) = 0;
};

}  // namespace kavrino::ui
