#include "files/zel_reader.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/number_text.h"
#include "files/text_encoding.h"
#include "model/colors.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

using S = TZELXMLState;

constexpr std::array<std::string_view, 21> kElementNames{"",
                                                         "network",
                                                         "entity",
                                                         "interaction_type",
                                                         "databases",
                                                         "el",
                                                         "pubmedlink",
                                                         "vertices",
                                                         "vertex",
                                                         "synonyms",
                                                         "synonym",
                                                         "links",
                                                         "connectivity",
                                                         "item",
                                                         "link",
                                                         "sentences",
                                                         "sentence",
                                                         "species",
                                                         "organism",
                                                         "edges",
                                                         "edge"};

constexpr std::size_t kBlockSize = 1 << 16;
// Expat takes an int length; beyond this a block stops growing.
constexpr std::size_t kMaxBlockSize = std::size_t(1) << 30;

// Vertex ids compare as the hashed string lists do: without regard to ASCII letter case.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
struct IdHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (const char c : s)
      h = (h ^ static_cast<unsigned char>(Upper(c))) * 1099511628211ull;
    return h;
  }
};
struct IdEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
  }
};

/// The file ids of the vertices read, each naming the slot of the last vertex that carried
/// it. Ids in plain decimal form, as the program writes them, sit in an array indexed by
/// their value (a hash look-up per edge end would cost more than the parse); other ids, and
/// numbers far beyond the vertex count, in a hash table. A number's later entry always lands
/// where the earlier one is or in the array, so the array answers first.
class TVertexIds {
 public:
  void Add(std::string_view id, std::int32_t slot) {
    std::size_t number = 0;
    if (AsNumber(id, number) && number <= 2 * std::size_t(slot) + 1024) {
      if (number >= byNumber_.size()) byNumber_.resize(number + 1, -1);
      byNumber_[number] = slot;
    } else {
      byText_.insert_or_assign(std::string(id), slot);
    }
  }
  /// The slot, or -1.
  std::int32_t Find(std::string_view id) const {
    std::size_t number = 0;
    if (AsNumber(id, number) && number < byNumber_.size() && byNumber_[number] >= 0)
      return byNumber_[number];
    const auto found = byText_.find(id);
    return found == byText_.end() ? -1 : found->second;
  }

 private:
  // "0" or a digit string without leading zeros below 2^31: one text per number.
  static bool AsNumber(std::string_view id, std::size_t& number) {
    if (id.empty() || id.size() > 10 || (id[0] == '0' && id.size() > 1)) return false;
    std::uint64_t value = 0;
    for (const char c : id) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + std::uint64_t(c - '0');
    }
    number = std::size_t(value);
    return value < (1u << 31);
  }

  std::vector<std::int32_t> byNumber_;
  std::unordered_map<std::string, std::int32_t, IdHash, IdEqual> byText_;
};

/// The attributes of one start tag, as expat hands them over: name, value, name, value, null.
class TAttributes {
 public:
  explicit TAttributes(const char** list) : list_(list) {}
  bool Any() const { return list_[0] != nullptr; }
  /// The raw (parser-decoded) value, or null when absent.
  const char* Find(const char* name) const {
    for (const char** a = list_; *a; a += 2)
      if (std::strcmp(name, a[0]) == 0) return a[1];
    return nullptr;
  }
  /// The value's bytes; empty when absent.
  std::string Text(const char* name) const {
    const char* value = Find(name);
    return value ? BytesFromLatin1Parse(value) : std::string();
  }
  template <class T>
  T Integer(const char* name, T fallback) const {
    const char* value = Find(name);
    if (value) ParseInteger(value, fallback);
    return fallback;
  }
  const char** begin() const { return list_; }

 private:
  const char** list_;
};

}  // namespace

class TZELReader::TImpl {
 public:
  explicit TImpl(TWorkSpace& ws) : ws_(ws) {}

  bool Parse(TStream& stream);
  const std::string& Error() const { return error_; }

 private:
  static void OnStart(void* self, const char* name, const char** attributes) {
    static_cast<TImpl*>(self)->Guarded(
        [&](TImpl& r) { r.StartElement(name, TAttributes(attributes)); });
  }
  static void OnEnd(void* self, const char* name) {
    static_cast<TImpl*>(self)->Guarded([&](TImpl& r) { r.EndElement(name); });
  }
  static void OnCharacters(void* self, const char* text, int length) {
    static_cast<TImpl*>(self)->Guarded([&](TImpl& r) {
      const S state = r.states_.back();
      if (state == S::sSynonym || state == S::sSentence) r.text_.append(text, std::size_t(length));
    });
  }
  static void OnDoctype(void* self, const char*, const char*, const char*, int) {
    static_cast<TImpl*>(self)->Guarded(
        [](TImpl& r) { r.Fail("A network file may not have a DOCTYPE"); });
  }

  // An exception must not unwind through expat's C frames: it stops the parser and is
  // rethrown once expat has returned. Callbacks expat still makes after the stop are skipped.
  template <class F>
  void Guarded(F body) noexcept {
    ++events_;
    if (pending_) return;
    try {
      body(*this);
    } catch (...) {
      pending_ = std::current_exception();
      XML_StopParser(parser_, XML_FALSE);
    }
  }

  void StartDocument();
  void ReadBlocks(TStream& stream);
  bool EndDocument();
  void StartElement(std::string_view name, const TAttributes& a);
  void EndElement(std::string_view name);
  void Fail(std::string reason);
  void Push(S state) { states_.push_back(state); }

  void StartNetwork(const TAttributes& a);
  void StartNetworkChild(std::string_view name, const TAttributes& a);
  void DictionaryEntry(S group, const TAttributes& a);
  void StartVertexChild(std::string_view name, const TAttributes& a);
  void StartVertex(const TAttributes& a);
  void StartEdge(const TAttributes& a);
  void Install();

  TVertexProperty& P() { return *currentVertex_->Prop; }

  TWorkSpace& ws_;
  XML_Parser parser_ = nullptr;
  std::unique_ptr<TGraph> graph_;
  TDictionaries dictionaries_;  // the file's, when no knowledge base is connected
  TVertexIds ids_;
  std::vector<S> states_;
  TVertex currentVertex_ = nullptr;
  std::int32_t vertexCounter_ = 0;
  std::string text_;          // character data of the open synonym or sentence, as parsed
  std::string sentenceLink_;  // PubMed id of the open sentence
  bool connected_ = false;
  const std::atomic<bool>* cancelled_ = nullptr;
  bool sawElement_ = false;
  bool failed_ = false;
  std::string error_;
  std::exception_ptr pending_;  // thrown inside a callback, rethrown after the parse call
  std::uint64_t events_ = 0;    // callbacks so far: whether a block completed a token
};

void TZELReader::TImpl::Fail(std::string reason) {
  if (failed_) return;
  failed_ = true;
  error_ = std::move(reason);
  if (parser_) XML_StopParser(parser_, XML_FALSE);
}

void TZELReader::TImpl::StartDocument() {
  const TFileContext context = FileContextOf(ws_);
  cancelled_ = context.Cancelled;
  connected_ = context.KnowledgeBase->CheckConnection();
  if (!connected_) dictionaries_ = *context.Dictionaries;
  graph_ = std::make_unique<TGraph>(FreeVertexProperty, FreeEdgeProperty);
  states_ = {S::sNone};
}

bool TZELReader::TImpl::Parse(TStream& stream) {
  StartDocument();
  ReadBlocks(stream);
  return EndDocument();
}

void TZELReader::TImpl::ReadBlocks(TStream& stream) {
  struct Parser {
    XML_Parser& p;
    explicit Parser(XML_Parser& slot) : p(slot) {
      p = XML_ParserCreate("ISO-8859-1");  // bytes pass through, whatever is declared
    }
    ~Parser() {
      XML_ParserFree(p);
      p = nullptr;
    }
  } parser(parser_);
  if (!parser_) throw std::bad_alloc();
  pending_ = nullptr;
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnCharacters);
  XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);

  std::size_t blockSize = kBlockSize;
  for (bool last = false; !last && !failed_;) {
    if (*cancelled_) {
      Fail("Loading cancelled");
      return;
    }
    void* block = XML_GetBuffer(parser_, int(blockSize));
    if (!block) throw std::bad_alloc();
    const std::size_t got = stream.Read(block, blockSize);
    last = got == 0;
    const std::uint64_t eventsBefore = events_;
    const XML_Status status = XML_ParseBuffer(parser_, int(got), last);
    if (pending_) std::rethrow_exception(std::exchange(pending_, nullptr));
    // Expat scans an unfinished token (a long attribute, a comment) again with every block:
    // while blocks complete no token, each is twice the last, so the scans add up to a
    // multiple of the token's length instead of its square.
    blockSize = events_ == eventsBefore ? std::min(2 * blockSize, kMaxBlockSize) : kBlockSize;
    if (status == XML_STATUS_OK || failed_) continue;
    const XML_Error code = XML_GetErrorCode(parser_);
    // An empty file, or one with only a declaration, is an empty network.
    if (code == XML_ERROR_NO_ELEMENTS && !sawElement_) return;
    Fail("XML error at line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column " +
         std::to_string(XML_GetCurrentColumnNumber(parser_)) + ": " + XML_ErrorString(code));
  }
}

bool TZELReader::TImpl::EndDocument() {
  if (!failed_ && states_.size() != 1)
    Fail("The element " + std::string(kElementNames[std::size_t(states_.back())]) + " is open");
  if (failed_) return false;
  Install();
  return true;
}

void TZELReader::TImpl::Install() {
  ws_.FreeGraph();
  ws_.Graph = std::move(graph_);
  // The process's dictionaries belong to the UI thread, which takes these from the workspace.
  ws_.FileDictionaries =
      connected_ ? nullptr : std::make_unique<TDictionaries>(std::move(dictionaries_));
}

void TZELReader::TImpl::StartElement(std::string_view name, const TAttributes& a) {
  sawElement_ = true;
  switch (states_.back()) {
    case S::sNone:
      if (name == "network") StartNetwork(a);
      break;
    case S::sNetwork:
      StartNetworkChild(name, a);
      break;
    case S::sEntity:
    case S::sInteractionType:
    case S::sDatabases:
      if (name == "el") DictionaryEntry(states_.back(), a);
      break;
    case S::sVertices:
      if (name == "vertex") StartVertex(a);
      break;
    case S::sVertex:
      StartVertexChild(name, a);
      break;
    case S::sSynonyms:
      if (name == "synonym") Push(S::sSynonym);
      break;
    case S::sLinks:
      if (name != "link") break;
      Push(S::sLink);
      if (a.Any() && P().Links.IsLoaded)
        P().Links.Items.push_back({Text(a.Text("id")), a.Integer<std::int32_t>("db_id", 0)});
      break;
    case S::sConnectivity:
      if (name != "item") break;
      Push(S::sConnectivityItem);
      if (a.Any())
        P().Connectivity.push_back(
            {a.Integer<std::int32_t>("typeid", 0), a.Integer<std::int32_t>("count", 0)});
      break;
    case S::sSentences:
      if (name != "sentence") break;
      Push(S::sSentence);
      sentenceLink_ = a.Text("link");
      break;
    case S::sSpecies:
      if (name != "organism") break;
      Push(S::sOrganism);
      if (a.Any()) P().Species.push_back({a.Integer<std::int32_t>("id", 0), Text(a.Text("name"))});
      break;
    case S::sEdges:
      if (name != "edge") break;
      Push(S::sEdge);
      if (a.Any()) StartEdge(a);
      break;
    default:  // elements that hold no elements
      break;
  }
}

void TZELReader::TImpl::EndElement(std::string_view name) {
  const S state = states_.back();
  if (state == S::sNone) return;
  if (name != kElementNames[std::size_t(state)]) {
    Fail("Unexpected element " + std::string(name) + " in " +
         std::string(kElementNames[std::size_t(state)]));
    return;
  }
  if (state == S::sSynonym) {
    P().Synonyms->Add(BytesFromLatin1Parse(text_));
    text_.clear();
  } else if (state == S::sSentence) {
    // Texts and PubMed ids stay parallel: an absent link is an empty id.
    P().Sentences.Texts->Add(BytesFromLatin1Parse(text_));
    P().Sentences.PubMedIds->Add(sentenceLink_);
    text_.clear();
  }
  states_.pop_back();
}

void TZELReader::TImpl::StartNetwork(const TAttributes& a) {
  const char* version = a.Find("version");
  if (!version || std::strcmp(version, "2") != 0) {
    Fail(std::string("Unsupported network version ") + (version && *version ? version : "1"));
    return;
  }
  Push(S::sNetwork);
}

void TZELReader::TImpl::StartNetworkChild(std::string_view name, const TAttributes& a) {
  TDictionaries& d = dictionaries_;
  if (name == "entity") {
    if (!connected_) d.EntityNames.Clear(), d.EntityIds.Clear();
    Push(S::sEntity);
  } else if (name == "interaction_type") {
    if (!connected_) d.InteractionTypeIds.Clear(), d.InteractionTypeNames.Clear();
    Push(S::sInteractionType);
  } else if (name == "databases") {
    if (!connected_) d.DatabaseIds.Clear(), d.DatabaseNames.Clear(), d.DatabaseLinks.Clear();
    Push(S::sDatabases);
  } else if (name == "vertices") {
    vertexCounter_ = 0;
    Push(S::sVertices);
  } else if (name == "edges") {
    Push(S::sEdges);
  } else if (name == "pubmedlink") {
    Push(S::sPubmedLink);
    if (!connected_ && a.Any()) d.PubMedLink = a.Text("www");
  }
}

void TZELReader::TImpl::DictionaryEntry(S group, const TAttributes& a) {
  Push(S::sEl);
  if (connected_ || !a.Any()) return;
  TDictionaries& d = dictionaries_;
  const std::string idText = a.Text("id");
  const std::string name = a.Text("name");
  const auto id = a.Integer<std::int32_t>("id", 0);
  if (group == S::sEntity) {
    if (name == "interaction") {
      d.InteractionEntityId = id;
    } else {
      d.EntityIds.Add(idText);
      d.EntityNames.Add(name, id);
    }
  } else if (group == S::sInteractionType) {
    d.InteractionTypeIds.Add(idText);
    d.InteractionTypeNames.Add(name, id);
  } else {
    d.DatabaseIds.Add(idText);
    d.DatabaseNames.Add(name, id);
    d.DatabaseLinks.Add(a.Text("www"));
  }
}

void TZELReader::TImpl::StartVertexChild(std::string_view name, const TAttributes& a) {
  if (name == "synonyms") {
    Push(S::sSynonyms);
  } else if (name == "links") {
    // A repeated links element replaces the earlier: its items could not be kept under a
    // flag that says they were not loaded.
    P().Links.Items.clear();
    P().Links.IsLoaded = a.Any() && ParseBoolean(a.Text("isloaded"));
    Push(S::sLinks);
  } else if (name == "sentences") {
    P().Sentences.IsLoaded = a.Any() && ParseBoolean(a.Text("isloaded"));
    Push(S::sSentences);
  } else if (name == "species") {
    Push(S::sSpecies);
  } else if (name == "connectivity") {
    Push(S::sConnectivity);
  }
}

void TZELReader::TImpl::StartVertex(const TAttributes& a) {
  currentVertex_ = graph_->AddVertex();
  currentVertex_->Prop = new TVertexProperty;
  Push(S::sVertex);
  TVertexProperty& p = P();
  if (!a.Find("componentid") || !a.Find("componenttype")) {
    Fail("A vertex without componentid or componenttype");
    return;
  }
  const char* id = a.Find("id");
  ids_.Add(id && *id ? BytesFromLatin1Parse(id) : std::to_string(vertexCounter_),
           currentVertex_->Index);
  ++vertexCounter_;
  p.ComponentId = a.Integer<std::int32_t>("componentid", 0);
  p.ComponentType = a.Integer<std::int32_t>("componenttype", 0);
  p.Marked = ParseBoolean(a.Text("marked"));
  p.Name = Text(a.Text("name"));
  if (const char* x = a.Find("x")) ParseDouble(x, p.X);
  if (const char* y = a.Find("y")) ParseDouble(y, p.Y);
  p.Level = a.Integer<std::int32_t>("level", 0);
  p.InteractionType = a.Integer<std::int32_t>("interaction_type", -1);
}

void TZELReader::TImpl::StartEdge(const TAttributes& a) {
  const char* from = a.Find("from_id");
  const char* to = a.Find("to_id");
  if (!from || !to || !*from || !*to) return;
  const std::int32_t i = ids_.Find(BytesFromLatin1Parse(from));
  const std::int32_t j = ids_.Find(BytesFromLatin1Parse(to));
  // An edge to a vertex the file does not hold is dropped without a word.
  if (i < 0 || j < 0) return;
  const TEdge e = graph_->AddEdgeByIndex(i, j);
  if (!e) return;
  auto* q = new TEdgeProperty;
  e->Prop = q;
  const TGLColor3 white{1, 1, 1};
  q->Color = white;
  q->SelectColor = white;
  q->SelectWidth = 2.0;
  q->SelectStyle = 0xFFFF;
  for (const char** attribute = a.begin(); *attribute; attribute += 2) {
    const std::string_view name = attribute[0];
    const char* value = attribute[1];
    if (name == "color") {
      HexToGLColor(value, q->Color);
    } else if (name == "selectcolor") {
      HexToGLColor(value, q->SelectColor);
    } else if (name == "width") {
      ParseDouble(value, q->Width);
    } else if (name == "style") {
      ParseInteger(value, q->Style);
    } else if (name == "selectwidth") {
      ParseDouble(value, q->SelectWidth);
    } else if (name == "selectstyle") {
      ParseInteger(value, q->SelectStyle);
    } else if (name == "weight") {
      ParseDouble(value, q->Weight);
    } else if (name == "direction") {
      ParseInteger(value, q->Direction);
    } else if (name == "arrowtype") {
      ParseInteger(value, q->ArrowType);
    } else if (name == "selected") {
      q->Selected = ParseBoolean(value);
    } else if (name == "role") {
      q->Role = Text(BytesFromLatin1Parse(value));
    }
  }
  e->Directed = q->Direction != 0;
}

TZELReader::TZELReader(TWorkSpace& WorkSpace) : impl_(std::make_unique<TImpl>(WorkSpace)) {}
TZELReader::~TZELReader() = default;

bool TZELReader::Parse(TStream& Stream) {
  return impl_->Parse(Stream);
}

const std::string& TZELReader::Error() const {
  return impl_->Error();
}

}  // namespace kavrino
