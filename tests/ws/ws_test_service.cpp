#include "ws_test_service.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "kb/ws_codec.h"
#include "kb_fixture_data.h"

namespace kavrino::ws_test {

namespace {

constexpr std::size_t kOversizedBytes = std::size_t(1) << 20;

// SQL LIKE: % any run, _ one character, a backslash takes the next literally; ASCII letters
// compare without case, as the fixture's latin1 collation does.
bool Like(std::string_view text, std::string_view mask) {
  if (mask.empty()) return text.empty();
  if (mask[0] == '%') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip)
      if (Like(text.substr(skip), mask.substr(1))) return true;
    return false;
  }
  if (text.empty()) return false;
  std::size_t used = 1;
  char wanted = mask[0];
  if (wanted == '\\' && mask.size() > 1) {
    wanted = mask[1];
    used = 2;
  } else if (wanted == '_') {
    return Like(text.substr(1), mask.substr(1));
  }
  return std::tolower(static_cast<unsigned char>(text[0])) ==
             std::tolower(static_cast<unsigned char>(wanted)) &&
         Like(text.substr(1), mask.substr(used));
}

std::int32_t Number(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("not a number: " + text);
  return value;
}

std::vector<std::int32_t> Numbers(const std::string& list) {
  std::vector<std::int32_t> ids;
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    ids.push_back(Number(list.substr(start, comma - start)));
    start = comma + 1;
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A query as the wire carries it, in an order-free form.
using TQueryKey = std::tuple<std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>,
                             std::vector<std::tuple<std::int32_t, std::string, std::int32_t>>,
                             std::vector<std::int32_t>, std::vector<std::int32_t>,
                             std::vector<std::int32_t>, std::vector<std::int32_t>, bool>;

TQueryKey KeyOf(const TWSQueryStructure& s) {
  TQueryKey key;
  auto& [objects, byId, species, types, databases, interactions, direct] = key;
  for (const TWSComponent& c : s.Components)
    objects.emplace_back(Number(c.ComponentId), Number(c.ComponentType), Number(c.level));
  for (const TWSComByDB& d : s.ComponentsByDatabaseID)
    byId.emplace_back(Number(d.DB_ID), d.ID, Number(d.level));
  std::sort(objects.begin(), objects.end());
  std::sort(byId.begin(), byId.end());
  species = Numbers(s.SpeciesFilterSet);
  types = Numbers(s.TypeFilterSet);
  databases = Numbers(s.DBFilterSet);
  interactions = Numbers(s.TypeIntFilterSet);
  direct = s.OnlyDirect;
  return key;
}

TQueryKey KeyOf(const TNetworkQuery& q) {
  TQueryKey key;
  auto& [objects, byId, species, types, databases, interactions, direct] = key;
  for (const TQueryObject& c : q.Components)
    objects.emplace_back(c.ComponentId, c.ComponentType, c.Level);
  for (const TQueryDatabaseId& d : q.ComponentsByDatabaseId)
    byId.emplace_back(d.DbId, d.Id, d.Level);
  std::sort(objects.begin(), objects.end());
  std::sort(byId.begin(), byId.end());
  const auto sorted = [](std::vector<std::int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  species = sorted(q.SpeciesFilter);
  types = sorted(q.TypeFilter);
  databases = sorted(q.DatabaseFilter);
  interactions = sorted(q.InteractionTypeFilter);
  direct = q.OnlyDirect;
  return key;
}

std::vector<std::uint8_t> Fault(const std::string& code, const std::string& text) {
  TWsWriter w;
  w.BeginObject("ROOT");
  w.BeginObject("Body");
  w.BeginObject("Fault");
  w.String("faultcode", code);
  w.String("faultstring", text);
  w.EndObject();
  w.EndObject();
  w.EndObject();
  return w.Take();
}

template <class T>
std::vector<std::uint8_t> Result(const std::string& operation, const T& result) {
  return WriteMessage(operation, [&](TWsWriter& w) { WriteValue(w, "result", result); });
}

// The arguments of a request, by name and kind.
struct TArgs {
  std::map<std::string, std::string, std::less<>> Texts;
  std::map<std::string, std::int64_t, std::less<>> Numbers;
  TWSQueryStructure Query;
  TWSPathQueryStructure PathQuery;
  TWSLoadProperty LoadProperty;
};

std::string OperationOf(const std::vector<std::uint8_t>& request) {
  return ReadMessage(request, [](TWsReader& r, const TWsReader::THeader& h) { r.Skip(h.Type); });
}

TArgs ArgsOf(const std::string& operation, const std::vector<std::uint8_t>& request) {
  TArgs args;
  ReadMessage(request, [&](TWsReader& r, const TWsReader::THeader& h) {
    if (h.Type == TWsType::String) {
      ReadValue(r, h, args.Texts[std::string(h.Name)]);
    } else if (h.Type == TWsType::Int32) {
      ReadValue(r, h, args.Numbers[std::string(h.Name)]);
    } else if (h.Name == "Query" && operation == "SendPathQuery") {
      ReadValue(r, h, args.PathQuery);
    } else if (h.Name == "Query") {
      ReadValue(r, h, args.Query);
    } else if (h.Name == "LoadProperty") {
      ReadValue(r, h, args.LoadProperty);
    } else {
      r.Skip(h.Type);
    }
  });
  return args;
}

const TComponentRow* Component(std::int32_t id, std::int32_t type) {
  for (const TComponentRow& c : FixtureKb().Components)
    if (c.Id == id && c.Type == type) return &c;
  return nullptr;
}

TWSStrings SynonymsOf(std::int32_t id, std::int32_t type) {
  TWSStrings synonyms;
  for (const TSynonymRow& s : FixtureKb().Synonyms)
    if (s.Id == id && s.Type == type) synonyms.push_back(s.Synonym);
  return synonyms;
}

TWSLinks LinksOf(std::int32_t id, std::int32_t type) {
  TWSLinks links;
  for (const TLinkRow& l : FixtureKb().Links)
    if (l.Id == id && l.Type == type) links.push_back({l.LinkId, l.DatabaseId});
  return links;
}

TWSSentences SentencesOf(std::int32_t interaction) {
  TWSSentences sentences;
  for (const TSentenceRow& s : FixtureKb().Sentences) {
    if (s.Interaction != interaction) continue;
    sentences.Sentences.push_back(s.Sentence);
    sentences.PubMedIDs.push_back(s.PubMedId);
  }
  sentences.IsLoaded = true;
  return sentences;
}

bool ActiveEntity(std::int32_t type) {
  const auto& active = FixtureKb().ActiveEntities;
  return std::any_of(active.begin(), active.end(), [&](const TIdName& e) { return e.Id == type; });
}

TWSConnectivity ConnectivityOf(std::int32_t id, std::int32_t type) {
  std::map<std::int32_t, std::int32_t> counts;
  for (const TPartnerRow& p : FixtureKb().Partners)
    if (p.Id1 == id && p.Type1 == type && ActiveEntity(p.Type2)) ++counts[p.Type2];
  TWSConnectivity connectivity;
  for (const auto& [partnerType, count] : counts)
    connectivity.push_back({partnerType, count});
  return connectivity;
}

TWSVertex FixtureVertex(const TResultRow& row, const TWSLoadProperty& load) {
  const auto [id, type, step] = row;
  const TComponentRow* c = Component(id, type);
  TWSVertex v;
  v.ComponentId = id;
  v.ComponentType = type;
  v.Name = c ? c->Name : "";
  v.Level = step;
  v.Marked = step == 0;
  v.Interaction_type = -1;
  if (type == FixtureKb().InteractionEntityId) {
    for (const auto& [interaction, interactionType] : FixtureKb().InteractionTypeOf)
      if (interaction == id) v.Interaction_type = interactionType;
    if (load.RequaredSentences) v.Sentences = SentencesOf(id);
  } else {
    v.Sentences.IsLoaded = true;
    v.Synonyms = SynonymsOf(id, type);
    for (const TSpeciesRow& s : FixtureKb().Species)
      if (s.Id == id && s.Type == type) v.Species.push_back({s.SpeciesId, s.ScientificName});
    v.Connectivity = ConnectivityOf(id, type);
  }
  v.DBLinks.IsLoaded = load.RequaredLinks;
  if (load.RequaredLinks) v.DBLinks.Links = LinksOf(id, type);
  return v;
}

}  // namespace

TWSGraph FixtureGraph(const TResultRows& rows, const TWSLoadProperty& load) {
  TWSGraph graph;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> position;
  for (const TResultRow& row : rows) {
    position[{std::get<0>(row), std::get<1>(row)}] = std::int32_t(graph.Vertices.size());
    graph.Vertices.push_back(FixtureVertex(row, load));
    graph.Vertices.back().Index = std::int32_t(graph.Vertices.size() - 1);
  }
  const std::int32_t interaction = FixtureKb().InteractionEntityId;
  for (const TConcernRow& c : FixtureKb().Concerns) {
    const auto i = position.find({c.Interaction, interaction});
    const auto p = position.find({c.Id, c.Type});
    if (i == position.end() || p == position.end()) continue;
    const TEdgeStyle& style = FixtureKb().Styles[std::size_t(c.StyleIndex)];
    TWSEdge e;
    e.V1 = style.Direction > 0 ? p->second : i->second;
    e.V2 = style.Direction > 0 ? i->second : p->second;
    e.Role = c.Role;
    e.Color = style.Color;
    e.Direction = style.Direction;
    e.LineWidth = style.Width;
    e.LineStyle = style.Style;
    e.ArrowType = style.ArrowType;
    graph.Edges.push_back(e);
  }
  return graph;
}

namespace {

TWSInitData FixtureInitData() {
  const TFixtureKb& kb = FixtureKb();
  TWSInitData data;
  for (const TIdName& e : kb.ActiveEntities)
    data.C_Entity.push_back({e.Id, e.Name});
  for (const TIdName& t : kb.InteractionTypes)
    data.C_InteractionType.push_back({t.Id, t.Name});
  for (const TIdName& d : kb.Databases)
    data.C_Databases.push_back({d.Id, d.Name, d.Link});
  for (const TIdName& d : kb.InteractionDbs)
    data.C_InteractionDatabases.push_back({d.Id, d.Name});
  data.C_InteractionId = kb.InteractionEntityId;
  data.C_PubMed_www = kb.PubMedLink;
  return data;
}

TWSComSpecS ComSpecs(std::int64_t limit, const std::string& mask, std::int64_t type, bool anyType) {
  std::set<std::pair<std::int32_t, std::int32_t>> found;
  TWSComSpecS hits;
  for (const TSynonymRow& s : FixtureKb().Synonyms) {
    if (!Like(s.Synonym, mask) || !(anyType || s.Type == type) || !ActiveEntity(s.Type) ||
        !found.insert({s.Id, s.Type}).second)
      continue;
    TWSComSpec hit;
    hit.ComponentId = s.Id;
    hit.ComponentType = s.Type;
    hit.Name = Component(s.Id, s.Type)->Name;
    for (const TIdName& e : FixtureKb().ActiveEntities)
      if (e.Id == s.Type) hit.EntityName = e.Name;
    hit.Synonyms = SynonymsOf(s.Id, s.Type);
    hit.SpeciesId = -1;
    bool withSpecies = false;
    for (const TSpeciesRow& sp : FixtureKb().Species) {
      if (sp.Id != s.Id || sp.Type != s.Type) continue;
      hit.SpeciesId = sp.SpeciesId;
      hit.ScientificName = sp.ScientificName;
      hits.push_back(hit);
      withSpecies = true;
    }
    if (!withSpecies) hits.push_back(hit);
  }
  if (hits.size() > std::size_t(std::max<std::int64_t>(limit, 0))) hits.resize(std::size_t(limit));
  return hits;
}

TWSSpecs Specs(const std::string& mask) {
  std::set<std::int32_t> found;
  TWSSpecs hits;
  for (const TSynonymRow& s : FixtureKb().Synonyms) {
    if (s.Type != 3 || !Like(s.Synonym, mask) || !found.insert(s.Id).second) continue;
    hits.push_back({Component(s.Id, s.Type)->Name, s.Id});
  }
  return hits;
}

std::pair<X509*, EVP_PKEY*> SelfSignedCertificate() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  return {cert, key};
}

}  // namespace

TTestService::TTestService(bool tls) : tls_(tls) {
  if (tls) {
    const auto [cert, key] = SelfSignedCertificate();
    server_ = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  server_->Post(R"(.*/services/ZELService)",
                [this](const httplib::Request& request, httplib::Response& response) {
                  Handle(request, response);
                });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test service found no port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      server_->stop();
      thread_.join();
      throw std::runtime_error("the test service did not start within 10 s");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TTestService::~TTestService() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  thread_.join();
}

std::string TTestService::Address() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
         "/services/ZELService";
}

void TTestService::RefuseLogins(bool refuse) {
  std::lock_guard lock(mutex_);
  refuseLogins_ = refuse;
}

void TTestService::RequireProxyAuthorization(bool require) {
  std::lock_guard lock(mutex_);
  requireProxyAuthorization_ = require;
}

void TTestService::ExpireSessions() {
  std::lock_guard lock(mutex_);
  sessions_.clear();
}

void TTestService::SetPendingPolls(int polls) {
  std::lock_guard lock(mutex_);
  pendingPolls_ = polls;
}

void TTestService::Misbehave(const std::string& operation, TMisbehaviour how, int times) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < times; ++i)
    misbehaviour_[operation].push_back(how);
}

void TTestService::ReleaseStalls() {
  {
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  released_.notify_all();
}

int TTestService::Calls(const std::string& operation) const {
  std::lock_guard lock(mutex_);
  return int(std::count(calls_.begin(), calls_.end(), operation));
}

std::vector<std::string> TTestService::CallLog() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int TTestService::Stalled() const {
  std::lock_guard lock(mutex_);
  return stalled_;
}

TWSQueryStructure TTestService::LastQuery() const {
  std::lock_guard lock(mutex_);
  return lastQuery_;
}

TWSPathQueryStructure TTestService::LastPathQuery() const {
  std::lock_guard lock(mutex_);
  return lastPathQuery_;
}

TWSLoadProperty TTestService::LastLoadProperty() const {
  std::lock_guard lock(mutex_);
  return lastLoadProperty_;
}

std::string TTestService::LastTarget() const {
  std::lock_guard lock(mutex_);
  return lastTarget_;
}

std::string TTestService::LastContentType() const {
  std::lock_guard lock(mutex_);
  return lastContentType_;
}

std::string TTestService::LastProxyAuthorization() const {
  std::lock_guard lock(mutex_);
  return lastProxyAuthorization_;
}

std::string TTestService::StartQuery(TResultRows rows) {
  const std::string id = "query-" + std::to_string(++nextId_);
  queries_[id] = {std::move(rows), pendingPolls_};
  return id;
}

void TTestService::Handle(const httplib::Request& request, httplib::Response& response) {
  const std::vector<std::uint8_t> body(request.body.begin(), request.body.end());
  std::unique_lock lock(mutex_);
  lastTarget_ = request.target;
  lastContentType_ = request.get_header_value("Content-Type");
  lastProxyAuthorization_ = request.get_header_value("Proxy-Authorization");
  if (requireProxyAuthorization_ && !request.target.starts_with("/") &&
      lastProxyAuthorization_.empty()) {
    response.status = 407;
    response.set_header("Proxy-Authenticate", "Basic realm=\"test\"");
    return;
  }
  std::string operation;
  try {
    operation = OperationOf(body);
  } catch (const TWsError& e) {
    response.status = 400;
    response.set_content(e.what(), "text/plain");
    return;
  }
  calls_.push_back(operation);
  auto& queued = misbehaviour_[operation];
  if (!queued.empty()) {
    const TMisbehaviour how = queued.front();
    queued.pop_front();
    if (Misbehaved(how, operation, body, response, lock)) return;
  }
  const std::vector<std::uint8_t> answer = Answer(operation, body);
  response.set_content(std::string(answer.begin(), answer.end()), "binary");
}

bool TTestService::Misbehaved(TMisbehaviour how, const std::string& operation,
                              const std::vector<std::uint8_t>& request, httplib::Response& response,
                              std::unique_lock<std::mutex>& lock) {
  const auto send = [&](const std::vector<std::uint8_t>& bytes, int status = 200) {
    response.status = status;
    response.set_content(std::string(bytes.begin(), bytes.end()), "binary");
    return true;
  };
  switch (how) {
    case TMisbehaviour::Fault:
      return send(Fault("Server", "Injected fault"));
    case TMisbehaviour::FaultHttp500:
      return send(Fault("Server", "Injected fault"), 500);
    case TMisbehaviour::Http500:
      response.status = 500;
      response.set_content("Internal error", "text/plain");
      return true;
    case TMisbehaviour::Truncated: {
      std::vector<std::uint8_t> answer = Answer(operation, request);
      answer.resize(answer.size() / 2);
      return send(answer);
    }
    case TMisbehaviour::Oversized:
      return send(std::vector<std::uint8_t>(kOversizedBytes));
    case TMisbehaviour::OversizedChunked:
      response.set_chunked_content_provider("binary",
                                            [](std::size_t offset, httplib::DataSink& sink) {
                                              static const std::string block(64 * 1024, '\0');
                                              if (offset >= kOversizedBytes) {
                                                sink.done();
                                                return true;
                                              }
                                              return sink.write(block.data(), block.size());
                                            });
      return true;
    case TMisbehaviour::Garbage:
      return send({0xde, 0xad, 0xbe, 0xef, 0x00, 0x01});
    case TMisbehaviour::WrongOperation:
      return send(Result("GetSpecs", TWSSpecs{}));
    case TMisbehaviour::Refused:
      return send(Result(operation, std::string("ERROR")));
    case TMisbehaviour::BadEdge: {
      const TArgs args = ArgsOf(operation, request);
      const auto query = queries_.find(args.Texts.at("QueryId"));
      if (query == queries_.end()) return send(Fault("Server", "Unknown query"));
      TWSGraph graph = FixtureGraph(query->second.Rows, args.LoadProperty);
      graph.Edges.push_back({0, std::int32_t(graph.Vertices.size()), {}, {}, 0, 1, 0, 0});
      return send(Result(operation, graph));
    }
    case TMisbehaviour::Slow: {
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(1200));
      lock.lock();
      return false;
    }
    case TMisbehaviour::Stall: {
      ++stalled_;
      const int releases = releases_;
      released_.wait(lock, [&] { return stopping_ || releases_ != releases; });
      --stalled_;
      return false;
    }
  }
  return false;
}

std::vector<std::uint8_t> TTestService::Answer(const std::string& operation,
                                               const std::vector<std::uint8_t>& request) {
  const TArgs args = ArgsOf(operation, request);
  if (operation == "Authorization") {
    const bool granted = !refuseLogins_ && args.Texts.at("Username") == kUser &&
                         args.Texts.at("Password") == kPassword;
    std::string session = "ERROR";
    if (granted) {
      session = "session-" + std::to_string(++nextId_);
      sessions_.insert(session);
    }
    return Result(operation, session);
  }
  if (!sessions_.contains(args.Texts.at("SessionId"))) return Fault("Client", "Invalid session");
  const auto number = [&](const char* name) { return std::int32_t(args.Numbers.at(name)); };
  if (operation == "SendQuery") {
    lastQuery_ = args.Query;
    const TQueryKey key = KeyOf(args.Query);
    for (const TFixtureQuery& q : FixtureQueries())
      if (KeyOf(q.Query) == key) return Result(operation, StartQuery(q.Rows));
    return Fault("Server", "Unknown query");
  }
  if (operation == "SendPathQuery") {
    lastPathQuery_ = args.PathQuery;
    return Result(operation, StartQuery(FixtureQuery("depth 1").Rows));
  }
  if (operation == "CheckQueryStatus" || operation == "GetQuery") {
    const auto query = queries_.find(args.Texts.at("QueryId"));
    if (query == queries_.end()) return Fault("Server", "Unknown query");
    if (operation == "GetQuery") {
      lastLoadProperty_ = args.LoadProperty;
      return Result(operation, FixtureGraph(query->second.Rows, args.LoadProperty));
    }
    if (query->second.PendingPolls > 0) {
      --query->second.PendingPolls;
      return Result(operation, std::int64_t{-1});
    }
    return Result(operation, std::int64_t(query->second.Rows.size()));
  }
  if (operation == "GetLinks")
    return Result(operation, LinksOf(number("ComponentId"), number("ComponentType")));
  if (operation == "GetSentences") return Result(operation, SentencesOf(number("ComponentId")));
  if (operation == "GetSynonyms")
    return Result(operation, SynonymsOf(number("ComponentId"), number("ComponentType")));
  if (operation == "GetInitialData") return Result(operation, FixtureInitData());
  if (operation == "GetComSpecs") {
    return Result(operation, ComSpecs(number("PLimit"), args.Texts.at("SynMask"), number("CType"),
                                      number("PisType") == 1));
  }
  if (operation == "GetSpecs") return Result(operation, Specs(args.Texts.at("organism")));
  return Fault("Client", "Unknown operation " + operation);
}

}  // namespace kavrino::ws_test
