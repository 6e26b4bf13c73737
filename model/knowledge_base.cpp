/*
 * Keeps one process-wide knowledge base, created on first use.
 */
#include "model/knowledge_base.h"

namespace kavrino {

namespace {
std::unique_ptr<TKnowledgeBase>& Installed() {
  static std::unique_ptr<TKnowledgeBase> kb = std::make_unique<TKnowledgeBase>();
  return kb;
}
}  // namespace

TKnowledgeBase& KnowledgeBase() { return *Installed(); }

void SetKnowledgeBase(std::unique_ptr<TKnowledgeBase> kb) {
  // The previous object is destroyed, ending any reference KnowledgeBase returned earlier.
  Installed() = kb ? std::move(kb) : std::make_unique<TKnowledgeBase>();
}

}  // namespace kavrino
