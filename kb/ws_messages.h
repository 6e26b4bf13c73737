/*
 * Plain records that carry queries to the service and bring back graphs, dictionaries and search
 * hits. Each record pairs its members with their wire names in a static Fields(), so generic code
 * can walk it through member pointers without knowing the type. A new member therefore needs an
 * entry there as well, and the quoted names must keep their exact spelling and case, odd ones
 * included, whatever the C++ member is called. Larger messages are built by nesting records and
 * TWsArray lists, and the defaulted comparisons cover all members, nested ones too.
 */
#pragma once

// The message types of the web service, with their wire names. Integers are 32-bit unless
// their type says otherwise; strings are byte strings as they come. A new record has every
// nested record and array present and empty. Scalars are written only when they differ from
// their default unless marked Always; records and arrays are always written.

#include <cstdint>
#include <string>
#include <tuple>

#include "kb/ws_record.h"

namespace kavrino {

using TWSStrings = TWsArray<std::string, "_item">;
using TWSVertex_SynonymsArray = TWSStrings;
using TWSComSpec_SynonymsArray = TWSStrings;

/// A start object of a network query; level "-1" marks an object of the current network.
struct TWSComponent {
  // Ids go out as decimal text in queries, so 42 becomes "42", although the answers carry them as
  // integers in TWSVertex.
  std::string ComponentId;
  std::string ComponentType;
  std::string level;
  static constexpr auto Fields() {
    using R = TWSComponent;
    // A tuple rather than an array, because each TWsField has its own type when the members differ
    // in type. None of these is marked Always, so an empty text is left out of the message.
    return std::tuple{TWsField{"ComponentId", &R::ComponentId},
                      TWsField{"ComponentType", &R::ComponentType}, TWsField{"level", &R::level}};
  }
  friend bool operator==(const TWSComponent&, const TWSComponent&) = default;
};
using TWSComponents = TWsArray<TWSComponent, "item">;

/// A start object named by its identifier in a database ("0": any database).
struct TWSComByDB {
  // Text, and spelled DB_ID; the links of an answer name their database by the integer DB_Id
  // instead.
  std::string DB_ID;
  std::string ID;
  std::string level;
  static constexpr auto Fields() {
    using R = TWSComByDB;
    return std::tuple{TWsField{"DB_ID", &R::DB_ID}, TWsField{"ID", &R::ID},
                      TWsField{"level", &R::level}};
  }
  friend bool operator==(const TWSComByDB&, const TWSComByDB&) = default;
};
using TArrayComByDB = TWsArray<TWSComByDB, "item">;

/// A network query; the filter sets are comma lists of ids without blanks.
struct TWSQueryStructure {
  // Both start lists are arrays and so are present in the message even when a query fills just one
  // of them.
  TWSComponents Components;
  TArrayComByDB ComponentsByDatabaseID;
  // Ids 3, 7 and 12 are written as "3,7,12". An empty set equals the default and is not written at
  // all, unlike the lists of a pathway query.
  std::string SpeciesFilterSet;
  std::string TypeFilterSet;
  std::string DBFilterSet;
  std::string TypeIntFilterSet;
  bool OnlyDirect = false;
  static constexpr auto Fields() {
    using R = TWSQueryStructure;
    return std::tuple{TWsField{"Components", &R::Components},
                      TWsField{"ComponentsByDatabaseID", &R::ComponentsByDatabaseID},
                      TWsField{"SpeciesFilterSet", &R::SpeciesFilterSet},
                      TWsField{"TypeFilterSet", &R::TypeFilterSet},
                      TWsField{"DBFilterSet", &R::DBFilterSet},
                      TWsField{"TypeIntFilterSet", &R::TypeIntFilterSet},
                      TWsField{"OnlyDirect", &R::OnlyDirect}};
  }
  friend bool operator==(const TWSQueryStructure&, const TWSQueryStructure&) = default;
};

/// Which details GetQuery delivers.
struct TWSLoadProperty {
  // FetchResult fills this record by position, links first and sentences second. Both are bools,
  // so swapping the members would still compile and would request the wrong details.
  bool RequaredLinks = false;
  bool RequaredSentences = false;
  static constexpr auto Fields() {
    using R = TWSLoadProperty;
    return std::tuple{TWsField{"RequaredLinks", &R::RequaredLinks},
                      TWsField{"RequaredSentences", &R::RequaredSentences}};
  }
  friend bool operator==(const TWSLoadProperty&, const TWSLoadProperty&) = default;
};

/// Sentences of an interaction and their PubMed ids, parallel.
struct TWSSentences {
  // Entry i of one list belongs to entry i of the other, so adding, removing or sorting has to be
  // done on both.
  TWSStrings Sentences;
  TWSStrings PubMedIDs;
  // Tells an interaction without sentences from one whose sentences were not delivered;
  // LoadSentences copies it to the vertex.
  bool IsLoaded = false;
  static constexpr auto Fields() {
    using R = TWSSentences;
    return std::tuple{TWsField{"Sentences", &R::Sentences}, TWsField{"PubMedIDs", &R::PubMedIDs},
                      TWsField{"IsLoaded", &R::IsLoaded}};
  }
  friend bool operator==(const TWSSentences&, const TWSSentences&) = default;
};

/// An object's identifier in a source database.
struct TWSLink {
  // Text, since identifiers in source databases need not be numbers; DB_Id says which database the
  // identifier belongs to.
  std::string Id;
  std::int32_t DB_Id = 0;
  static constexpr auto Fields() {
    using R = TWSLink;
    return std::tuple{TWsField{"Id", &R::Id}, TWsField{"DB_Id", &R::DB_Id}};
  }
  friend bool operator==(const TWSLink&, const TWSLink&) = default;
};
using TWSDBLinks_LinksArray = TWsArray<TWSLink, "item">;
using TWSLinks = TWSDBLinks_LinksArray;

// Links together with a flag for whether they were delivered, as nested in a vertex. GetLinks
// returns the bare TWSLinks array without the flag, which is why LoadLinks sets IsLoaded itself.
struct TWSDBLinks {
  TWSDBLinks_LinksArray Links;
  bool IsLoaded = false;
  static constexpr auto Fields() {
    using R = TWSDBLinks;
    return std::tuple{TWsField{"Links", &R::Links}, TWsField{"IsLoaded", &R::IsLoaded}};
  }
  friend bool operator==(const TWSDBLinks&, const TWSDBLinks&) = default;
};

// An id with its name, shared by several dictionaries in TWSInitData and by the species of a
// vertex, so a change here alters all of those messages.
struct TWSIdName {
  std::int32_t Id = 0;
  std::string Name;
  static constexpr auto Fields() {
    using R = TWSIdName;
    return std::tuple{TWsField{"Id", &R::Id}, TWsField{"Name", &R::Name}};
  }
  friend bool operator==(const TWSIdName&, const TWSIdName&) = default;
};
using TWSIdNames = TWsArray<TWSIdName, "item">;

/// A source database with its link template.
struct TWSIdNameWWW {
  std::int32_t Id = 0;
  std::string Name;
  std::string www;
  static constexpr auto Fields() {
    using R = TWSIdNameWWW;
    return std::tuple{TWsField{"Id", &R::Id}, TWsField{"Name", &R::Name}, TWsField{"www", &R::www}};
  }
  friend bool operator==(const TWSIdNameWWW&, const TWSIdNameWWW&) = default;
};
using TWSIdNameWWWs = TWsArray<TWSIdNameWWW, "item">;

/// Interaction partners of one entity type.
struct TWSConn {
  std::int32_t TypeID = 0;
  std::int32_t count = 0;
  static constexpr auto Fields() {
    using R = TWSConn;
    // Both are sent even when 0, so an entry with a count of 0 still states its type and its
    // count.
    return std::tuple{TWsField{"TypeID", &R::TypeID, TWsSend::Always},
                      TWsField{"count", &R::count, TWsSend::Always}};
  }
  friend bool operator==(const TWSConn&, const TWSConn&) = default;
};
using TWSConnectivity = TWsArray<TWSConn, "_Item">;

// One vertex of an answer, for objects and interactions alike. ComponentId and ComponentType
// together identify it and are what GetLinks and GetSentences are later asked with. Links and
// sentences hold meaningful data when their own IsLoaded flags are set.
struct TWSVertex {
  TWSSentences Sentences;
  TWSVertex_SynonymsArray Synonyms;
  TWSDBLinks DBLinks;
  TWSIdNames Species;
  std::int32_t ComponentId = 0;
  std::int32_t ComponentType = 0;
  std::string Name;
  std::int32_t Interaction_type = 0;
  // An 8-bit integer, while its neighbours Hiden and Marked are bools. A field of the wrong type
  // breaks the message format, so these types cannot be changed freely.
  std::int8_t Selected = 0;
  bool Hiden = false;
  bool Marked = false;
  // Edges do not refer to this number: V1 and V2 of TWSEdge are positions in the Vertices array.
  std::int32_t Index = 0;
  // A number here, but a text in the start objects of a query.
  std::int32_t Level = 0;
  TWSConnectivity Connectivity;
  static constexpr auto Fields() {
    using R = TWSVertex;
    return std::tuple{TWsField{"Sentences", &R::Sentences},
                      TWsField{"Synonyms", &R::Synonyms},
                      TWsField{"DBLinks", &R::DBLinks},
                      TWsField{"Species", &R::Species},
                      TWsField{"ComponentId", &R::ComponentId},
                      TWsField{"ComponentType", &R::ComponentType},
                      TWsField{"Name", &R::Name},
                      TWsField{"Interaction_type", &R::Interaction_type},
                      TWsField{"Selected", &R::Selected},
                      TWsField{"Hiden", &R::Hiden},
                      TWsField{"Marked", &R::Marked},
                      TWsField{"Index", &R::Index},
                      TWsField{"Level", &R::Level},
                      TWsField{"Connectivity", &R::Connectivity}};
  }
  friend bool operator==(const TWSVertex&, const TWSVertex&) = default;
};
using TWSVertices = TWsArray<TWSVertex, "item">;

/// An edge between the vertices at positions V1 and V2 of the graph's Vertices.
struct TWSEdge {
  // A position such as -1, or 50 in an answer with three vertices, makes ConvertWSGraph throw
  // TWsFormatError before it adds anything.
  std::int32_t V1 = 0;
  std::int32_t V2 = 0;
  std::string Role;
  // "00FF00" is green; a text that is not hexadecimal is drawn red after conversion.
  std::string Color;  ///< RRGGBB in hexadecimal
  // 0 means undirected. Other values, -1 as well as 1, give an edge directed from V1 to V2, so the
  // sign does not turn it round.
  std::int16_t Direction = 0;
  double LineWidth = 0;
  // A solid line, 0xFFFF or 65535, would not fit a signed 16-bit field, hence the wider type.
  std::int32_t LineStyle = 0;  ///< 16-bit stipple pattern
  std::int8_t ArrowType = 0;
  static constexpr auto Fields() {
    using R = TWSEdge;
    // ArrowType is written even when 0, while a Direction or LineStyle of 0 is left out.
    return std::tuple{TWsField{"V1", &R::V1},
                      TWsField{"V2", &R::V2},
                      TWsField{"Role", &R::Role},
                      TWsField{"Color", &R::Color},
                      TWsField{"Direction", &R::Direction},
                      TWsField{"LineWidth", &R::LineWidth},
                      TWsField{"LineStyle", &R::LineStyle},
                      TWsField{"ArrowType", &R::ArrowType, TWsSend::Always}};
  }
  friend bool operator==(const TWSEdge&, const TWSEdge&) = default;
};
using TWSEdges = TWsArray<TWSEdge, "item">;

/// The result of a query.
struct TWSGraph {
  // The order matters because edges store positions: removing or sorting vertices without
  // renumbering V1 and V2 would connect the wrong ones.
  TWSVertices Vertices;
  TWSEdges Edges;
  static constexpr auto Fields() {
    using R = TWSGraph;
    return std::tuple{TWsField{"Vertices", &R::Vertices}, TWsField{"Edges", &R::Edges}};
  }
  friend bool operator==(const TWSGraph&, const TWSGraph&) = default;
};

/// The dictionaries of the knowledge base.
struct TWSInitData {
  // The entity types. ReadInitInfo treats an answer with none as a failure and stores nothing from
  // it.
  TWSIdNames C_Entity;
  TWSIdNames C_InteractionType;
  TWSIdNameWWWs C_Databases;
  TWSIdNames C_InteractionDatabases;
  std::int32_t C_InteractionId = 0;
  std::string C_PubMed_www;
  static constexpr auto Fields() {
    using R = TWSInitData;
    // C_PubMed_www is written even when empty, whereas a C_InteractionId of 0 is omitted.
    return std::tuple{TWsField{"C_Entity", &R::C_Entity},
                      TWsField{"C_InteractionType", &R::C_InteractionType},
                      TWsField{"C_Databases", &R::C_Databases},
                      TWsField{"C_InteractionDatabases", &R::C_InteractionDatabases},
                      TWsField{"C_InteractionId", &R::C_InteractionId},
                      TWsField{"C_PubMed_www", &R::C_PubMed_www, TWsSend::Always}};
  }
  friend bool operator==(const TWSInitData&, const TWSInitData&) = default;
};

/// An object found by synonym, with its synonyms.
struct TWSComSpec {
  // FindComponentsBySynonym copies these into a plain vector, so the matches it returns do not
  // depend on the message types.
  TWSComSpec_SynonymsArray Synonyms;
  std::int32_t ComponentId = 0;
  std::int32_t ComponentType = 0;
  std::string Name;
  std::string EntityName;
  std::int32_t SpeciesId = 0;
  std::string ScientificName;
  static constexpr auto Fields() {
    using R = TWSComSpec;
    return std::tuple{TWsField{"Synonyms", &R::Synonyms},
                      TWsField{"ComponentId", &R::ComponentId},
                      TWsField{"ComponentType", &R::ComponentType},
                      TWsField{"Name", &R::Name},
                      TWsField{"EntityName", &R::EntityName},
                      TWsField{"SpeciesId", &R::SpeciesId},
                      TWsField{"ScientificName", &R::ScientificName}};
  }
  friend bool operator==(const TWSComSpec&, const TWSComSpec&) = default;
};
using TWSComSpecS = TWsArray<TWSComSpec, "item">;

/// An organism found by synonym.
struct TWSSpec {
  std::string name;
  std::int32_t componentid = 0;
  static constexpr auto Fields() {
    using R = TWSSpec;
    // Both wire names are lower case, unlike ComponentId and Name elsewhere, and both are written
    // even at their defaults.
    return std::tuple{TWsField{"name", &R::name, TWsSend::Always},
                      TWsField{"componentid", &R::componentid, TWsSend::Always}};
  }
  friend bool operator==(const TWSSpec&, const TWSSpec&) = default;
};
using TWSSpecs = TWsArray<TWSSpec, "item">;

// A start object of a pathway slot: like TWSComponent but without a level, and with both texts
// written even when empty.
struct TWSPathComponent {
  std::string ComponentId;
  std::string ComponentType;
  static constexpr auto Fields() {
    using R = TWSPathComponent;
    return std::tuple{TWsField{"ComponentId", &R::ComponentId, TWsSend::Always},
                      TWsField{"ComponentType", &R::ComponentType, TWsSend::Always}};
  }
  friend bool operator==(const TWSPathComponent&, const TWSPathComponent&) = default;
};
using TWSPathComponentList = TWsArray<TWSPathComponent, "item">;

// The counterpart of TWSComByDB for pathway slots, again without a level and with both texts
// always on the wire.
struct TWSPathComByDB {
  std::string DB_ID;
  std::string ID;
  static constexpr auto Fields() {
    using R = TWSPathComByDB;
    return std::tuple{TWsField{"DB_ID", &R::DB_ID, TWsSend::Always},
                      TWsField{"ID", &R::ID, TWsSend::Always}};
  }
  friend bool operator==(const TWSPathComByDB&, const TWSPathComByDB&) = default;
};
using TWSPathComByDBList = TWsArray<TWSPathComByDB, "item">;

/// An object slot of a pathway query.
struct TWSPathObject {
  TWSPathComponentList ComponentList;
  TWSPathComByDBList ComponentByDatabaseID;
  // Comma lists like the filter sets of a network query, but marked Always, so an empty filter is
  // sent as an empty text.
  std::string TypeList;
  std::string SpeciesList;
  static constexpr auto Fields() {
    using R = TWSPathObject;
    return std::tuple{TWsField{"ComponentList", &R::ComponentList},
                      TWsField{"ComponentByDatabaseID", &R::ComponentByDatabaseID},
                      TWsField{"TypeList", &R::TypeList, TWsSend::Always},
                      TWsField{"SpeciesList", &R::SpeciesList, TWsSend::Always}};
  }
  friend bool operator==(const TWSPathObject&, const TWSPathObject&) = default;
};
using TWSPathObjectList = TWsArray<TWSPathObject, "item">;

/// An interaction slot of a pathway query.
struct TWSPathInteraction {
  std::string InteractionTypeList;
  std::string DatabaseList;
  // -1, 0 or 1, with 0 written as well. It is 32 bits wide here, against the 16 bits of an edge's
  // Direction.
  std::int32_t Direction = 0;
  static constexpr auto Fields() {
    using R = TWSPathInteraction;
    return std::tuple{TWsField{"InteractionTypeList", &R::InteractionTypeList, TWsSend::Always},
                      TWsField{"DatabaseList", &R::DatabaseList, TWsSend::Always},
                      TWsField{"Direction", &R::Direction, TWsSend::Always}};
  }
  friend bool operator==(const TWSPathInteraction&, const TWSPathInteraction&) = default;
};
using TWSPathInteractionList = TWsArray<TWSPathInteraction, "item">;

/// A pathway query: object slots joined by interaction slots.
struct TWSPathQueryStructure {
  // Nothing in an interaction slot names the objects it joins, so the order of the two lists
  // carries that and has to be kept.
  TWSPathObjectList ObjectList;
  TWSPathInteractionList InteractionList;
  static constexpr auto Fields() {
    using R = TWSPathQueryStructure;
    return std::tuple{TWsField{"ObjectList", &R::ObjectList},
                      TWsField{"InteractionList", &R::InteractionList}};
  }
  friend bool operator==(const TWSPathQueryStructure&, const TWSPathQueryStructure&) = default;
};

}  // namespace kavrino
