#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kb/knowledge_source.h"
#include "session/session.h"
#include "ui/win_control.h"

namespace kavrino {

/// The most hits a synonym search asks for; a search that finds this many was cut short.
inline constexpr std::int32_t kSynonymSearchLimit = 200;

/// The user's synonym text as a LIKE mask: "%" and "_" escaped with a backslash, then "*"
/// to "%" and "?" to "_". Nullopt when a text with a star is too unspecific (the length rule).
std::optional<std::string> SynonymMask(std::string_view text);

/// The synonym search of a query dialog, started on the user-interface thread: checks the
/// connection, the text and the mask (with their messages), runs the search on the step
/// runner's worker in host's own wait panel (which has a Cancel button; host's controls are
/// off meanwhile), and lets the user choose among several hits in the object picker. The
/// chosen hits in order; empty when nothing was found, chosen, or when the search was
/// cancelled or failed (the user was told why), or when host went while the search ran.
/// componentType 0 searches every type. offered, when given, is set when the hits were
/// offered in the picker, whatever the user chose.
std::vector<TComponentMatch> SearchSynonyms(TSession& session, ui::TWinControl& host,
                                            std::string_view text, std::int32_t componentType,
                                            bool* offered = nullptr);

}  // namespace kavrino
