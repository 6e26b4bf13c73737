#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kavrino {

/// The unit a resource string belongs to; its name in lower case, a dot and the string's
/// name form the string's key in translation files ("ulocale.rsabout"). LCLStrConsts holds the
/// widget layer's own texts (standard buttons and dialog titles), translated from a file of
/// their own.
enum class TResourceGroup : std::uint8_t { ULocale, UTexts, LCLStrConsts };

/// Every text the windows show (captions, hints, tab names, step captions, messages), by
/// identifier. English is the built-in text; a translation replaces the current texts.
///
/// Threads: texts are replaced (SetResourceText, ResetResourceTexts) only on the UI thread
/// while no worker runs; readers may be on any thread.
enum TResourceString : std::uint16_t {
#define KAVRINO_RESOURCE_STRING(group, name, english) name,
#include "model/resource_strings.inc"
#undef KAVRINO_RESOURCE_STRING
};

inline constexpr std::size_t kResourceStringCount = 0
#define KAVRINO_RESOURCE_STRING(group, name, english) +1
#include "model/resource_strings.inc"
#undef KAVRINO_RESOURCE_STRING
    ;

/// The current text; read it when the text is shown, so that a translation loaded
/// before shows.
std::string ResourceText(TResourceString id);
/// The current text with each "%s" replaced by the next argument, in order, and "%%" by "%".
/// A "%s" without an argument stays as it is; other "%" sequences are copied.
std::string FormatResource(TResourceString id, std::initializer_list<std::string_view> args);
/// Replaces the current text, as a translation does.
void SetResourceText(TResourceString id, std::string_view text);
/// Every text back to English.
void ResetResourceTexts();

/// The identifier, for example "rsabout".
std::string_view ResourceName(TResourceString id);
TResourceGroup ResourceGroupOf(TResourceString id);
/// The built-in English text.
std::string_view EnglishText(TResourceString id);
/// The key in translation files, for example "ulocale.rsabout".
std::string ResourceKey(TResourceString id);
/// The string whose key this is (ASCII case ignored), or nothing.
std::optional<TResourceString> FindResourceString(std::string_view key);

}  // namespace kavrino
