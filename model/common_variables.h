#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/hashed_string_list.h"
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

/// The workspace of the selected tab, or null.
extern TWorkSpace* CurrentWorkSpace;
extern TSettingsValues Settings;
extern TLabelFont GLFont;
/// Advance widths of the label font for the codes 32 to 126, element 0 for code 32.
extern TFontWidth FontWidths;
/// Icon texture pixels per object type, and of interactions.
extern std::vector<TByteArray> TypeIconPixels;
extern TByteArray InteractionIconPixels;
/// The web service's session id; "ERROR" after a refused login.
extern std::string SessionId;

// Set by the wait panel's Cancel, polled by long work on other threads.
extern std::atomic<bool> LayoutCancelled;
extern std::atomic<bool> GraphLoadCancelled;
extern std::atomic<bool> NetworkQueryCancelled;
extern std::atomic<bool> SearchCancelled;

/// The dictionaries; valid between InitCommonVariables and FinalizeCommonVariables.
TDictionaries& Dictionaries();

/// Creates the empty dictionaries and the label font. Runs after every other start-up
/// initialisation.
void InitCommonVariables();
/// Frees the dictionaries, the icon pixels and the session; runs first at shutdown.
void FinalizeCommonVariables();

/// Width in pixels of a label in the label font; characters outside 32 to 126 have no glyph
/// and add nothing.
std::int32_t GLTextWidth(std::string_view text);

}  // namespace kavrino
