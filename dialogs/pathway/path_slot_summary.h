#pragma once

#include <string>
#include <string_view>

#include "dialogs/pathway/path_template.h"
#include "model/string_list.h"
#include "model/types.h"

namespace kavrino {

/// The HTML page that sums up an object slot on the button-face colour: the checked object
/// types as pictures and the species when the slot names no object, else the objects with
/// their type pictures and the database identifiers. Pictures are named by file in
/// pictureFolder; texts from data are escaped.
std::string ObjectSlotHtml(const TObjectSlotChoices& slot, std::string_view pictureFolder,
                           TColor faceColour);

/// The HTML page that sums up an interaction slot: its checked interaction types and checked
/// databases, side by side in a table when it has both.
std::string InteractionSlotHtml(const TInteractionSlotChoices& slot, TColor faceColour);

/// The icon of an object slot in the overview strip.
struct TSlotIcon {
  enum class TKind { None, Type, Several };
  TKind Kind = TKind::None;
  /// For Type: the position of the type in TypeIcons (and in EntityNames).
  int TypeIndex = -1;
  bool operator==(const TSlotIcon&) const = default;
};

/// Without objects and identifiers: one checked type gives that type's icon, more give the
/// "several" picture, none no icon. Otherwise one object alone gives the icon of its type
/// (found by name in entityNames; an unknown type gives no icon) and anything more the
/// "several" picture.
TSlotIcon ObjectSlotIcon(const TObjectSlotChoices& slot, const TStringList& entityNames);

}  // namespace kavrino
