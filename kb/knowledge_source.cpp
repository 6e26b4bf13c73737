/*
 * Keeps track of the current knowledge access and sends each request to the road the settings
 * choose at that moment. The model reaches the roads through a small adapter that looks up the
 * active one on every call, so changing the setting needs no new installation. Accesses form a
 * chain through previous_ and must be destroyed in the reverse order of their making.
 */
#include "kb/knowledge_source.h"

#include <cassert>

#include "kb/db_connection.h"
#include "kb/mysql_data_module.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

TKnowledgeAccess* current = nullptr;

// What the model's knowledge-base interface sees: whichever road is active at the call.
class TKnowledgeBaseAccess final : public TKnowledgeBase {
 public:
  bool CheckConnection() override {
    if (Settings().StandAlong) return false;
    TKnowledgeSource* source = ActiveSource();
    return source && source->CheckConnection();
  }
  bool LoadLinks(TVertexProperty& p, bool Load) override {
    TKnowledgeSource* source = ActiveSource();
    return source && source->LoadLinks(p, Load);
  }
  bool LoadSentences(TVertexProperty& p, bool Load) override {
    TKnowledgeSource* source = ActiveSource();
    return source && source->LoadSentences(p, Load);
  }
};

}  // namespace

TKnowledgeAccess::TKnowledgeAccess() : mysql_(std::make_unique<TMySQL>()), previous_(current) {
  current = this;
  SetKnowledgeBase(std::make_unique<TKnowledgeBaseAccess>());
}

TKnowledgeAccess::~TKnowledgeAccess() {
  // Runs before the members are destroyed, so lookups no longer reach this access while its
  // connection closes.
  current = previous_;
  SetKnowledgeBase(current ? std::make_unique<TKnowledgeBaseAccess>() : nullptr);
}

TMySQL& MySQL() {
  assert(current && "no knowledge access is current");
  return *current->mysql_;
}

void SetWebServiceSource(std::unique_ptr<TKnowledgeSource> source) {
  assert(current && "no knowledge access is current");
  current->webService_ = std::move(source);
}

TKnowledgeSource* ActiveSource() {
  if (!current) return nullptr;
  return Settings().UseWebservice ? current->webService_.get() : current->mysql_.get();
}

bool LinksNeedNoRead(TVertexProperty& p, bool Load) {
  if (!Load) p.Links.IsLoaded = false;
  return !Load;
}

bool SentencesNeedNoRead(TVertexProperty& p, bool Load) {
  // The type is tested first: anything but an interaction is marked loaded even when Load is
  // false.
  if (!IsInteractionType(p.ComponentType))
    p.Sentences.IsLoaded = true;
  else if (!Load)
    p.Sentences.IsLoaded = false;
  else
    return false;
  return true;
}

TKbContext KbContext() {
  return {ActiveSource(),
          CancelFlags(),
          {Dictionaries().InteractionEntityId, Settings().LoadLinksEnabled,
           Settings().LoadSentencesEnabled},
          LayoutChoice()};
}

void CancelRunningStatement() {
  // Goes to the MySQL module whichever road the settings choose.
  if (current) current->mysql_->CancelRunningStatement();
}

bool Connect() {
  // Lives until the function returns, so the short wait covers both the login and the dictionary
  // read, which is tried only after the road has opened.
  const TShortWait quick(TShortWait::WindowRead);
  TKnowledgeSource* source = ActiveSource();
  return source && source->OpenConnection() && source->ReadInitInfo();
}

}  // namespace kavrino
