#pragma once

namespace kavrino {

/// What the native XML and GML writers add from the knowledge base: the choices of the save
/// options dialog. The NNP and Hexil exports ignore them.
struct TSaveOptions {
  /// Write every vertex's database links, fetching missing ones first.
  bool SaveLinksFlag = false;
  /// Write the literature sentences of interaction vertices, fetching missing ones first.
  bool SaveSentencesFlag = false;
};

}  // namespace kavrino
