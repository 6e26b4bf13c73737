/*
 * Turns a path template into an indented XML document and writes it to a file. Document builds the
 * whole tree in memory, with a component element for each object slot and an interaction element
 * for each interaction slot, and returns it as text. WritePathTemplate passes that text on only
 * once it is complete. Slots are numbered by their position in the template's lists, so the order
 * of those lists is what the file records.
 */
#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <string_view>

#include "dialogs/pathway/path_template_file.h"
#include "files/replacing_file.h"
#include "files/xml_utils.h"

namespace kavrino {

namespace {

// Text goes through XmlText before it reaches pugixml. The attribute keeps its own copy, so the
// temporary string may end with the statement.
void Put(pugi::xml_node node, const char* name, std::string_view value) {
  node.append_attribute(name) = XmlText(value).c_str();
}

// Digits and a minus sign need no XmlText, so the number goes in directly.
void PutNumber(pugi::xml_node node, const char* name, long long value) {
  node.append_attribute(name) = std::to_string(value).c_str();
}

void PutList(pugi::xml_node parent, const char* list, const char* item, const TFilterList& items) {
  pugi::xml_node node = parent.append_child(list);
  for (const TFilterItem& entry : items.Items()) {
    pugi::xml_node e = node.append_child(item);
    Put(e, "name", entry.Name);
    PutNumber(e, "id", entry.Id);
    // Only a checked entry gets the attribute; its absence is what marks an unchecked one.
    if (entry.Checked) Put(e, "checked", "1");
  }
}

void PutComponent(pugi::xml_node parent, std::size_t index, const TObjectSlotChoices& slot) {
  pugi::xml_node component = parent.append_child("component");
  // The id is the zero-based position, so the first object slot is 0 here although the wizard
  // shows it as number 1.
  PutNumber(component, "id", (long long)index);
  PutList(component, "types", "type", slot.Types);
  pugi::xml_node species = component.append_child("species");
  for (const TOrganismRow& row : slot.Organisms) {
    pugi::xml_node e = species.append_child("organism");
    Put(e, "name", row.Name);
    Put(e, "id", row.Id);
  }
  pugi::xml_node objects = component.append_child("syn_components");
  for (const TSynonymRow& row : slot.Objects) {
    pugi::xml_node e = objects.append_child("syn_component");
    Put(e, "name", row.Name);
    Put(e, "type", row.Type);
    Put(e, "organism", row.Organism);
    Put(e, "componentid", row.ComponentId);
    Put(e, "componenttype", row.ComponentType);
    Put(e, "speciesid", row.OrganismId);
  }
  pugi::xml_node identifiers = component.append_child("db_components");
  for (const TDatabaseIdRow& row : slot.Identifiers) {
    pugi::xml_node e = identifiers.append_child("db_component");
    Put(e, "id", row.Id);
    // A row whose database id is "0" is written under the name "any", whatever name it carries;
    // db_id still holds the "0".
    Put(e, "db_name", row.DatabaseId == "0" ? "any" : row.DatabaseName);
    Put(e, "db_id", row.DatabaseId);
  }
}

std::string_view DirectionText(TSlotDirection direction) {
  switch (direction) {
    case TSlotDirection::LeftToRight:
      return "1";
    case TSlotDirection::RightToLeft:
      return "-1";
    // Any leaves the switch and gets the "0" below, as would a value outside the enumeration, so
    // the function has an answer for every input.
    case TSlotDirection::Any:
      break;
  }
  return "0";
}

void PutInteraction(pugi::xml_node parent, std::size_t index, const TInteractionSlotChoices& slot) {
  pugi::xml_node interaction = parent.append_child("interaction");
  PutNumber(interaction, "id", (long long)index);
  Put(interaction, "direction", DirectionText(slot.Direction));
  PutList(interaction, "databases", "database", slot.Databases);
  PutList(interaction, "interactiontypes", "interactiontype", slot.InteractionTypes);
}

std::string Document(const TPathTemplate& path) {
  pugi::xml_document document;
  // The declaration has to be the first node. As the document has one of its own, pugixml adds no
  // default declaration when saving.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("pathway_template");
  Put(root, "version", "1");
  PutNumber(root, "length", path.PathLen());
  pugi::xml_node components = root.append_child("components");
  for (std::size_t i = 0; i < path.Objects.size(); ++i)
    PutComponent(components, i, path.Objects[i]);
  pugi::xml_node interactions = root.append_child("interactions");
  for (std::size_t i = 0; i < path.Interactions.size(); ++i)
    PutInteraction(interactions, i, path.Interactions[i]);
  std::ostringstream out;
  // The encoding is named explicitly so that the bytes agree with the declaration above.
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace

void WritePathTemplate(const TPathTemplate& path, const std::string& fileName) {
  // The text is built before the file is touched, so an exception while building leaves an
  // existing file as it was. The lambda below holds the text by reference and must therefore run
  // before this function returns.
  const std::string text = Document(path);
  WriteReplacingFile(fileName, TCompression::None,
                     [&text](TStream& stream) { stream.WriteBuffer(text.data(), text.size()); });
}

}  // namespace kavrino
