/* A layout: puts vertex k at (10 k, -k); mode 2 moves only the vertices it is given. */
#include "kavrino_plugin.h"

/* Filled by init and kept here, because the layout callback receives the graph but no way to look
   up host functions. */
static TGetVertexCount getVertexCount;
static TGetVertex getVertex;

static void Place(TVertexRec* v) {
  v->Prop->X = 10.0 * v->Index;
  v->Prop->Y = -1.0 * v->Index;
}

static void RunGrid(TGraph* graph, const int32_t* indices, uint8_t mode, uint8_t gpu,
                    uint8_t cpuCount) {
  (void)gpu;
  (void)cpuCount;
  /* The indices come without a count, so their length is asked of the host's array helper. Other
     modes ignore them and place the whole graph. */
  if (mode == 2) {
    for (int64_t k = 0; k < KavrinoArrayLength(indices); ++k)
      Place(getVertex(graph, indices[k]));
    return;
  }
  for (int32_t i = 0; i < getVertexCount(graph); ++i)
    Place(getVertex(graph, i));
}

static const TLayoutParam* const noParams = 0;

KAVRINO_PLUGIN_EXPORT uint8_t init(TPluginGetProcByName GetProcByName) {
  TRegisterGraphLayout registerLayout = (TRegisterGraphLayout)GetProcByName("RegisterGraphLayout");
  getVertexCount = (TGetVertexCount)GetProcByName("GetVertexCount");
  getVertex = (TGetVertex)GetProcByName("GetVertex");
  /* A nonzero result reports failure, and nothing has been registered by then. */
  if (!registerLayout || !getVertexCount || !getVertex) return 1;
  TGrLayout layout = {"Fixture grid", "grid", RunGrid, 0, noParams};
  registerLayout(layout);
  return 0;
}
