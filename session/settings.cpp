/*
 * Moves the settings between the ini file in the program folder and the process-wide Settings,
 * GLFont and ForceParams, together with the caller's connection parameters. ReadSettings assigns
 * the values one by one as it reads them, while SaveSettings builds a new ini from the same
 * places. The two name their sections and keys separately, so a key added or renamed in one must
 * be changed in the other too. Only the layout numbers share a table for both directions.
 */
#include "session/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

#include "files/number_text.h"
#include "kb/db_connection.h"
#include "model/colors.h"
#include "model/common_variables.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "session/ini_file.h"
#include "view/force_params.h"

namespace kavrino {

namespace {

// One layout parameter: its key and its text default, which is also its fall-back.
struct TLayoutKey {
  const char* Key;
  // A pointer to the member, so that one loop can read or write whichever field the row names.
  double TForceParams::*Value;
  const char* Default;
};
// The order matters: F_l must stand before F_k, because the fall-back of F_k is worked out from
// the F_l already stored.
constexpr TLayoutKey kLayoutKeys[] = {
    {"Fq_K", &TForceParams::Fq_K, "4"},    {"Fi_L", &TForceParams::Fi_L, "1"},
    {"Fp_P", &TForceParams::Fp_P, "-1"},   {"F_l", &TForceParams::F_l, "10"},
    {"F_k", &TForceParams::F_k, "0.0125"}, {"F_m", &TForceParams::F_m, "3"},
    {"F_p", &TForceParams::F_p, "1"},      {"Fr_R0", &TForceParams::Fr_R0, "1000"},
    {"Fr_L", &TForceParams::Fr_L, "-10"},
};

// Numbers may carry a leading '+', as users type them; a sign after it is no number.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", but "+-5" is left whole: without its plus it would read as -5. A lone "+" is
  // left as it is too.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
T ReadInteger(const TIniFile& ini, const char* section, const char* key, T fallback) {
  // The result of ParseInteger decides, not what it leaves in value: when it answers false the
  // fall-back is returned afresh. A missing key arrives as empty text.
  T value = fallback;
  return ParseInteger(WithoutPlus(ini.ReadString(section, key, "")), value) ? value : fallback;
}

// The port as plain digits, which the web-service connection reads; "3128" when no integer.
std::string ReadProxyPort(const TIniFile& ini) {
  const std::string text = ini.ReadString("Webservice", "ProxyPort", "3128");
  int port = 0;
  // Writing the number out again normalises the text: "+8080" becomes "8080".
  return ParseInteger(WithoutPlus(text), port) ? std::to_string(port) : "3128";
}

// Six hexadecimal digits replace red, green and blue; anything else keeps the colour.
template <class TGLColor>
void ReadColor(const TIniFile& ini, const char* section, const char* key, TGLColor& out) {
  TGLColor3 color;
  // Parsed into a colour of its own first, so that text which does not read leaves out untouched.
  // Only three channels are then copied; an alpha in out keeps its value.
  if (!HexToGLColor(ini.ReadString(section, key, ""), color)) return;
  out.R = color.R, out.G = color.G, out.B = color.B;
}

void ReadLayoutParams(const TIniFile& ini) {
  for (const TLayoutKey& k : kLayoutKeys) {
    // Not-a-number marks a value that has not been read, so the finite check below can catch it. A
    // missing key yields its default text, so the computed stiffness is for text that is there but
    // does not parse. A rest length of 12 then gives 1 / (12 - 2) = 0.1.
    double value = std::numeric_limits<double>::quiet_NaN();
    // Without a readable stiffness, the one that suits the rest length just read.
    if (!ParseDouble(WithoutPlus(ini.ReadString("Layout", k.Key, k.Default)), value) &&
        k.Value == &TForceParams::F_k)
      value = 1.0 / (ForceParams.F_l - 2);
    // Also catches an infinity, such as the stiffness computed from a rest length of exactly 2;
    // F_k then becomes 0.0125.
    if (!std::isfinite(value)) ParseDouble(k.Default, value);
    ForceParams.*k.Value = value;
  }
}

// Throws through to LoadSettings. Each setting is stored at once, with no copy to roll back, so
// the order of the lines decides what a failure leaves changed.
void ReadSettings(const TIniFile& ini, const std::string& folder, TDbParams& db) {
  TSettingsValues& s = Settings();
  s.UseWebservice = ini.ReadBool("Webservice", "UseWebservice", false);
  s.WebServiceAddress = ini.ReadString("Webservice", "Address", "");
  s.WebServiceUsername = ini.ReadString("Webservice", "Username", "");
  s.WebServicePassword = ini.ReadString("Webservice", "Password", "");
  s.UseProxy = ini.ReadBool("Webservice", "UseProxy", false);
  s.ProxyServer = ini.ReadString("Webservice", "ProxyServer", "");
  s.ProxyPort = ReadProxyPort(ini);
  s.ProxyUsername = ini.ReadString("Webservice", "ProxyUsername", "");
  s.ProxyPassword = ini.ReadString("Webservice", "ProxyPassword", "");

  db.Host = ini.ReadString("Database", "Host", "");
  db.Port = ini.ReadString("Database", "Port", "3306");
  db.Username = ini.ReadString("Database", "Username", "");
  db.Password = ini.ReadString("Database", "Password", "");
  db.Database = ini.ReadString("Database", "Database", "");
  s.StandAlong = ini.ReadBool("Database", "StandAlong", false);

  ReadColor(ini, "Graphic", "SelectionColor", s.SelectionColor);
  ReadColor(ini, "Graphic", "BackgroundColor", s.BackgroundColor);
  ReadColor(ini, "Graphic", "EdgeSelectionColor", s.EdgeSelectionColor);
  // A relative path is completed here, so the rest of the program sees the full one: the default
  // becomes folder + "Pic". SaveSettings shortens it again.
  s.ImagePath = PathInFolder(ini.ReadString("Graphic", "ImagePath", "Pic"), folder);

  GLFont().Name = ini.ReadString("Font", "Name", "default");
  GLFont().Size = ReadInteger<std::int32_t>(ini, "Font", "Size", 10);
  ReadColor(ini, "Font", "Color", s.FontColor);
  // Must follow the reading of the font colour, from which it is converted. When that key is
  // missing or unreadable, the colour already in FontColor is used.
  GLFont().Color = GLColor4ToColor(s.FontColor);
  // Styles already set stay; "Underline" has always meant the strike-out style.
  if (ini.ReadBool("Font", "Bold", false)) GLFont().Style |= fsBold;
  if (ini.ReadBool("Font", "Italic", false)) GLFont().Style |= fsItalic;
  if (ini.ReadBool("Font", "Underline", false)) GLFont().Style |= fsStrikeOut;

  s.BrowserCommand = ini.ReadString("Browser", "Command", "");
  s.MailCommand = ini.ReadString("Mail", "Command", "");
  s.LangDir = PathInFolder(ini.ReadString("Language", "Lang_dir", "language"), folder);
  s.Lang = ini.ReadString("Language", "Lang", "");
  s.FallbackLang = ini.ReadString("Language", "FallbackLang", "");

  s.GPUAcceleration = ParseBoolean(ini.ReadString("GPU", "Acceleration", "false"));
  // No GPU code path exists: the option is read for the options dialog and then cleared.
  s.GPUAcceleration = false;
  s.GPUAvailable = false;
  // No worker would lay anything out.
  s.CPUCount = std::max<std::uint16_t>(ReadInteger<std::uint16_t>(ini, "CPU", "CPU count", 1), 1);
  s.LoadSentencesEnabled = ini.ReadBool("Load", "LoadSentences", true);
  s.LoadLinksEnabled = true;
  ReadLayoutParams(ini);
}

// Without a precision, to_chars writes the shortest text that reads back as exactly the same
// double: 0.0125 becomes "1.25e-02". The longest such text has 24 characters, so the buffer of 32
// is enough. It does not depend on the locale.
std::string Scientific(double value) {
  char text[32];
  return std::string(
      text, std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr);
}

}  // namespace

// Absolute paths stay; others lie inside the program folder. One trailing '/' is dropped.
std::string PathInFolder(std::string path, const std::string& folder) {
  // With the folder "/opt/k/", both "Pic" and "Pic/" give "/opt/k/Pic", and an empty path gives
  // the folder itself.
  if (!path.empty() && path.back() == '/') path.pop_back();
  return !path.empty() && path.front() == '/' ? path : folder + path;
}

std::string PathForFile(const std::string& path, const std::string& folder) {
  // The way back from PathInFolder: with the folder "/opt/k/", "/opt/k/Pic" becomes "Pic". The
  // slash at the end of folder is needed: without it "/opt/kx" would count as lying inside
  // "/opt/k". Paths elsewhere stay absolute, and PathInFolder takes them back unchanged.
  return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

std::string SettingsFileName(const std::string& folder) {
  return folder + "Kavrino.cfg";
}

// A failure is only logged, so the caller is not told of it and goes on with whatever the settings
// and db then hold.
void LoadSettings(const std::string& folder, TDbParams& db) {
  try {
    ReadSettings(TIniFile::Load(SettingsFileName(folder)), folder, db);
  } catch (const std::exception& e) {
    Log("Cannot read configuration");
    Log("EXCEPTION: ", ExceptionClassName(e));
    Log("ERROR: ", e.what());
  }
}

void SaveSettings(const std::string& folder, const TDbParams& db) {
  const TSettingsValues& s = Settings();
  TIniFile ini;
  ini.WriteString("Database", "Host", db.Host);
  ini.WriteString("Database", "Port", db.Port);
  ini.WriteString("Database", "Username", db.Username);
  ini.WriteString("Database", "Password", db.Password);
  ini.WriteString("Database", "Database", db.Database);
  ini.WriteBool("Database", "StandAlong", s.StandAlong);
  ini.WriteBool("Webservice", "UseWebservice", s.UseWebservice);
  ini.WriteString("Webservice", "Address", s.WebServiceAddress);
  ini.WriteString("Webservice", "Username", s.WebServiceUsername);
  ini.WriteString("Webservice", "Password", s.WebServicePassword);
  ini.WriteBool("Webservice", "UseProxy", s.UseProxy);
  ini.WriteString("Webservice", "ProxyServer", s.ProxyServer);
  ini.WriteString("Webservice", "ProxyPort", s.ProxyPort);
  ini.WriteString("Webservice", "ProxyUsername", s.ProxyUsername);
  ini.WriteString("Webservice", "ProxyPassword", s.ProxyPassword);
  ini.WriteString("Graphic", "SelectionColor", GLColor4ToHex(s.SelectionColor));
  ini.WriteString("Graphic", "BackgroundColor", GLColor4ToHex(s.BackgroundColor));
  ini.WriteString("Graphic", "EdgeSelectionColor", GLColor3ToHex(s.EdgeSelectionColor));
  ini.WriteString("Graphic", "ImagePath", PathForFile(s.ImagePath, folder));
  ini.WriteString("Font", "Name", GLFont().Name);
  ini.WriteString("Font", "Size", std::to_string(GLFont().Size));
  ini.WriteString("Font", "Color", GLColor4ToHex(s.FontColor));
  ini.WriteBool("Font", "Bold", GLFont().Style & fsBold);
  ini.WriteBool("Font", "Italic", GLFont().Style & fsItalic);
  // The strike-out style is stored under this key because ReadSettings turns the key back into
  // that style.
  ini.WriteBool("Font", "Underline", GLFont().Style & fsStrikeOut);
  ini.WriteString("Browser", "Command", s.BrowserCommand);
  ini.WriteString("Mail", "Command", s.MailCommand);
  ini.WriteString("Language", "Lang_dir", PathForFile(s.LangDir, folder));
  ini.WriteString("Language", "Lang", s.Lang);
  ini.WriteString("Language", "FallbackLang", s.FallbackLang);
  ini.WriteString("GPU", "Acceleration", s.GPUAcceleration ? "True" : "False");
  ini.WriteString("CPU", "CPU count", std::to_string(s.CPUCount));
  ini.WriteBool("Load", "LoadSentences", s.LoadSentencesEnabled);
  ini.WriteBool("Load", "LoadLinks", s.LoadLinksEnabled);
  for (const TLayoutKey& k : kLayoutKeys)
    ini.WriteString("Layout", k.Key, Scientific(ForceParams.*k.Value));
  // Nothing is caught here, unlike in LoadSettings, so the caller must deal with a failed save.
  ini.SaveToFile(SettingsFileName(folder));
}

}  // namespace kavrino
