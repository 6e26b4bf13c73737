#include "app/program_units.h"

#include "files/graph_formats.h"
#include "files/plugin_loader.h"
#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/path_layout.h"
#include "view/run_layout.h"
#include "view/slow_layout.h"
#include "view/spring_layout.h"

namespace kavrino {

void InitializeUnits() {
  RegisterSpringLayout();
  RegisterSlowLayout();
  InitKnowledgeBaseAccess();
  RegisterPathLayout();
  RegisterBuiltInGraphFormats();
  InstallLayoutHooks(WorkSpaceHooks);
  InitCommonVariables();
}

void FinalizeUnits() {
  FinalizeCommonVariables();
  WorkSpaceHooks = TWorkSpaceHooks{};
  UnloadPlugins();
  FinalizeKnowledgeBaseAccess();
  FreeRegistries();
  CloseLog();
}

}  // namespace kavrino
