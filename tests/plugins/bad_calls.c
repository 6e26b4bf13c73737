/* A plug-in that hands the host bad input: its open format joins a vertex the graph does not
 * hold, and its "init" registers a layout without a name after the format. */
#include <stddef.h>

#include "kavrino_plugin.h"

static TGetGraph getGraph;
static TAddVertex addVertex;
static TAddEdge addEdge;

static uint8_t OpenWithForeignVertex(TWorkSpace* workSpace, const char* fileName) {
  (void)fileName;
  TGraph* graph = getGraph(workSpace);
  TVertexRec* v = addVertex(graph);
  TVertexRec foreign = {0};
  return addEdge(graph, v, &foreign, 0) != NULL;
}

static void LayNothing(TGraph* graph, const int32_t* indices, uint8_t mode, uint8_t gpu,
                       uint8_t cpuCount) {
  (void)graph;
  (void)indices;
  (void)mode;
  (void)gpu;
  (void)cpuCount;
}

KAVRINO_PLUGIN_EXPORT uint8_t init(TPluginGetProcByName GetProcByName) {
  TRegisterGraphOpenFormat registerFormat =
      (TRegisterGraphOpenFormat)GetProcByName("RegisterGraphOpenFormat");
  TRegisterGraphLayout registerLayout = (TRegisterGraphLayout)GetProcByName("RegisterGraphLayout");
  getGraph = (TGetGraph)GetProcByName("GetGraph");
  addVertex = (TAddVertex)GetProcByName("AddVertex");
  addEdge = (TAddEdge)GetProcByName("AddEdge");
  if (!registerFormat || !registerLayout || !getGraph || !addVertex || !addEdge) return 1;
  TGrOpenFormat format = {"Bad calls (.bad)", "bad", OpenWithForeignVertex};
  registerFormat(format);
  TGrLayout layout = {NULL, "nameless", LayNothing, NULL, NULL};
  registerLayout(layout);
  return 0;
}
