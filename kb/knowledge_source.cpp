#include "kb/knowledge_source.h"

#include <cassert>

#include "kb/mysql_data_module.h"
#include "model/common_variables.h"

namespace kavrino {

namespace {

std::unique_ptr<TMySQL> mysql;
std::unique_ptr<TKnowledgeSource> webService;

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

void InitKnowledgeBaseAccess() {
  mysql = std::make_unique<TMySQL>();
  SetKnowledgeBase(std::make_unique<TKnowledgeBaseAccess>());
}

void FinalizeKnowledgeBaseAccess() {
  SetKnowledgeBase(nullptr);
  webService.reset();
  mysql.reset();
}

TMySQL& MySQL() {
  assert(mysql && "InitKnowledgeBaseAccess has not run");
  return *mysql;
}

void SetWebServiceSource(std::unique_ptr<TKnowledgeSource> source) {
  webService = std::move(source);
}

TKnowledgeSource* ActiveSource() {
  return Settings().UseWebservice ? webService.get() : mysql.get();
}

bool LinksNeedNoRead(TVertexProperty& p, bool Load) {
  if (!Load) p.Links.IsLoaded = false;
  return !Load;
}

bool SentencesNeedNoRead(TVertexProperty& p, bool Load) {
  if (p.ComponentType != Dictionaries().InteractionEntityId)
    p.Sentences.IsLoaded = true;
  else if (!Load)
    p.Sentences.IsLoaded = false;
  else
    return false;
  return true;
}

void CancelRunningStatement() {
  if (mysql) mysql->CancelRunningStatement();
}

bool Connect() {
  TKnowledgeSource* source = ActiveSource();
  return source && source->OpenConnection() && source->ReadInitInfo();
}

}  // namespace kavrino
