/*
 * Turns a pathway template document into a TPathTemplate. ReadPathTemplate loads the text under
 * the size limit and parses it, and everything that refuses the whole document happens before the
 * template is built; after that, an element whose slot id cannot be used is merely skipped. The
 * template gets its length first, then its lists from the filler, and only then the document's
 * checks and rows, which find their slot by an id counted from 0. Organisms are gathered beside
 * the slots and added in one go at the end.
 */
#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dialogs/pathway/path_slot_lists.h"
#include "dialogs/pathway/path_template_file.h"
#include "dialogs/query_wizard/organism_rows.h"
#include "files/file_stream.h"
#include "files/number_text.h"
#include "model/log.h"
#include "model/resource_strings.h"

namespace kavrino {

namespace {

constexpr std::string_view kBadFormat = "ERROR: Incorrect XML format";

// For text that was read but is not acceptable: it logs the format error before throwing. Failures
// to get at the text go through Unreadable or ReadLimited, which throw without logging.
[[noreturn]] void Refuse(TResourceString message, std::initializer_list<std::string_view> args) {
  Log(kBadFormat);
  throw EPathTemplateError(FormatResource(message, args));
}

[[noreturn]] void Unreadable(const std::string& fileName, const std::string& reason) {
  throw EPathTemplateError(FormatResource(rspathtemplateunreadable, {fileName, reason}));
}

std::string ReadLimited(const std::string& fileName) {
  try {
    return ReadWholeFile(fileName, kMaxPathTemplateFileSize);
  } catch (const EFileTooLarge&) {
    throw EPathTemplateError(FormatResource(rspathtemplatetoolarge, {fileName}));
  } catch (const EFOpenError& e) {
    Unreadable(fileName, e.Reason());
  } catch (const EReadError& e) {
    Unreadable(fileName, e.what());
  }
}

// Walks without recursion: the nesting of a hostile file is bounded only by its size.
bool HasLongValue(const pugi::xml_document& document) {
  // Visits a node, then its first child, then its next sibling, climbing to the nearest ancestor
  // that has one. After the last node the climb passes the document itself, which has no parent,
  // so node becomes null and the loop ends. The length is counted in bytes: 4096 pass, 4097 do
  // not.
  for (pugi::xml_node node = document.first_child(); node;) {
    for (const pugi::xml_attribute& a : node.attributes())
      if (std::strlen(a.value()) > kMaxPathTemplateValueLength) return true;
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling())
      node = node.parent();
    if (node) node = node.next_sibling();
  }
  return false;
}

// Entities and the document type are never expanded or loaded; a file that declares one is
// refused so that nothing in it can look like data.
void Parse(pugi::xml_document& document, const std::string& text, const std::string& fileName) {
  // parse_default drops a document type silently; parse_doctype keeps it as a node, without which
  // the check below would find nothing to refuse.
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!result)
    Refuse(rspathtemplatemalformed, {fileName, std::string(result.description()) + " (byte " +
                                                   std::to_string(result.offset) + ")"});
  for (const pugi::xml_node& node : document.children())
    if (node.type() == pugi::node_doctype) Refuse(rspathtemplatedoctype, {fileName});
  if (HasLongValue(document)) Refuse(rspathtemplatelongvalue, {fileName});
}

bool Number(const pugi::xml_node& node, const char* name, std::int32_t& value) {
  // A missing attribute is false before any parsing, so callers treat it just like text that is
  // not an integer.
  const pugi::xml_attribute a = node.attribute(name);
  return a && ParseInteger(std::string_view(a.value()), value);
}

// The slot of an element by its id, or null when the id is bad or outside the slots.
template <typename Slot>
Slot* SlotOf(const pugi::xml_node& node, std::vector<Slot>& slots) {
  // With a length of 3 the valid ids are 0 to 3 for objects and 0 to 2 for interactions. The
  // pointer returned points into the vector and holds only while the vector does not grow.
  std::int32_t index = 0;
  if (!Number(node, "id", index) || index < 0 || index >= std::int32_t(slots.size()))
    return nullptr;
  return &slots[std::size_t(index)];
}

void ReadChecks(const pugi::xml_node& list, const char* item, TFilterList& items) {
  for (const pugi::xml_node& e : list.children(item)) {
    std::int32_t id = 0;
    if (!Number(e, "id", id)) continue;
    // Only the exact text "1" checks an item; a missing attribute or other text unchecks it,
    // whatever the filler had set.
    items.SetIdChecked(id, std::string_view(e.attribute("checked").value()) == "1");
  }
}

// Beside an object slot while it is read: the id and type of every object row, so that a
// repeated one is found in constant time, and the organisms, which are sorted in once at the
// end.
struct TObjectSlotReading {
  std::unordered_set<std::string> Objects;
  std::vector<TOrganismRow> Organisms;
};

void ReadComponent(const pugi::xml_node& node, TObjectSlotChoices& slot,
                   TObjectSlotReading& reading) {
  ReadChecks(node.child("types"), "type", slot.Types);
  for (const pugi::xml_node& e : node.child("species").children("organism")) {
    std::int32_t id = 0;
    // The number is parsed only to test it; the row keeps the id as the text in the file.
    if (Number(e, "id", id))
      reading.Organisms.push_back({e.attribute("name").value(), e.attribute("id").value()});
  }
  const auto objects = node.child("syn_components").children("syn_component");
  // Room for them all at once: growing step by step copies rows that may fill a page each.
  const auto count = std::size_t(std::distance(objects.begin(), objects.end()));
  slot.Objects.reserve(slot.Objects.size() + count);
  reading.Objects.reserve(reading.Objects.size() + count);
  for (const pugi::xml_node& e : objects) {
    // The pair is recorded only after both numbers have parsed, because the conditions are tested
    // in order. A repeated pair keeps its first row, even if the later one has another name. The
    // comparison is of the text, not of the numbers.
    std::int32_t number = 0;
    const std::string id = e.attribute("componentid").value();
    const std::string type = e.attribute("componenttype").value();
    // An attribute value holds no NUL, so the pair reads back unambiguously.
    if (!Number(e, "componentid", number) || !Number(e, "componenttype", number) ||
        !reading.Objects.insert(id + '\0' + type).second)
      continue;
    slot.Objects.push_back({e.attribute("name").value(), e.attribute("type").value(),
                            e.attribute("organism").value(), "", id, type,
                            e.attribute("speciesid").value()});
  }
  for (const pugi::xml_node& e : node.child("db_components").children("db_component")) {
    // For database "0" the shown name comes from the resources, whatever db_name the file holds.
    const std::string database = e.attribute("db_id").value();
    slot.Identifiers.push_back(
        {e.attribute("id").value(),
         database == "0" ? ResourceText(rsany) : e.attribute("db_name").value(), "", database});
  }
}

void ReadInteraction(const pugi::xml_node& node, TInteractionSlotChoices& slot) {
  // The codes are those of the query, with -1 for right to left, not the item indexes of
  // TSlotDirection. A missing or different value leaves the slot's direction as it was.
  const std::string_view direction = node.attribute("direction").value();
  if (direction == "0") slot.Direction = TSlotDirection::Any;
  if (direction == "1") slot.Direction = TSlotDirection::LeftToRight;
  if (direction == "-1") slot.Direction = TSlotDirection::RightToLeft;
  ReadChecks(node.child("databases"), "database", slot.Databases);
  ReadChecks(node.child("interactiontypes"), "interactiontype", slot.InteractionTypes);
}

}  // namespace

// FillSlotLists is overloaded, so each lambda picks its version by the parameter type.
TSlotListFiller DictionarySlotLists() {
  return {[](TObjectSlotChoices& slot) { FillSlotLists(slot); },
          [](TInteractionSlotChoices& slot) { FillSlotLists(slot); }};
}

TPathTemplate ReadPathTemplate(const std::string& fileName, const TSlotListFiller& fill) {
  const std::string text = ReadLimited(fileName);
  pugi::xml_document document;
  Parse(document, text, fileName);
  const pugi::xml_node root = document.document_element();
  std::int32_t length = 0;
  if (!Number(root, "length", length)) Refuse(rspathtemplatelength, {fileName});

  // The length must be set before the loops below: it fixes the slots, and their addresses must
  // stay put while elements are read. SetPathLen clamps it, so a length of 15 gives 10
  // interactions and an interaction with id 12 is skipped.
  TPathTemplate path;
  path.SetPathLen(length);
  // The lists come before the checks, because ReadChecks marks items by id and adds none itself.
  for (TObjectSlotChoices& slot : path.Objects)
    fill.Object(slot);
  for (TInteractionSlotChoices& slot : path.Interactions)
    fill.Interaction(slot);
  // One reading per object slot, found by the slot's offset in the vector. Two component elements
  // with the same id therefore share it, and an object repeated across them is still dropped.
  std::vector<TObjectSlotReading> readings(path.Objects.size());
  for (const pugi::xml_node& e : root.child("components").children("component"))
    if (TObjectSlotChoices* slot = SlotOf(e, path.Objects))
      ReadComponent(e, *slot, readings[std::size_t(slot - path.Objects.data())]);
  for (std::size_t i = 0; i < readings.size(); ++i)
    AddOrganismRows(path.Objects[i].Organisms, readings[i].Organisms);
  for (const pugi::xml_node& e : root.child("interactions").children("interaction"))
    if (TInteractionSlotChoices* slot = SlotOf(e, path.Interactions)) ReadInteraction(e, *slot);
  return path;
}

}  // namespace kavrino
