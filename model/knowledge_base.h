#pragma once

#include <memory>

#include "model/property_records.h"

namespace kavrino {

/// What the network files and the filters ask of the knowledge base. The base class answers
/// "not connected" and loads nothing; the knowledge-base layer installs the real one.
class TKnowledgeBase {
 public:
  virtual ~TKnowledgeBase() = default;
  /// Whether a knowledge base is connected now.
  virtual bool CheckConnection() { return false; }
  /// Fills p.Links from the knowledge base (Load false only marks them not loaded); false
  /// when the query could not run.
  virtual bool LoadLinks(TVertexProperty& /*p*/, bool /*Load*/) { return false; }
  /// Appends an interaction's sentences and PubMed ids; the same rules as LoadLinks.
  virtual bool LoadSentences(TVertexProperty& /*p*/, bool /*Load*/) { return false; }
};

/// The installed knowledge base; the not-connected one until SetKnowledgeBase.
TKnowledgeBase& KnowledgeBase();
/// Installs kb (null restores the not-connected one).
void SetKnowledgeBase(std::unique_ptr<TKnowledgeBase> kb);

}  // namespace kavrino
