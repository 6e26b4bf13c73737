#include "app/translation.h"

namespace kavrino {

// The translation comes with its own work; until then the built-in English stays.
void LoadLanguage(const std::string&, const std::string&) {}
void ApplyLanguage(const std::string&, const std::string&) {}

}  // namespace kavrino
