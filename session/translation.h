#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session/window_texts.h"

namespace kavrino {

/// The language whose translations win and the one read before it.
struct TLanguageCodes {
  std::string Lang, Fallback;
};

/// Reads an environment variable; nullptr when it is not set.
using TEnvironment = std::function<const char*(const char* name)>;

/// The codes a translation uses. A given lang stays with the given fallback; an empty lang is
/// taken whole from the first non-empty of LC_ALL, LC_MESSAGES and LANG, and the fallback is
/// its first two characters. A code holding "/" is never used (it could leave the folder of
/// the translation files): such a variable counts as unset, such a setting as empty.
TLanguageCodes LanguageCodes(const std::string& lang, const std::string& fallback,
                             const TEnvironment& environment);

/// A translation file and whose texts it translates.
struct TTranslationFile {
  std::string Path;
  bool WidgetLayer;  ///< the widget layer's own texts, not the program's
  bool operator==(const TTranslationFile&) const = default;
};

/// The translation files of a folder, in the order they are read: the program's texts
/// ("kavrino.<code>.po") of the fallback, then of the language, then the widget layer's
/// ("lclstrconsts.<code>.po") likewise; empty codes are left out.
std::vector<TTranslationFile> TranslationFiles(const std::string& folder,
                                               const TLanguageCodes& codes);

/// Replaces the resource strings and the widget layer's own texts with the translations of
/// the fallback language and then of the language (lang empty: taken from the environment),
/// from the files in Settings.LangDir. Missing files are skipped; a file that cannot be read
/// or parsed is logged as "ERROR: language file incorrect" with the reason and ends the
/// translation, every text translated before it staying. The widget set's own texts follow.
void LoadLanguage(const std::string& lang, const std::string& fallback);
/// LoadLanguage, then ApplyWindowTexts.
void ApplyLanguage(const std::string& lang, const std::string& fallback);
/// Writes the current texts into every window that exists and the table lists. At start the
/// texts are loaded already, before the first window is made.
void ApplyWindowTexts();
/// The table ApplyWindowTexts writes: the program's own, which lists windows of the floors
/// above and which the main window sets.
void SetWindowTextTable(const std::vector<TWindowTexts>& table);

}  // namespace kavrino
