/*
 * Puts the texts of translation files in place of the built-in ones and brings the open windows up
 * to date. LanguageCodes settles the codes, TranslationFiles turns them into an ordered list of
 * files, and Translate stores their entries as resource texts, a later file overriding an earlier
 * one. ApplyWindowTexts then goes through the windows with the table given to SetWindowTextTable,
 * which has to be set beforehand for their texts to be written.
 */
#include "session/translation.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

#include "files/po_file.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/string_list.h"
#include "session/window_texts.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/form.h"

namespace kavrino {

namespace {

// The code becomes part of a file name, where a slash would lead into another folder. An empty
// code passes; callers test for that themselves.
bool Usable(const std::string& code) {
  return code.find('/') == std::string::npos;
}

// An entry translates the resource string whose key is its msgctxt or one of its "#:"
// references: the unit's name and the string's name in lower case, joined by a dot
// ("ulocale.rsabout"), as the class library's translation files name their texts. Our files
// carry both, so that gettext's tools accept texts with equal originals.
void Translate(const std::vector<TPoEntry>& entries, bool widgetLayer) {
  for (const TPoEntry& entry : entries) {
    // An entry not yet translated leaves the text set before it, such as that of the fall-back
    // language.
    if (entry.Text.empty()) continue;
    std::vector<std::string> keys = entry.References;
    const auto isContext = [&](const std::string& key) {
      return SameTextIgnoringCase(key, entry.Context);
    };
    // The context is added only when no reference names it already, so a key present in both is
    // not handled twice.
    if (!entry.Context.empty() && std::none_of(keys.begin(), keys.end(), isContext))
      keys.push_back(entry.Context);
    for (const std::string& key : keys) {
      const std::optional<TResourceString> id = FindResourceString(key);
      if (id && (ResourceGroupOf(*id) == TResourceGroup::LCLStrConsts) == widgetLayer)
        SetResourceText(*id, entry.Text);
    }
  }
}

}  // namespace

TLanguageCodes LanguageCodes(const std::string& lang, const std::string& fallback,
                             const TEnvironment& environment) {
  // A configured language wins and keeps its fall-back. Otherwise the first usable variable
  // replaces both codes: "de_DE.UTF-8" gives that whole value as the language and "de" as the
  // fall-back. When none is usable, the configured fall-back stays alone.
  TLanguageCodes codes{Usable(lang) ? lang : "", Usable(fallback) ? fallback : ""};
  if (!codes.Lang.empty()) return codes;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    if (value && *value && Usable(value)) return {value, std::string(value).substr(0, 2)};
  }
  return codes;
}

std::vector<TTranslationFile> TranslationFiles(const std::string& folder,
                                               const TLanguageCodes& codes) {
  // The fall-back comes before the language in each layer, so the language wins where both
  // translate a text. For "de_AT" and "de" the order is kavrino.de.po, kavrino.de_AT.po,
  // lclstrconsts.de.po, lclstrconsts.de_AT.po.
  std::vector<TTranslationFile> files;
  for (const bool widgetLayer : {false, true})
    for (const std::string& code : {codes.Fallback, codes.Lang})
      if (!code.empty())
        files.push_back({folder + "/" + (widgetLayer ? "lclstrconsts." : "kavrino.") + code + ".po",
                         widgetLayer});
  return files;
}

void LoadLanguage(const std::string& lang, const std::string& fallback) {
  const TLanguageCodes codes =
      LanguageCodes(lang, fallback, [](const char* name) { return std::getenv(name); });
  std::string current;
  try {
    for (const TTranslationFile& file : TranslationFiles(Settings().LangDir, codes)) {
      // With an error code, exists does not throw on a file system error; a file that cannot be
      // looked up is skipped like a missing one.
      std::error_code error;
      if (!std::filesystem::exists(file.Path, error)) continue;
      // Remembered for the log: an exception ends the loop, so the files after this one are not
      // read, while texts already set stay.
      current = file.Path;
      Translate(ReadPoFile(file.Path), file.WidgetLayer);
    }
  } catch (const std::exception& e) {
    LogLine("ERROR: language file incorrect");
    LogLine(current + ": " + e.what());
  }
  ui::Application().Backend().UseLanguage(codes.Lang, codes.Fallback);
}

void ApplyLanguage(const std::string& lang, const std::string& fallback) {
  LoadLanguage(lang, fallback);
  ApplyWindowTexts();
}

namespace {

const std::vector<TWindowTexts>* windowTextTable = nullptr;

}  // namespace

void SetWindowTextTable(const std::vector<TWindowTexts>& table) {
  // Only the address is kept, so the table must live as long as windows may be given their texts.
  windowTextTable = &table;
}

void ApplyWindowTexts() {
  // The windows: those the application owns, and the main window wherever it belongs.
  std::vector<ui::TComponent*> windows;
  for (int i = 0; i < ui::Application().ComponentCount(); ++i)
    windows.push_back(ui::Application().Components(i));
  ui::TComponent* main = ui::Application().MainForm();
  if (main && std::find(windows.begin(), windows.end(), main) == windows.end())
    windows.push_back(main);
  for (ui::TComponent* window : windows) {
    if (windowTextTable)
      for (const TWindowTexts& texts : *windowTextTable)
        if (texts.Is(*window)) WriteWindowTexts(*window, texts);
    // Comes after the texts are written, and reaches forms that no table row matches as well.
    if (auto* form = dynamic_cast<ui::TForm*>(window)) form->TextsChanged();
  }
}

}  // namespace kavrino
