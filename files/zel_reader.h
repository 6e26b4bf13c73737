#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/stream.h"

namespace kavrino {

class TWorkSpace;

/// Where the reader stands in the element nesting; each state but sNone belongs to one
/// element, whose end tag must carry its name.
enum class TZELXMLState : std::uint8_t {
  sNone,
  sNetwork,
  sEntity,
  sInteractionType,
  sDatabases,
  sEl,
  sPubmedLink,
  sVertices,
  sVertex,
  sSynonyms,
  sSynonym,
  sLinks,
  sConnectivity,
  sConnectivityItem,
  sLink,
  sSentences,
  sSentence,
  sSpecies,
  sOrganism,
  sEdges,
  sEdge,
};

/// Reads a native network file into a workspace, tag by tag (expat underneath). The bytes of
/// every text come back exactly as the writer wrote them, whatever encoding the file
/// declares. A load is all or nothing: the graph and the file's dictionaries are collected
/// aside and handed to the workspace only when the whole document was read.
class TZELReader {
 public:
  explicit TZELReader(TWorkSpace& WorkSpace);
  ~TZELReader();
  TZELReader(const TZELReader&) = delete;
  TZELReader& operator=(const TZELReader&) = delete;

  /// Parses the stream to its end. On success the workspace's graph is replaced by the one
  /// read and its FileDictionaries are, when no knowledge base was connected as the document
  /// started, the process's dictionaries with the groups the file carries replaced, else
  /// null; the process's dictionaries are only read. An empty file, one with only a declaration,
  /// and one whose root is not a network element give an empty graph. On failure (malformed XML, a
  /// DOCTYPE, a version other than "2", a vertex without componentid or componenttype, an element
  /// where it may not stand, GraphLoadCancelled set) nothing changes and Error() says why. Throws
  /// what the stream throws. Cost: one pass; a hash look-up per edge end.
  bool Parse(TStream& Stream);
  const std::string& Error() const;

 private:
  class TImpl;
  std::unique_ptr<TImpl> impl_;
};

}  // namespace kavrino
