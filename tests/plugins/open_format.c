/* An open format: lines "v <name> <x> <y>" add vertices, "e <from> <to> <direction>" edges. */
#include <stdio.h>

#include "kavrino_plugin.h"

/* Host functions looked up once by init; the open callback relies on them all being set. */
static TGetGraph getGraph;
static TGetVertex getVertex;
static TAddVertex addVertex;
static TAddEdge addEdge;
static TSetVertexName setVertexName;

static uint8_t OpenFixture(TWorkSpace* workSpace, const char* fileName) {
  TGraph* graph = getGraph(workSpace);
  FILE* file = fopen(fileName, "r");
  if (!graph || !file) return 0;
  char kind;
  uint8_t ok = 1;
  /* The blank before %c skips the line break left by the previous record. At the end of the file
     the loop stops with ok still 1, so an empty file opens successfully. */
  while (ok && fscanf(file, " %c", &kind) == 1) {
    char name[64];
    double x, y;
    int from, to, direction;
    /* The width 63 leaves room for the terminator in name, and %s ends at white space, so a name
       is a single word. */
    if (kind == 'v' && fscanf(file, "%63s %lf %lf", name, &x, &y) == 3) {
      TVertexRec* v = addVertex(graph);
      setVertexName(v, name);
      v->Prop->X = x;
      v->Prop->Y = y;
    } else if (kind == 'e' && fscanf(file, "%d %d %d", &from, &to, &direction) == 3) {
      /* Edges refer to vertices by index in the graph, so a vertex's line has to precede the edges
         that use it. A null edge ends the reading with failure. */
      ok = addEdge(graph, getVertex(graph, from), getVertex(graph, to), (int8_t)direction) != 0;
    } else {
      /* An unknown kind or a record with unreadable fields stops the reading; what was added
         before stays in the graph. */
      ok = 0;
    }
  }
  fclose(file);
  return ok;
}

KAVRINO_PLUGIN_EXPORT uint8_t init(TPluginGetProcByName GetProcByName) {
  TRegisterGraphOpenFormat registerFormat =
      (TRegisterGraphOpenFormat)GetProcByName("RegisterGraphOpenFormat");
  getGraph = (TGetGraph)GetProcByName("GetGraph");
  getVertex = (TGetVertex)GetProcByName("GetVertex");
  addVertex = (TAddVertex)GetProcByName("AddVertex");
  addEdge = (TAddEdge)GetProcByName("AddEdge");
  setVertexName = (TSetVertexName)GetProcByName("SetVertexName");
  if (!registerFormat || !getGraph || !getVertex || !addVertex || !addEdge || !setVertexName)
    return 1;
  TGrOpenFormat format = {"Fixture list (.fxl)", "fxl", OpenFixture};
  registerFormat(format);
  return 0;
}
