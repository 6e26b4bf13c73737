#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kb/db_connection.h"
#include "model/common_variables.h"

namespace kavrino {

/// Every value the options dialog edits, as its controls show them.
struct TOptionsValues {
  // "Database connection"
  TDbParams Db;
  bool UseWebservice = false;
  std::string WSAddress, WSUsername, WSPassword;
  bool UseProxy = false;
  std::string ProxyHost, ProxyPort, ProxyUsername, ProxyPassword;
  bool StandAlong = false;
  // "Colors": swatches without alpha, and the label font with its colour.
  TColor SelectionColor = 0, EdgeSelectionColor = 0, BackgroundColor = 0;
  TLabelFont Font;
  // "Common"
  int LanguageIndex = 0;  ///< "Auto", "English (en)", "Russian (ru)"; -1: none chosen
  int CPUCount = 1;
  std::string ImagePath, LangPath;  ///< relative when inside the program folder
  std::string BrowserCommand, MailCommand;
  bool GPUAcceleration = false;
  bool GPUEnabled = false;
  // "Load properties"
  bool LoadSentences = true;
  bool LoadLinks = true;
};

/// The values for showing, from the settings, the label font and the connection parameters;
/// folder is the program's folder (ending with '/').
TOptionsValues OptionsFromSettings(const TSettingsValues& settings, const TLabelFont& font,
                                   const TDbParams& db, const std::string& folder);

/// What Save stores: the values into the settings, the font and the connection parameters.
/// Paths not starting with '/' are taken inside folder; language entry -1 keeps Lang; the
/// alpha of the colours stays. Values the dialog does not edit are left as they are.
void StoreOptions(const TOptionsValues& values, const std::string& folder,
                  TSettingsValues& settings, TLabelFont& font, TDbParams& db);

/// The language entry shown for a language code: 0 for empty or unknown codes.
int LanguageIndexOf(const std::string& lang);

/// Reads the names of the databases of the server params name, in the server's order,
/// without "information_schema", over a connection of its own that is closed before it
/// returns. Throws TDbError when the server cannot be reached or refuses the login.
std::vector<std::string> ReadDatabaseNames(const TDbParams& params);

/// The dialog's logic beside its values: the port check shared by both port edits and the
/// database list, which is read again only for a changed login.
class TOptionsModel {
 public:
  using TNamesReader = std::function<std::vector<std::string>(const TDbParams&)>;
  explicit TOptionsModel(TNamesReader reader = ReadDatabaseNames) : reader_(std::move(reader)) {}

  TOptionsValues Values;

  /// Takes the values to show; the database port becomes the last valid port.
  void Load(TOptionsValues values);
  /// Checks a port text that the user leaves, in either port edit: empty or a port (0 to
  /// 65535) is accepted and true returned (a port becomes the last valid port); otherwise
  /// text is replaced by the last valid port and false returned.
  bool CheckPort(std::string& text);
  const std::string& LastValidPort() const { return lastValidPort_; }

  /// Whether the list must be read before it is shown: never read yet, or the host, port,
  /// user or password changed since it was read.
  bool ListMustReload() const;
  /// The database list for the edited server: read when ListMustReload, else the last one.
  /// Failing, it is empty and ListError is set.
  const std::vector<std::string>& DatabaseNames();
  bool ListError() const { return listError_; }

 private:
  TNamesReader reader_;
  std::string lastValidPort_;
  std::optional<TDbParams> listedFor_;
  std::vector<std::string> names_;
  bool listError_ = false;
};

}  // namespace kavrino
