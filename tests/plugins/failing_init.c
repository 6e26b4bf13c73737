/* A plug-in whose "init" registers a format and then reports failure. */
#include "kavrino_plugin.h"

static void SaveNothing(TWorkSpace* workSpace, const char* fileName) {
  (void)workSpace;
  (void)fileName;
}

KAVRINO_PLUGIN_EXPORT uint8_t init(TPluginGetProcByName GetProcByName) {
  TRegisterGraphSaveFormat registerFormat =
      (TRegisterGraphSaveFormat)GetProcByName("RegisterGraphSaveFormat");
  TGrFormat format = {"Failing (.fail)", "fail", SaveNothing};
  if (registerFormat) registerFormat(format);
  return 1;
}
