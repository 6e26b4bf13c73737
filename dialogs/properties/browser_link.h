#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/small/mail_link.h"

namespace kavrino {

/// Whether an address may be handed to the browser: only one that starts with http://,
/// https://, ftp:// or mailto: (the scheme in any case). Anything else (javascript:, file:,
/// a leading "-", an empty text) could make the browser do more than show a page.
bool IsOpenableAddress(std::string_view address);

/// The browser command of the settings split at blanks into the program and its first
/// arguments, with the address as the last argument; nothing when the command is blank.
std::optional<TProgramCall> BrowserCall(std::string_view browserCommand,
                                        const std::string& address);

/// Starts the browser of the settings on the address, without a shell and without waiting.
/// Answers an empty text when it started; otherwise the reason, already logged, for the
/// user's warning box: a refused address, a blank command or a program that cannot start.
std::string OpenInBrowser(std::string_view browserCommand, const std::string& address);

}  // namespace kavrino
