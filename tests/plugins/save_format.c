/* A save format: writes the counts, then one line per vertex and per edge. */
#include <stdio.h>

#include "kavrino_plugin.h"

/* Host functions set by init before the format is registered, so the save callback can use them
   unchecked. */
static TGetGraph getGraph;
static TGetVertexCount getVertexCount;
static TGetEdgeCount getEdgeCount;
static TGetVertex getVertex;
static TGetEdge getEdge;
static TGetIncidentCount getIncidentCount;

static void SaveFixture(TWorkSpace* workSpace, const char* fileName) {
  TGraph* graph = getGraph(workSpace);
  FILE* file = fopen(fileName, "w");
  if (!file) return;
  /* Two vertices A and B joined by one edge of direction 1 without a role give "2 1", a "v" line
     for each vertex, then "e 0 1 1 " with an empty last field. */
  fprintf(file, "%d %d\n", getVertexCount(graph), getEdgeCount(graph));
  for (int32_t i = 0; i < getVertexCount(graph); ++i) {
    TVertexRec* v = getVertex(graph, i);
    /* Passing a null pointer to %s is undefined, so a missing name is written as empty text. */
    const char* name = v->Prop->Name ? v->Prop->Name : "";
    /* The fields are index, name, name length and number of incident edges. The casts make the
       last two match %lld whatever integer type the host uses. */
    fprintf(file, "v %d %s %lld %lld\n", v->Index, name,
            (long long)KavrinoTextLength(v->Prop->Name), (long long)getIncidentCount(v));
  }
  for (int32_t i = 0; i < getEdgeCount(graph); ++i) {
    const TEdgeRec* e = getEdge(graph, i);
    /* The ends are written as vertex indices, the same numbers that open the "v" lines, which ties
       an edge to its vertices. */
    fprintf(file, "e %d %d %d %s\n", e->V1->Index, e->V2->Index, e->Prop->Direction,
            e->Prop->Role ? e->Prop->Role : "");
  }
  fclose(file);
}

KAVRINO_PLUGIN_EXPORT uint8_t init(TPluginGetProcByName GetProcByName) {
  TRegisterGraphSaveFormat registerFormat =
      (TRegisterGraphSaveFormat)GetProcByName("RegisterGraphSaveFormat");
  getGraph = (TGetGraph)GetProcByName("GetGraph");
  getVertexCount = (TGetVertexCount)GetProcByName("GetVertexCount");
  getEdgeCount = (TGetEdgeCount)GetProcByName("GetEdgeCount");
  getVertex = (TGetVertex)GetProcByName("GetVertex");
  getEdge = (TGetEdge)GetProcByName("GetEdge");
  getIncidentCount = (TGetIncidentCount)GetProcByName("GetIncidentCount");
  /* Every function must be found before the format is registered; otherwise init reports failure
     with 1. */
  if (!registerFormat || !getGraph || !getVertexCount || !getEdgeCount || !getVertex || !getEdge ||
      !getIncidentCount)
    return 1;
  TGrFormat format = {"Fixture text (.fxt)", "fxt", SaveFixture};
  registerFormat(format);
  return 0;
}
