#pragma once

// The knowledge base kb of tests/data/kb-fixture.sql, as plain data, for the test service.

#include <cstdint>
#include <string>
#include <vector>

namespace kavrino::ws_test {

struct TComponentRow {
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  std::string Name;
};

struct TSynonymRow {
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  std::string Synonym;
};

struct TLinkRow {
  std::string LinkId;
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  std::int32_t DatabaseId = 0;
};

struct TSpeciesRow {
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  std::int32_t SpeciesId = 0;
  std::string ScientificName;
};

/// The style of an edge between an interaction and one participant.
struct TEdgeStyle {
  std::int16_t Direction = 0;
  std::string Color;
  double Width = 0;
  std::int32_t Style = 0;
  std::int8_t ArrowType = 0;
};

struct TConcernRow {
  std::int32_t Interaction = 0;
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  int StyleIndex = 0;
  std::string Role;
};

struct TSentenceRow {
  std::int32_t Interaction = 0;
  std::string PubMedId;
  std::string Sentence;
};

/// A pair of objects that interact: the source of the connectivity counts.
struct TPartnerRow {
  std::int32_t Id1 = 0;
  std::int32_t Type1 = 0;
  std::int32_t Id2 = 0;
  std::int32_t Type2 = 0;
};

struct TIdName {
  std::int32_t Id = 0;
  std::string Name;
  std::string Link;
};

struct TFixtureKb {
  std::int32_t InteractionEntityId = 9;
  std::string PubMedLink;
  std::vector<TIdName> ActiveEntities;    ///< in row order
  std::vector<TIdName> InteractionTypes;  ///< by name
  std::vector<TIdName> Databases;         ///< by name, with link templates
  std::vector<TIdName> InteractionDbs;    ///< by name
  std::vector<TComponentRow> Components;
  std::vector<TSynonymRow> Synonyms;
  std::vector<TLinkRow> Links;
  std::vector<TSpeciesRow> Species;
  std::vector<std::pair<std::int32_t, std::int32_t>> InteractionTypeOf;  ///< interaction, type
  std::vector<TEdgeStyle> Styles;
  std::vector<TConcernRow> Concerns;
  std::vector<TSentenceRow> Sentences;
  std::vector<TPartnerRow> Partners;
};

const TFixtureKb& FixtureKb();

}  // namespace kavrino::ws_test
