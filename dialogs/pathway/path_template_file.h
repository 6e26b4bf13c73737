#pragma once

#include <functional>
#include <string>

#include "dialogs/pathway/path_template.h"
#include "dialogs/pathway/path_template_error.h"

namespace kavrino {

/// How a reader fills the check lists of a fresh slot before the file's checks are applied.
struct TSlotListFiller {
  std::function<void(TObjectSlotChoices&)> Object;
  std::function<void(TInteractionSlotChoices&)> Interaction;
};

/// The filler that takes the lists from the dictionaries (FillSlotLists), unchecked.
TSlotListFiller DictionarySlotLists();

/// Files larger than this are refused unread.
inline constexpr std::size_t kMaxPathTemplateFileSize = 16u << 20;
/// Attribute values longer than this make the whole file refused.
inline constexpr std::size_t kMaxPathTemplateValueLength = 4096;

/// Writes the template as a pathway template document (UTF-8 XML) through a temporary file
/// that replaces the target only once complete. Throws EFCreateError or EStreamError.
void WritePathTemplate(const TPathTemplate& path, const std::string& fileName);

/// Reads a pathway template document into a new template whose slots get their lists from
/// fill, then the file's checks, rows and directions; elements with bad or unknown ids are
/// skipped and the length is kept within 1 to TPathTemplate::kMaxPathLen. Throws
/// EPathTemplateError with a message for the user when the file cannot be read, is too
/// large, is not well-formed, declares a document type, has an over-long value or lacks a
/// numeric length; "ERROR: Incorrect XML format" is logged for the last three.
TPathTemplate ReadPathTemplate(const std::string& fileName, const TSlotListFiller& fill);

}  // namespace kavrino
