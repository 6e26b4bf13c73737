#pragma once

namespace kavrino {

struct TVertexProperty;

/// What the native XML and GML writers add from the knowledge base: the choices of the save
/// options dialog. The NNP and Hexil exports ignore them.
struct TSaveOptions {
  /// Write every vertex's database links, fetching missing ones first.
  bool SaveLinksFlag = false;
  /// Write the literature sentences of interaction vertices, fetching missing ones first.
  bool SaveSentencesFlag = false;
};

/// The choices of the last save options dialog; false until it first closes. The user-interface
/// thread sets them before a save step starts; the save procedures read them.
extern TSaveOptions SaveOptions;

/// Before a vertex is written: loads its links, and an interaction's sentences, from the
/// knowledge base when the options ask for them, the record lacks them and a knowledge base is
/// connected. What is loaded stays in the record.
void FetchMissingDetails(TVertexProperty& p, bool interaction, const TSaveOptions& options,
                         bool connected);

/// Throws std::runtime_error when the record has fewer PubMed ids than sentences, so that no
/// file pairs a sentence with another's id.
void CheckSentencesParallel(const TVertexProperty& p);

}  // namespace kavrino
