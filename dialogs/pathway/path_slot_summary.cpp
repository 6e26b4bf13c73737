/*
 * Builds the HTML summary page of a slot and picks its icon for the overview strip, from the
 * slot's choices alone and with no state kept between calls. Lists become strings through Join,
 * and an empty list gives an empty string, which the callers test to leave out a title. Both page
 * functions wrap their body between PageStart and kPageEnd, so a slot with nothing chosen still
 * gives a complete page with an empty body.
 */
#include "dialogs/pathway/path_slot_summary.h"

#include <algorithm>
#include <functional>

#include "files/type_icons.h"
#include "files/xml_utils.h"
#include "model/colors.h"

namespace kavrino {

namespace {

std::string PageStart(TColor faceColour) {
  return "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>"
         "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF8\"></head>"
         "<body bgcolor=\"#" +
         ColorToHex(faceColour) + "\">";
}

constexpr std::string_view kPageEnd = "</body></html>";

// Callers write T out, as in Join<TFilterItem>, because a lambda cannot be deduced as a
// std::function. The text returned goes into the page as it is, so each callback escapes its own
// data.
template <typename T>
std::string Join(const std::vector<T>& items, std::string_view separator,
                 const std::function<std::string(const T&)>& text) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += text(items[i]);
  }
  return out;
}

std::string Picture(std::string_view folder, std::string_view typeName, std::string_view suffix) {
  return "<img src=\"" + EscapeXML(IconFileName(folder, typeName, suffix)) + "\"/>";
}

// Two titled parts, the second after a blank line when both are there.
std::string Parts(std::string_view title1, const std::string& part1, std::string_view title2,
                  const std::string& part2) {
  std::string out;
  if (!part1.empty()) out += std::string(title1) + part1;
  if (!part1.empty() && !part2.empty()) out += "<br/><br/>";
  if (!part2.empty()) out += std::string(title2) + part2;
  return out;
}

std::string Names(const TFilterList& list) {
  return Join<TFilterItem>(list.CheckedItems(), "<br/>",
                           [](const TFilterItem& item) { return EscapeXML(item.Name); });
}

std::string FilterPart(const TObjectSlotChoices& slot, std::string_view folder) {
  const std::string types = Join<TFilterItem>(
      slot.Types.CheckedItems(), "&nbsp;",
      [folder](const TFilterItem& item) { return Picture(folder, item.Name, "_small.png"); });
  const std::string species = Join<TOrganismRow>(
      slot.Organisms, "<br/>", [](const TOrganismRow& row) { return EscapeXML(row.Name); });
  return Parts("<b>Object types:</b><br/>", types, "<b>Species:</b><br/>", species);
}

// The type picture of a row is looked up by the row's type name, while the small pictures in
// FilterPart use the name of the checked item.
std::string ObjectPart(const TObjectSlotChoices& slot, std::string_view folder) {
  const std::string objects =
      Join<TSynonymRow>(slot.Objects, "<br/>", [folder](const TSynonymRow& row) {
        return Picture(folder, row.Type, "_icon.png") + "&nbsp;" + EscapeXML(row.Name) + " (" +
               EscapeXML(row.Organism) + ")";
      });
  const std::string links =
      Join<TDatabaseIdRow>(slot.Identifiers, "<br/>", [](const TDatabaseIdRow& row) {
        return EscapeXML(row.DatabaseName) + " - " + EscapeXML(row.Id);
      });
  return Parts("<b>Objects:</b><br/>", objects, "<b>Database links:</b><br/>", links);
}

}  // namespace

std::string ObjectSlotHtml(const TObjectSlotChoices& slot, std::string_view pictureFolder,
                           TColor faceColour) {
  // One object or identifier is enough to switch the page: checked types and species then stay in
  // the slot but are not shown.
  const bool filtersOnly = slot.Objects.empty() && slot.Identifiers.empty();
  return PageStart(faceColour) +
         (filtersOnly ? FilterPart(slot, pictureFolder) : ObjectPart(slot, pictureFolder)) +
         std::string(kPageEnd);
}

std::string InteractionSlotHtml(const TInteractionSlotChoices& slot, TColor faceColour) {
  const std::string types = Names(slot.InteractionTypes);
  const std::string databases = Names(slot.Databases);
  std::string body;
  if (!types.empty() && !databases.empty())
    body = "<table border=\"0\" width=\"100%\"><tr valign=top><td><b>Interaction types:</b><br/>" +
           types + "</td><td><b>Databases:</b><br/>" + databases + "</td></tr></table>";
  else if (!types.empty())
    body = "<b>Interaction types:</b><br/>" + types;
  else if (!databases.empty())
    body = "<b>Databases:</b><br/>" + databases;
  return PageStart(faceColour) + body + std::string(kPageEnd);
}

TSlotIcon ObjectSlotIcon(const TObjectSlotChoices& slot, const TStringList& entityNames) {
  using enum TSlotIcon::TKind;
  if (slot.Objects.empty() && slot.Identifiers.empty()) {
    const auto& items = slot.Types.Items();
    const std::size_t checked = slot.Types.CheckedItems().size();
    if (checked == 0) return {};
    if (checked > 1) return {Several, -1};
    // The index counts every item in the list, not just the checked ones: with only the third item
    // checked it is 2. It is an icon position only as long as the list keeps the order of the type
    // icons.
    const auto one = std::ranges::find_if(items, [](const auto& i) { return i.Checked; });
    return {Type, int(one - items.begin())};
  }
  // At least one row exists here. One object with one identifier makes 2 and gives Several; a
  // single identifier also gives Several, since only object rows are asked for a type.
  if (slot.Objects.size() + slot.Identifiers.size() > 1 || slot.Objects.empty())
    return {Several, -1};
  const int index = entityNames.IndexOf(slot.Objects.front().Type);
  return index < 0 ? TSlotIcon{} : TSlotIcon{Type, index};
}

}  // namespace kavrino
