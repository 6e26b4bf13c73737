/*
 * Converts between the live settings and the values the options dialog shows, and keeps the
 * dialog's port check and database list. Loading and storing mirror each other: paths are
 * shortened for display and completed for storage, and colours lose their alpha on the way out
 * while the stored alpha survives the way back. The model remembers the login its list was read
 * for, so the server is asked again only after that login changes.
 */
#include "dialogs/options/options_model.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>

#include "kb/port.h"
#include "model/colors.h"
#include "session/settings.h"

namespace kavrino {

namespace {

// Indexed by the entry of the language box; the empty code stands for automatic choice.
constexpr const char* kLanguageCodes[] = {"", "en", "ru"};

// Red, green and blue from the swatch; the colour's alpha stays.
template <class TGLColor>
void StoreColor(TColor color, TGLColor& out) {
  // Assigned by component because the target type may have an alpha member that must keep its
  // value.
  const TGLColor3 rgb = ColorToGL(color);
  out.R = rgb.R, out.G = rgb.G, out.B = rgb.B;
}

// Leaves the database name out, as choosing another database does not change the server's list.
bool SameLogin(const TDbParams& a, const TDbParams& b) {
  return a.Host == b.Host && a.Port == b.Port && a.Username == b.Username &&
         a.Password == b.Password;
}

}  // namespace

// Ignores case, so "RU" gives 2, while "de" gives 0. The search starts at 1 because entry 0 is
// also the fallback. The unsigned char parameter matters: std::tolower is undefined for negative
// values.
int LanguageIndexOf(const std::string& lang) {
  std::string lower = lang;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (int i = 1; i < 3; ++i)
    if (lower == kLanguageCodes[i]) return i;
  return 0;
}

TOptionsValues OptionsFromSettings(const TSettingsValues& settings, const TLabelFont& font,
                                   const TDbParams& db, const std::string& folder) {
  TOptionsValues v;
  v.Db = db;
  v.UseWebservice = settings.UseWebservice;
  v.WSAddress = settings.WebServiceAddress;
  v.WSUsername = settings.WebServiceUsername;
  v.WSPassword = settings.WebServicePassword;
  v.UseProxy = settings.UseProxy;
  v.ProxyHost = settings.ProxyServer;
  v.ProxyPort = settings.ProxyPort;
  v.ProxyUsername = settings.ProxyUsername;
  v.ProxyPassword = settings.ProxyPassword;
  v.StandAlong = settings.StandAlong;
  v.SelectionColor = GLColor4ToColor(settings.SelectionColor);
  v.EdgeSelectionColor = GLColor3ToColor(settings.EdgeSelectionColor);
  v.BackgroundColor = GLColor4ToColor(settings.BackgroundColor);
  v.Font = font;
  v.LanguageIndex = LanguageIndexOf(settings.Lang);
  v.CPUCount = settings.CPUCount;
  v.ImagePath = PathForFile(settings.ImagePath, folder);
  v.LangPath = PathForFile(settings.LangDir, folder);
  v.BrowserCommand = settings.BrowserCommand;
  v.MailCommand = settings.MailCommand;
  v.GPUAcceleration = settings.GPUAcceleration;
  // Only controls whether the box can be used; StoreOptions does not write it back.
  v.GPUEnabled = settings.GPUAvailable;
  v.LoadSentences = settings.LoadSentencesEnabled;
  v.LoadLinks = settings.LoadLinksEnabled;
  return v;
}

void StoreOptions(const TOptionsValues& v, const std::string& folder, TSettingsValues& settings,
                  TLabelFont& font, TDbParams& db) {
  StoreColor(v.SelectionColor, settings.SelectionColor);
  StoreColor(v.EdgeSelectionColor, settings.EdgeSelectionColor);
  StoreColor(v.BackgroundColor, settings.BackgroundColor);
  // The text colour is kept twice, in the settings and in the label font, and both are updated
  // here.
  StoreColor(v.Font.Color, settings.FontColor);
  font = v.Font;
  settings.ImagePath = PathInFolder(v.ImagePath, folder);
  settings.LangDir = PathInFolder(v.LangPath, folder);
  // An index outside the table, such as -1 for no choice, keeps the current language.
  if (v.LanguageIndex >= 0 && v.LanguageIndex < 3) settings.Lang = kLanguageCodes[v.LanguageIndex];
  // Clamped before narrowing: 0 becomes 1 and 250 becomes 100, whereas a bare cast would turn
  // 65536 into 0.
  settings.CPUCount = std::uint16_t(std::clamp(v.CPUCount, 1, 100));
  settings.GPUAcceleration = v.GPUAcceleration;
  settings.LoadSentencesEnabled = v.LoadSentences;
  settings.LoadLinksEnabled = v.LoadLinks;
  settings.UseWebservice = v.UseWebservice;
  settings.WebServiceAddress = v.WSAddress;
  settings.WebServiceUsername = v.WSUsername;
  settings.WebServicePassword = v.WSPassword;
  settings.UseProxy = v.UseProxy;
  settings.ProxyServer = v.ProxyHost;
  settings.ProxyPort = v.ProxyPort;
  settings.ProxyUsername = v.ProxyUsername;
  settings.ProxyPassword = v.ProxyPassword;
  settings.StandAlong = v.StandAlong;
  settings.BrowserCommand = v.BrowserCommand;
  settings.MailCommand = v.MailCommand;
  // Copied by field rather than as a whole, so that other members of the live parameters, such as
  // the timeouts, are kept.
  db.Host = v.Db.Host;
  db.Port = v.Db.Port;
  db.Username = v.Db.Username;
  db.Password = v.Db.Password;
  db.Database = v.Db.Database;
}

std::vector<std::string> ReadDatabaseNames(const TDbParams& params) {
  TDbParams login = params;
  // This schema exists on every MySQL server, so the login works even when the entered database
  // name is wrong or empty.
  login.Database = "information_schema";
  // The user waits for the list: a server that accepts but does not answer is given up soon.
  login.ReadTimeout = login.WriteTimeout = std::chrono::seconds(10);
  TDbConnection connection;
  connection.Connect(login);
  TDbResult rows = connection.Query("show databases;");
  std::vector<std::string> names;
  while (rows.Next())
    if (rows.Text(0) != "information_schema") names.emplace_back(rows.Text(0));
  return names;
}

void TOptionsModel::Load(TOptionsValues values) {
  Values = std::move(values);
  lastValidPort_ = Values.Db.Port;
}

// Empty text is accepted but not remembered, so a later bad entry still falls back to the last
// real port.
bool TOptionsModel::CheckPort(std::string& text) {
  if (text.empty()) return true;
  if (ParsePort(text)) {
    lastValidPort_ = text;
    return true;
  }
  text = lastValidPort_;
  return false;
}

bool TOptionsModel::ListMustReload() const {
  return !listedFor_ || !SameLogin(*listedFor_, Values.Db);
}

const std::vector<std::string>& TOptionsModel::DatabaseNames() {
  if (!ListMustReload()) return names_;
  // Recorded before reading, so a failed attempt counts as well: the same login is not tried again
  // until one of its fields changes.
  listedFor_ = Values.Db;
  // Cleared first, so that a failure does not leave the names of another server in the list.
  names_.clear();
  listError_ = false;
  try {
    names_ = reader_(Values.Db);
  } catch (const std::exception&) {
    listError_ = true;
  }
  return names_;
}

}  // namespace kavrino
