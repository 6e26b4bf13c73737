/* Kavrino plug-in interface.
 *
 * A plug-in is a shared object (file name ending in ".so") in the "plugins" folder next to the
 * Kavrino executable, or in any folder below it. Kavrino opens each one when its main window is
 * created and calls its exported function "init" with a look-up function for the host
 * functions below. Through them the plug-in registers save formats, open formats and layouts;
 * Kavrino later calls the registered procedures with a workspace (formats) or a graph
 * (layouts), which the plug-in reads through the host functions and the records declared
 * here. Plug-ins stay loaded until Kavrino ends, so the texts and procedures they register
 * must stay valid that long.
 *
 * Records are read in place. A text field points at its first character (NULL for the empty
 * text) and is zero-terminated; a dynamic-array field points at its first element (NULL when
 * empty). Use KavrinoTextLength and KavrinoArrayLength for their lengths. A layout writes only
 * X and Y of the vertex properties; an open format may fill the plain fields of the records
 * it created itself. Everything else is read-only.
 *
 * 64-bit Linux, the platform's C calling convention. */
#ifndef KAVRINO_PLUGIN_H
#define KAVRINO_PLUGIN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Host objects that plug-ins only pass back. */
typedef struct TWorkSpace TWorkSpace;
typedef struct TGraph TGraph;
typedef struct TStringList TStringList;

typedef struct TVertexRec TVertexRec;
typedef struct TEdgeRec TEdgeRec;

typedef struct TIncident {
  TVertexRec* Vertex; /* the neighbour */
  TEdgeRec* Edge;     /* the edge joining it */
} TIncident;

typedef struct TSentences {
  uint8_t IsLoaded;
  TStringList* Texts;
  TStringList* PubMedIds;
} TSentences;

typedef struct TLinkItem {
  const char* LinkId; /* text */
  int32_t DbId;
} TLinkItem;

typedef struct TLinks {
  uint8_t IsLoaded;
  TLinkItem* Items; /* dynamic array */
} TLinks;

typedef struct TSpeciesItem {
  int32_t Id;
  const char* Name; /* text */
} TSpeciesItem;

typedef struct TConnectivityItem {
  int32_t TypeId; /* entity type id */
  int32_t Count;  /* related objects of that type in the knowledge base */
} TConnectivityItem;

typedef struct TVertexProperty {
  int32_t ComponentId;
  int32_t ComponentType; /* entity type id */
  double X;
  double Y;
  int32_t WorkMark;
  int32_t Level;
  const char* Name;        /* text */
  int32_t InteractionType; /* -1 for an object */
  TSentences Sentences;
  uint8_t Selected;
  uint8_t Marked;
  TStringList* Synonyms;
  TLinks Links;
  TSpeciesItem* Species;           /* dynamic array */
  TConnectivityItem* Connectivity; /* dynamic array */
} TVertexProperty;

typedef struct TGLColor3 {
  float R, G, B;
} TGLColor3;

typedef struct TEdgeProperty {
  const char* Role; /* text */
  TGLColor3 Color;
  int8_t Direction; /* 0 undirected */
  double Width;
  uint16_t Style;
  uint8_t ArrowType;
  uint8_t Selected;
  TGLColor3 SelectColor;
  double SelectWidth;
  uint16_t SelectStyle;
  double Weight;
} TEdgeProperty;

struct TVertexRec {
  int32_t Index; /* slot in the graph */
  int32_t Reserved;
  TIncident* Incidents; /* dynamic array, one entry per visible edge */
  TVertexProperty* Prop;
  int32_t Mark;
};

struct TEdgeRec {
  int32_t Index;
  TVertexRec* V1; /* source of a directed edge */
  TVertexRec* V2; /* target */
  uint8_t Directed;
  TEdgeProperty* Prop;
  int32_t Mark;
};

/* Procedures a plug-in registers. FileName is zero-terminated UTF-8. */
typedef void (*TRunProc)(TWorkSpace* WorkSpace, const char* FileName);
/* Fills the workspace's empty graph from the file; non-zero when it read the file. */
typedef uint8_t (*TRunFunc)(TWorkSpace* WorkSpace, const char* FileName);
/* Indices: a dynamic array of vertex slots (NULL when empty). Mode 0 lays out the whole graph,
 * mode 2 moves only the given vertices. */
typedef void (*TRunLayoutProc)(TGraph* Graph, const int32_t* Indices, uint8_t Mode, uint8_t GPU,
                               uint8_t CPUCount);
typedef void (*TProcedure)(void);

typedef struct TGrFormat {
  const char* Name; /* shown in the file dialogs, e.g. "My format (.my)" */
  const char* Ext;  /* without the dot */
  TRunProc Run;
} TGrFormat;

typedef struct TGrOpenFormat {
  const char* Name;
  const char* Ext;
  TRunFunc Run;
} TGrOpenFormat;

typedef struct TLayoutParam {
  const char* Name;
  const char* Description;
  double Value;
} TLayoutParam;

typedef struct TGrLayout {
  const char* Name; /* the Layout menu item */
  const char* ShortName;
  TRunLayoutProc Run;
  TProcedure Proc;            /* kept, never called */
  const TLayoutParam* Params; /* kept, never read or freed */
} TGrLayout;

/* Host functions, found by their exact names through the look-up function. One given bad
 * input (a registration without a name, extension or procedure, an edge end the graph does
 * not hold) does nothing and returns NULL or 0; the host logs why. An "init", or the run of
 * an open or save format, during which a host function failed counts as failed. */
typedef void (*TRegisterGraphSaveFormat)(TGrFormat Format);     /* "RegisterGraphSaveFormat" */
typedef void (*TRegisterGraphOpenFormat)(TGrOpenFormat Format); /* "RegisterGraphOpenFormat" */
typedef void (*TRegisterGraphLayout)(TGrLayout Layout);         /* "RegisterGraphLayout" */
typedef TGraph* (*TGetGraph)(TWorkSpace* WorkSpace);            /* "GetGraph" */
/* Visible vertices and edges: "GetVertexCount", "GetEdgeCount". */
typedef int32_t (*TGetVertexCount)(TGraph* Graph);
typedef int32_t (*TGetEdgeCount)(TGraph* Graph);
/* The record in a slot; visible ones come first, then hidden ones; NULL beyond them.
 * "GetVertex", "GetEdge". */
typedef TVertexRec* (*TGetVertex)(TGraph* Graph, int32_t Index);
typedef TEdgeRec* (*TGetEdge)(TGraph* Graph, int32_t Index);
typedef int64_t (*TGetIncidentCount)(TVertexRec* Vertex); /* "GetIncidentCount" */
/* For open formats. "AddVertex": a new visible vertex with an empty property record (an
 * object: InteractionType -1). "AddEdge": a new edge, a solid white line of width 2, directed
 * when Direction is not 0; NULL when an end is missing or hidden. "SetVertexName": sets the
 * vertex's Name. */
typedef TVertexRec* (*TAddVertex)(TGraph* Graph);
typedef TEdgeRec* (*TAddEdge)(TGraph* Graph, TVertexRec* V1, TVertexRec* V2, int8_t Direction);
typedef void (*TSetVertexName)(TVertexRec* Vertex, const char* Name);

/* Any host function; cast it to its type above. */
typedef void (*TPluginProc)(void);
/* The look-up: the host function of that exact name, or NULL. */
typedef TPluginProc (*TPluginGetProcByName)(const char* Name);
/* The exported "init": registers what the plug-in offers; 0 when it loaded. */
typedef uint8_t (*TPluginInitProc)(TPluginGetProcByName GetProcByName);

#if defined(__GNUC__)
#define KAVRINO_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define KAVRINO_PLUGIN_EXPORT
#endif

/* Every plug-in defines this. */
KAVRINO_PLUGIN_EXPORT uint8_t init(TPluginGetProcByName GetProcByName);

/* Byte length of a text field's value. */
static inline int64_t KavrinoTextLength(const char* text) {
  return text ? ((const int64_t*)(const void*)text)[-1] : 0;
}

/* Element count of a dynamic-array field's value. */
static inline int64_t KavrinoArrayLength(const void* array) {
  return array ? ((const int64_t*)array)[-1] + 1 : 0;
}

#ifdef __cplusplus
} /* extern "C" */
#endif

#if !defined(__cplusplus)
_Static_assert(sizeof(TVertexRec) == 32, "TVertexRec");
_Static_assert(sizeof(TEdgeRec) == 48, "TEdgeRec");
_Static_assert(sizeof(TIncident) == 16, "TIncident");
_Static_assert(sizeof(TVertexProperty) == 120, "TVertexProperty");
_Static_assert(offsetof(TVertexProperty, Synonyms) == 80, "TVertexProperty.Synonyms");
_Static_assert(offsetof(TVertexProperty, Connectivity) == 112, "TVertexProperty.Connectivity");
_Static_assert(sizeof(TEdgeProperty) == 72, "TEdgeProperty");
_Static_assert(offsetof(TEdgeProperty, SelectColor) == 36, "TEdgeProperty.SelectColor");
_Static_assert(offsetof(TEdgeProperty, Weight) == 64, "TEdgeProperty.Weight");
_Static_assert(sizeof(TGrFormat) == 24 && sizeof(TGrOpenFormat) == 24, "formats");
_Static_assert(sizeof(TGrLayout) == 40 && sizeof(TLayoutParam) == 24, "layouts");
#endif

#endif /* KAVRINO_PLUGIN_H */
