#pragma once

#include <string>

namespace kavrino {

/// Replaces the resource strings and the widget layer's own texts with the translations of
/// the fallback language and then of the language (lang empty: taken from the environment).
void LoadLanguage(const std::string& lang, const std::string& fallback);
/// LoadLanguage, then writes the current texts into every window that exists.
void ApplyLanguage(const std::string& lang, const std::string& fallback);

}  // namespace kavrino
