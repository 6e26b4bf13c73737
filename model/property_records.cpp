/*
 * Creates, frees and deep-copies vertex and edge records. A vertex record owns three string lists
 * through raw pointers and is therefore copied member by member; an edge record has no such lists
 * and goes through its copy constructor.
 */
#include "model/property_records.h"

#include "model/string_list.h"

namespace kavrino {

TVertexProperty::TVertexProperty()
    : Sentences{false, new TStringList, new TStringList}, Synonyms(new TStringList) {}

TVertexProperty::~TVertexProperty() {
  delete Sentences.Texts;
  delete Sentences.PubMedIds;
  delete Synonyms;
}

void FreeVertexProperty(pTVertexProperty& p) {
  delete p;
  p = nullptr;
}

void FreeEdgeProperty(pTEdgeProperty& p) {
  delete p;
  p = nullptr;
}

void CopyVertexProperty(pTVertexProperty& dest, const TVertexProperty& src) {
  // dest is freed before src is read, so src must not be the record dest points to.
  FreeVertexProperty(dest);
  auto* copy = new TVertexProperty;
  copy->ComponentId = src.ComponentId;
  copy->ComponentType = src.ComponentType;
  copy->X = src.X;
  copy->Y = src.Y;
  copy->WorkMark = src.WorkMark;
  copy->Name = src.Name;
  copy->InteractionType = src.InteractionType;
  // The constructor has already made the copy's lists; assigning contents into them keeps each
  // record owner of its own.
  copy->Sentences.IsLoaded = src.Sentences.IsLoaded;
  *copy->Sentences.Texts = *src.Sentences.Texts;
  *copy->Sentences.PubMedIds = *src.Sentences.PubMedIds;
  copy->Selected = src.Selected;
  copy->Marked = src.Marked;
  *copy->Synonyms = *src.Synonyms;
  copy->Links.IsLoaded = src.Links.IsLoaded;
  copy->Links.Items = src.Links.Items;
  copy->Species = src.Species;
  copy->Connectivity = src.Connectivity;
  dest = copy;
}

void CopyEdgeProperty(pTEdgeProperty& dest, const TEdgeProperty& src) {
  FreeEdgeProperty(dest);
  dest = new TEdgeProperty(src);
}

}  // namespace kavrino
