/*
 * Stores a graph and its dictionaries as a compact run of bytes and reads them back. TBinaryWriter
 * and TBinaryReader convert single values, and the functions built on them fix the order of the
 * fields. The form has no tags and no version number, so reader and writer must agree on each
 * field, its width and its place; a change to one needs the same change in the other and in the
 * minimum record sizes. Reading fills a separate graph, which the workspace receives only after
 * the last field has been read.
 */
#include "files/graph_binary.h"

#include <bit>
#include <cstring>
#include <memory>
#include <string>

#include "model/common_variables.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/workspace.h"

namespace kavrino {

// Values are written as they lie in memory, without swapping bytes.
static_assert(std::endian::native == std::endian::little, "the form is little-endian");

namespace {

// Smallest encodings of the records, for checking counts against the bytes left.
constexpr std::int64_t kMinVertexBytes = 4 + 4 + 8 + 8 + 4 + 4 + 1 + 4 + 1 + 1 + 4 + 1 + 4 + 4;
// The terms follow WriteEdge field by field, with an empty Role as its 4-byte length, 67 bytes in
// all. A term that is too large would make GetCount refuse good data, so a new field is added here
// with its smallest size.
constexpr std::int64_t kMinEdgeBytes = 4 + 4 + 4 + 12 + 1 + 8 + 2 + 1 + 1 + 12 + 8 + 2 + 8;

// The overload, and with it the width in the stream, is chosen by the argument's type. Changing
// the declared type of a stored field therefore changes the form, and the matching Get has to
// follow.
class TBinaryWriter {
 public:
  explicit TBinaryWriter(TStream& stream) : stream_(stream) {}

  // Copies the bytes of the object itself, so T has to be a plain number. Counts are cast to a
  // 32-bit type by the callers to fix their width.
  template <class T>
  void Put(T value) {
    stream_.WriteBuffer(&value, sizeof value);
  }
  void Put(bool value) { Put(std::uint8_t(value)); }
  void Put(const TGLColor3& c) { Put(c.R), Put(c.G), Put(c.B); }
  void Put(std::string_view text) {
    Put(std::int32_t(text.size()));
    stream_.WriteBuffer(text.data(), text.size());
  }
  // This overload and the next are needed because a Text or std::string would otherwise match the
  // template exactly, and the bytes of the object would be written instead of its characters.
  void Put(const Text& text) { Put(text.view()); }
  void Put(const std::string& text) { Put(std::string_view(text)); }

 private:
  TStream& stream_;
};

// Keeps left_ as the number of bytes not yet taken and lowers it before each read, so that lengths
// and counts from the stream are compared with what can still follow before memory is set aside
// for them.
class TBinaryReader {
 public:
  explicit TBinaryReader(TStream& stream) : stream_(stream) {
    const std::int64_t size = stream.Size();
    const std::int64_t position = stream.Position();
    // A stream that gives a negative size or position counts as having nothing left, so the first
    // Get throws.
    left_ = size >= 0 && position >= 0 ? size - position : 0;
  }

  template <class T>
  T Get() {
    Take(sizeof(T));
    T value;
    stream_.ReadBuffer(&value, sizeof value);
    return value;
  }
  bool GetBool() { return Get<std::uint8_t>() != 0; }
  TGLColor3 GetColor() {
    TGLColor3 c;
    c.R = Get<float>(), c.G = Get<float>(), c.B = Get<float>();
    return c;
  }
  std::string GetString() {
    const auto length = Get<std::int32_t>();
    if (length < 0) throw EReadError("A text with a negative length");
    // Comes before the allocation: a length of 1000 with 20 bytes left throws without creating the
    // text.
    Take(std::size_t(length));
    std::string text(std::size_t(length), '\0');
    stream_.ReadBuffer(text.data(), text.size());
    return text;
  }
  /// A count of records that take at least minBytes each.
  std::int32_t GetCount(std::int64_t minBytes) {
    const auto n = Get<std::int32_t>();
    // The count's own four bytes are already taken from left_. With 100 bytes left and records of
    // at least 67, the division gives 1, so a count of 2 is refused.
    if (n < 0 || n > left_ / minBytes)
      throw EReadError("A count of " + std::to_string(n) + " beyond the data");
    return n;
  }

 private:
  void Take(std::size_t bytes) {
    if (std::int64_t(bytes) > left_) throw EReadError("The data ends early");
    left_ -= std::int64_t(bytes);
  }

  TStream& stream_;
  std::int64_t left_;
};

// Level and Connectivity are not stored. ReadVertex takes the fields in exactly this order.
void WriteVertex(TBinaryWriter& out, const TVertexProperty& p) {
  out.Put(p.ComponentId), out.Put(p.ComponentType), out.Put(p.X), out.Put(p.Y);
  out.Put(p.Name);
  out.Put(p.InteractionType);
  out.Put(p.Sentences.IsLoaded);
  const TStringList& texts = *p.Sentences.Texts;
  const TStringList& ids = *p.Sentences.PubMedIds;
  out.Put(std::int32_t(texts.Count()));
  // The count written is that of the texts. A text without an id at its position gets an empty one
  // and surplus ids are dropped, so the reader finds complete pairs.
  for (int j = 0; j < texts.Count(); ++j)
    out.Put(texts.Strings(j)), out.Put(j < ids.Count() ? ids.Strings(j) : std::string());
  // Holds a place that ReadVertex reads and drops; without this byte the fields after it would
  // shift.
  out.Put(std::uint8_t(0));
  out.Put(p.Marked);
  out.Put(std::int32_t(p.Synonyms->Count()));
  for (const auto& synonym : p.Synonyms->Items())
    out.Put(synonym.String);
  out.Put(p.Links.IsLoaded);
  out.Put(std::int32_t(p.Links.Items.size()));
  for (const TLinkItem& link : p.Links.Items)
    out.Put(link.LinkId), out.Put(link.DbId);
  out.Put(std::int32_t(p.Species.size()));
  for (const TSpeciesItem& species : p.Species)
    out.Put(species.Id), out.Put(species.Name);
}

// The ends are stored as vertex indexes, which works because the vertices come earlier in the
// form. Directed is left out, since ReadEdge derives it from Direction.
void WriteEdge(TBinaryWriter& out, const TEdgeRec& e) {
  const TEdgeProperty& q = *e.Prop;
  out.Put(e.V1->Index), out.Put(e.V2->Index);
  out.Put(q.Role);
  out.Put(q.Color);
  out.Put(q.Direction), out.Put(q.Width), out.Put(q.Style), out.Put(q.ArrowType);
  out.Put(q.Selected);
  out.Put(q.SelectColor);
  out.Put(q.SelectWidth), out.Put(q.SelectStyle), out.Put(q.Weight);
}

void WriteDictionaries(TBinaryWriter& out, const TDictionaries& d) {
  out.Put(std::int32_t(d.EntityNames.Count()));
  for (int i = 0; i < d.EntityNames.Count(); ++i)
    out.Put(d.EntityIds.Strings(i)), out.Put(d.EntityNames.Strings(i));
  out.Put(d.InteractionEntityId);
  out.Put(std::int32_t(d.InteractionTypeIds.Count()));
  for (int i = 0; i < d.InteractionTypeIds.Count(); ++i)
    out.Put(d.InteractionTypeIds.Strings(i)), out.Put(d.InteractionTypeNames.Strings(i));
  out.Put(std::int32_t(d.DatabaseNames.Count()));
  for (int i = 0; i < d.DatabaseNames.Count(); ++i)
    out.Put(d.DatabaseIds.Strings(i)), out.Put(d.DatabaseNames.Strings(i)),
        out.Put(d.DatabaseLinks.Strings(i));
  out.Put(d.PubMedLink);
}

// Appends to the lists of p, so p has to be newly made, with its lists empty.
void ReadVertex(TBinaryReader& in, TVertexProperty& p) {
  p.ComponentId = in.Get<std::int32_t>();
  p.ComponentType = in.Get<std::int32_t>();
  p.X = in.Get<double>();
  p.Y = in.Get<double>();
  p.Name = Text(in.GetString());
  p.InteractionType = in.Get<std::int32_t>();
  p.Sentences.IsLoaded = in.GetBool();
  // The smallest pair is two empty texts, each a 4-byte length.
  for (std::int32_t j = in.GetCount(8); j > 0; --j) {
    p.Sentences.Texts->Add(in.GetString());
    p.Sentences.PubMedIds->Add(in.GetString());
  }
  in.Get<std::uint8_t>();  // stored as 0; the copy starts unselected
  p.Marked = in.GetBool();
  for (std::int32_t j = in.GetCount(4); j > 0; --j)
    p.Synonyms->Add(in.GetString());
  p.Links.IsLoaded = in.GetBool();
  for (std::int32_t j = in.GetCount(8); j > 0; --j) {
    Text linkId(in.GetString());
    p.Links.Items.push_back({std::move(linkId), in.Get<std::int32_t>()});
  }
  for (std::int32_t j = in.GetCount(8); j > 0; --j) {
    const auto id = in.Get<std::int32_t>();
    p.Species.push_back({id, Text(in.GetString())});
  }
}

// Needs the vertices in g already. The edge is added only after its whole record has been read, so
// a stream that ends early leaves no half-filled edge.
void ReadEdge(TBinaryReader& in, TGraph& g) {
  const auto source = in.Get<std::int32_t>();
  const auto target = in.Get<std::int32_t>();
  auto q = std::make_unique<TEdgeProperty>();
  q->Role = Text(in.GetString());
  q->Color = in.GetColor();
  q->Direction = in.Get<std::int8_t>();
  q->Width = in.Get<double>();
  q->Style = in.Get<std::uint16_t>();
  q->ArrowType = in.Get<std::uint8_t>();
  q->Selected = in.GetBool();
  q->SelectColor = in.GetColor();
  q->SelectWidth = in.Get<double>();
  q->SelectStyle = in.Get<std::uint16_t>();
  q->Weight = in.Get<double>();
  const TEdge e = g.AddEdgeByIndex(source, target);
  if (!e) throw EReadError("An edge whose ends are not among the vertices");
  // Directed is not in the form: a Direction of -1 or 1 gives true, 0 gives false.
  e->Directed = q->Direction != 0;
  // The property passes to the graph only once the edge exists; until then the unique_ptr frees it
  // if something throws.
  e->Prop = q.release();
}

// Read to the end of the form and checked, then left alone: the dictionaries of a copy are
// those of the tab it was made from.
void SkipDictionaries(TBinaryReader& in) {
  // The minimums count 4 bytes for each text of an entry: two texts give 8, and the databases with
  // their links give 12.
  for (std::int32_t i = in.GetCount(8); i > 0; --i)
    in.GetString(), in.GetString();
  in.Get<std::int32_t>();
  for (std::int32_t i = in.GetCount(8); i > 0; --i)
    in.GetString(), in.GetString();
  for (std::int32_t i = in.GetCount(12); i > 0; --i)
    in.GetString(), in.GetString(), in.GetString();
  in.GetString();
}

}  // namespace

// A null workspace still gives a complete form, with both counts 0 and the process-wide
// dictionaries, which reads back as an empty graph.
void WriteGraphBinary(TWorkSpace* WorkSpace, TStream& Stream) {
  TBinaryWriter out(Stream);
  const TGraph* g = WorkSpace ? WorkSpace->Graph.get() : nullptr;
  out.Put(std::int32_t(g ? g->VertexCount() : 0));
  for (std::int32_t i = 0; g && i < g->VertexCount(); ++i)
    WriteVertex(out, *g->GetVertex(i)->Prop);
  out.Put(std::int32_t(g ? g->EdgeCount() : 0));
  for (std::int32_t i = 0; g && i < g->EdgeCount(); ++i)
    WriteEdge(out, *g->GetEdge(i));
  WriteDictionaries(out, WorkSpace ? *FileContextOf(*WorkSpace).Dictionaries : Dictionaries());
}

bool ReadGraphBinary(TWorkSpace* WorkSpace, TStream& Stream) {
  try {
    TBinaryReader in(Stream);
    auto g = std::make_unique<TGraph>(FreeVertexProperty, FreeEdgeProperty);
    g->AddVertices(in.GetCount(kMinVertexBytes));
    for (std::int32_t k = 0; k < g->VertexCount(); ++k) {
      // A reference to the slot's own pointer, so the property belongs to the graph before
      // ReadVertex fills it, and an exception there leaves nothing without an owner.
      TVertexProperty*& p = g->GetVertex(k)->Prop;
      p = new TVertexProperty;
      ReadVertex(in, *p);
    }
    const std::int32_t edges = in.GetCount(kMinEdgeBytes);
    g->ReserveEdges(edges);
    for (std::int32_t k = 0; k < edges; ++k)
      ReadEdge(in, *g);
    SkipDictionaries(in);
    // Tested after the whole form was read, so the stream stands behind the form in this case too.
    // Throwing sends the case through the same log lines as other failures.
    if (!WorkSpace) throw std::invalid_argument("No workspace to read into");
    WorkSpace->FreeGraph();
    WorkSpace->Graph = std::move(g);
    return true;
  } catch (const std::exception& e) {
    Log("Can not read graph from file");
    Log(ExceptionClassName(e));
    Log(e.what());
    return false;
  }
}

}  // namespace kavrino
