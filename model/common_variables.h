#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/cancel_flags.h"
#include "model/hashed_string_list.h"
#include "model/layout_choice.h"
#include "model/save_options.h"
#include "model/string_list.h"
#include "model/types.h"

namespace kavrino {

class TWorkSpace;

/// The knowledge base's dictionaries. Ids are decimal texts in the hashed id lists; the name
/// lists carry the ids as item objects; item i of the lists of one group describes one entry.
/// Filling replaces a whole group in the order received.
struct TDictionaries {
  THashedStringList EntityIds;
  TStringList EntityNames;
  THashedStringList InteractionTypeIds;
  TStringList InteractionTypeNames;
  THashedStringList DatabaseIds;
  TStringList DatabaseNames;
  TStringList DatabaseLinks;  ///< link template of each database
  TStringList InteractionDatabases;
  std::int32_t InteractionEntityId = 6;  ///< entity type of interaction vertices
  std::string PubMedLink;                ///< link template of the PubMed database
};

/// Style bits of TLabelFont::Style.
enum : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

/// The label font of the drawing, as the settings describe it.
struct TLabelFont {
  std::string Name = "default";
  std::int32_t Size = 10;
  TColor Color = 0xFFFFFF;
  std::uint8_t Style = 0;
};

/// The values the settings file loads and saves, with their start values.
struct TSettingsValues {
  TGLColor4 BackgroundColor{0, 0, 0, 1};
  TGLColor4 SelectionColor{0, 0, 1, 0.3f};
  TGLColor4 FontColor{1, 1, 1, 1};
  TGLColor3 EdgeSelectionColor{1, 0, 0};
  std::uint16_t EdgeSelectionStyle = 0xFFFF;
  double EdgeSelectionWidth = 2.0;
  std::string BrowserCommand;
  std::string MailCommand;
  std::string LangDir = "language";
  std::string Lang;  ///< empty: the system's language
  std::string FallbackLang;
  std::string ImagePath = "Pic";
  bool GPUAcceleration = false;  ///< drawing and layouts always run on the CPU
  bool GPUAvailable = false;
  std::uint16_t CPUCount = 1;  ///< layout worker threads
  std::int32_t CurrentLayoutIndex = 0;
  bool LoadLinksEnabled = true;
  bool LoadSentencesEnabled = true;
  bool UseWebservice = false;
  std::string WebServiceFormat = "binary:";
  bool UseProxy = false;
  std::string ProxyServer;
  std::string ProxyPort;
  std::string ProxyUsername;
  std::string ProxyPassword;
  std::string WebServiceProtocol = "HTTP:";
  std::string WebServiceAddress = "http://localhost:8000/services/ZELService";
  std::string WebServiceUsername;
  std::string WebServicePassword;
  bool StandAlong = true;  ///< until the settings file is read
};

/// What the windows and the work they start share in one session of the program. The
/// session installs one; each test installs a fresh one.
struct TSessionState {
  TWorkSpace* CurrentWorkSpace = nullptr;  ///< of the selected tab, or null
  TSettingsValues Settings;
  TDictionaries Dictionaries;
  TLabelFont GLFont;
  /// Advance widths of the label font for the codes 32 to 126, element 0 for code 32.
  TFontWidth FontWidths{};
  /// Icon texture pixels per object type, and of interactions.
  std::vector<TByteArray> TypeIconPixels;
  TByteArray InteractionIconPixels;
  /// The web service's session id; "ERROR" after a refused login.
  std::string SessionId;
  /// Usable size of the drawing area in pixels: the drawing control's client size minus 30,
  /// at least 1.
  std::int32_t ViewWidth = 640, ViewHeight = 480;
  /// The choices of the last save options dialog; false until it first closes.
  TSaveOptions SaveOptions;
  /// Vertex labels are drawn; the View menu's "Show names" toggles it.
  bool ShowNames = true;
  /// Edge widths grow with the edge weight (3 x weight + 1); "Show connection score" toggles it.
  bool ShowScore = true;
  /// The label font's size in points, and its text height plus 1 in pixels; 0 until the
  /// drawing's font is made.
  std::int32_t GLFontSize = 0, FontLineHeight = 0;
  // Set by the wait panel's Cancel, polled by long work on other threads.
  std::atomic<bool> LayoutCancelled{false};
  std::atomic<bool> GraphLoadCancelled{false};
  std::atomic<bool> NetworkQueryCancelled{false};
  std::atomic<bool> SearchCancelled{false};
};

/// Makes a fresh state the current one for its own life; the one before is current again
/// after it. UI thread only.
class TSessionStateScope {
 public:
  TSessionStateScope();
  ~TSessionStateScope();
  TSessionStateScope(const TSessionStateScope&) = delete;
  TSessionStateScope& operator=(const TSessionStateScope&) = delete;

  TSessionState& State() { return state_; }

 private:
  TSessionState state_;
  TSessionState* previous_;
};

/// The current session's state; one must be installed.
TSessionState& SessionState();

// The shared values by the names the windows and the work know them by, in the current state.
TWorkSpace* CurrentWorkSpace();
void SetCurrentWorkSpace(TWorkSpace* ws);
TSettingsValues& Settings();
TDictionaries& Dictionaries();
TLabelFont& GLFont();
TFontWidth& FontWidths();
std::vector<TByteArray>& TypeIconPixels();
TByteArray& InteractionIconPixels();
std::string& SessionId();
std::int32_t& ViewWidth();
std::int32_t& ViewHeight();
TSaveOptions& SaveOptions();
bool& ShowNames();
bool& ShowScore();
std::int32_t& GLFontSize();
std::int32_t& FontLineHeight();
std::atomic<bool>& LayoutCancelled();
std::atomic<bool>& GraphLoadCancelled();
std::atomic<bool>& NetworkQueryCancelled();
std::atomic<bool>& SearchCancelled();

/// The current session's cancel flags, for a step to capture. UI thread.
TCancelFlags CancelFlags();
/// The layout the settings choose now, with the session's layout cancel flag, for a step to
/// capture. UI thread.
TLayoutChoice LayoutChoice();

/// Width in pixels of a label in the label font; characters outside 32 to 126 have no glyph
/// and add nothing.
std::int32_t GLTextWidth(std::string_view text);

}  // namespace kavrino
