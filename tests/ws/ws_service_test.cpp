// The knowledge base over the test web service: session, dictionaries, queries, loading,
// merging, details and searches, and every way a call can fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "kb/query_steps.h"
#include "kb/ws_convert.h"
#include "kb/ws_errors.h"
#include "model/graph_test_support.h"
#include "model/string_list.h"
#include "ws_fixture.h"

namespace kavrino {
namespace {

using ws_test::FixtureQuery;
using ws_test::TMisbehaviour;
using ws_test::TTestService;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TVertex Find(const TGraph& g, std::int32_t id, std::int32_t type) {
  for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i) {
    const TVertex v = g.GetVertex(i);
    if (v->Prop->ComponentId == id && v->Prop->ComponentType == type) return v;
  }
  return nullptr;
}

class WebServiceSourceTest : public WebServiceTest {
 protected:
  void SetUp() override {
    WebServiceTest::SetUp();
    service.SetPendingPolls(0);
    ASSERT_TRUE(Connect());
  }
  /// Loads the network of the canned query named `name` into ws.
  void LoadFixture(const std::string& name) {
    ASSERT_EQ(Load(FixtureQuery(name).Query).Status, TLoadStatus::Loaded);
  }
};

TEST_F(WebServiceTest, ConnectingLogsInAndReadsTheDictionaries) {
  ASSERT_TRUE(Connect());
  EXPECT_TRUE(KnowledgeBase().CheckConnection());
  EXPECT_TRUE(SessionId().starts_with("session-"));
  const TDictionaries& d = Dictionaries();
  EXPECT_EQ(d.InteractionEntityId, 9);
  EXPECT_EQ(d.EntityIds.Count(), 4);
  EXPECT_EQ(d.EntityNames.Strings(3), "Interaction");
  EXPECT_EQ(d.InteractionTypeNames.Strings(0), "activation");
  ASSERT_EQ(d.DatabaseLinks.Count(), 3);
  EXPECT_EQ(d.DatabaseLinks.Strings(1), "");
  EXPECT_EQ(d.PubMedLink, "http://pm/%s");
  EXPECT_EQ(service.CallLog(), (std::vector<std::string>{"Authorization", "GetInitialData"}));
  EXPECT_EQ(service.LastContentType(), "binary");
  // The password and the granted session id are credentials.
  EXPECT_FALSE(Contains(LogText(), TTestService::kPassword));
  EXPECT_FALSE(Contains(LogText(), SessionId()));
}

TEST_F(WebServiceTest, ARefusedLoginLeavesNoSessionAndReadsNothing) {
  service.RefuseLogins(true);
  EXPECT_FALSE(Connect());
  EXPECT_EQ(SessionId(), "ERROR");
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
  EXPECT_EQ(service.Calls("GetInitialData"), 0);
  EXPECT_EQ(Dictionaries().EntityIds.Count(), 0);
  EXPECT_TRUE(Contains(LogText(), "SessionId = ERROR\n"));
}

TEST_F(WebServiceTest, ANetworkQueryIsNotSentWithoutASession) {
  EXPECT_EQ(RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext()).Status,
            TQueryStatus::NotConnected);
  EXPECT_TRUE(service.CallLog().empty());
}

TEST_F(WebServiceTest, AnAddressThatCannotServeFailsTheLoginWithAReason) {
  const std::string closed = "http://127.0.0.1:1/services/ZELService";
  struct Case {
    std::string address;
    std::string logged;
  };
  const Case cases[] = {
      {closed, "Exception: HTTP Request to " + closed + " failed."},
      {"ftp://127.0.0.1/ZELService", "must begin with http:// or https://"},
      {"127.0.0.1:8000/services/ZELService", "not a valid address"},
      {"http://someone:hidden-pw@127.0.0.1:1/x", "HTTP Request to http://127.0.0.1:1/x failed."},
  };
  for (const Case& c : cases) {
    Settings().WebServiceAddress = c.address;
    EXPECT_FALSE(Connect()) << c.address;
    EXPECT_EQ(SessionId(), "ERROR");
    EXPECT_TRUE(Contains(LogText(), c.logged)) << c.address << "\n" << LogText();
  }
  EXPECT_FALSE(Contains(LogText(), "hidden-pw"));
}

TEST_F(WebServiceTest, TheProxyOfTheSettingsCarriesTheRequestsAndItsLogin) {
  service.RequireProxyAuthorization(true);
  Settings().WebServiceAddress = "http://kb.invalid/services/ZELService";
  Settings().UseProxy = true;
  Settings().ProxyServer = "127.0.0.1";
  Settings().ProxyPort = std::to_string(service.Port());
  Settings().ProxyUsername = "proxy-user";
  Settings().ProxyPassword = "proxy;pw";
  ASSERT_TRUE(Connect());
  EXPECT_EQ(service.LastTarget(), "http://kb.invalid/services/ZELService");
  // base64 of "proxy-user:proxy;pw"
  EXPECT_EQ(service.LastProxyAuthorization(), "Basic cHJveHktdXNlcjpwcm94eTtwdw==");
  EXPECT_FALSE(Contains(LogText(), "proxy;pw"));

  Settings().ProxyPort = "99999";
  EXPECT_FALSE(Connect());
  EXPECT_TRUE(Contains(LogText(), "The proxy port must be a number from 1 to 65535"));
}

TEST_F(WebServiceTest, WithoutAProxyTheEnvironmentsProxyIsNotUsed) {
  ::setenv("http_proxy", "http://127.0.0.1:1", 1);
  ::setenv("HTTP_PROXY", "http://127.0.0.1:1", 1);
  const bool connected = Connect();
  ::unsetenv("http_proxy");
  ::unsetenv("HTTP_PROXY");
  EXPECT_TRUE(connected);
  EXPECT_EQ(service.LastTarget(), "/services/ZELService");
}

class WebServiceTlsTest : public WebServiceTest {
 protected:
  WebServiceTlsTest() : WebServiceTest(true) {}
};

TEST_F(WebServiceTlsTest, AServerCertificateThatDoesNotVerifyFailsTheLogin) {
  EXPECT_TRUE(service.Address().starts_with("https://"));
  EXPECT_FALSE(Connect());
  EXPECT_EQ(service.Calls("Authorization"), 0);
  EXPECT_TRUE(Contains(LogText(), "HTTP Request to " + service.Address() + " failed."));
  EXPECT_TRUE(Contains(LogText(), "certificate")) << LogText();
}

TEST_F(WebServiceSourceTest, ANetworkQueryIsSentPolledUntilDoneAndLoaded) {
  service.SetPendingPolls(2);
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 2").Query, KbContext());
  ASSERT_EQ(outcome.Status, TQueryStatus::Done) << outcome.Message;
  EXPECT_EQ(service.Calls("CheckQueryStatus"), 3);
  const TWSQueryStructure sent = service.LastQuery();
  ASSERT_EQ(sent.Components.size(), 1u);
  EXPECT_EQ(sent.Components[0], (TWSComponent{"102", "1", "2"}));
  EXPECT_EQ(sent.TypeFilterSet, "1,2");
  EXPECT_EQ(sent.DBFilterSet, "1,2");
  EXPECT_EQ(sent.TypeIntFilterSet, "1,2");
  EXPECT_EQ(sent.SpeciesFilterSet, "");
  EXPECT_FALSE(sent.OnlyDirect);

  ASSERT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::Loaded);
  EXPECT_EQ(service.LastLoadProperty(), (TWSLoadProperty{true, true}));
  const TGraph& g = *ws.Graph;
  EXPECT_EQ(g.VertexCount(), 11);
  EXPECT_EQ(g.EdgeCount(), 13);
  EXPECT_TRUE(GraphInvariantsHold(g));
  const TVertexProperty& p3 = *Find(g, 103, 1)->Prop;
  EXPECT_EQ(p3.Level, 1);
  EXPECT_FALSE(p3.Marked);
  EXPECT_EQ(p3.InteractionType, -1);
  ASSERT_EQ(p3.Links.Items.size(), 2u);
  EXPECT_EQ(p3.Links.Items[0].LinkId, "Q'1;x\\");
  ASSERT_EQ(p3.Species.size(), 1u);
  EXPECT_EQ(p3.Species[0].Name, "Homo sapiens");
  EXPECT_EQ(Find(g, 101, 1)->Prop->Synonyms->Count(), 2);
  EXPECT_TRUE(Find(g, 102, 1)->Prop->Marked);
  const TVertexProperty& i2 = *Find(g, 1002, 9)->Prop;
  EXPECT_EQ(i2.Level, 10);
  ASSERT_EQ(i2.Sentences.Texts->Count(), 1);
  EXPECT_EQ(i2.Sentences.PubMedIds->Strings(0), "");
  // I3: P3 -> I3 with direction 1; I3 -> P4 with direction -1 and the red of "zz0000".
  const TEdge in = g.EdgeBetween(Find(g, 103, 1), Find(g, 1003, 9));
  EXPECT_EQ(in->V1->Prop->ComponentId, 103);
  EXPECT_TRUE(in->Directed);
  EXPECT_EQ(in->Prop->ArrowType, 1);
  EXPECT_EQ(in->Prop->Style, 255);
  const TEdge out = g.EdgeBetween(Find(g, 103 + 1, 1), Find(g, 1003, 9));
  EXPECT_EQ(out->V1->Prop->ComponentId, 1003);
  EXPECT_EQ(out->Prop->Color.R, 1.0f);
  EXPECT_EQ(out->Prop->Role, "target");
  // I1 has six database links.
  EXPECT_EQ(g.EdgeBetween(Find(g, 101, 1), Find(g, 1001, 9))->Prop->Weight, 0.5);
  EXPECT_EQ(g.EdgeBetween(Find(g, 104, 1), Find(g, 1006, 9))->Prop->Weight, 1.0);
}

TEST_F(WebServiceSourceTest, TheLoadSettingsChooseTheDetailsTheServiceSends) {
  Settings().LoadLinksEnabled = false;
  Settings().LoadSentencesEnabled = false;
  LoadFixture("depth 1");
  EXPECT_EQ(service.LastLoadProperty(), (TWSLoadProperty{false, false}));
  const TGraph& g = *ws.Graph;
  EXPECT_FALSE(Find(g, 101, 1)->Prop->Links.IsLoaded);
  EXPECT_TRUE(Find(g, 101, 1)->Prop->Sentences.IsLoaded);
  EXPECT_FALSE(Find(g, 1001, 9)->Prop->Sentences.IsLoaded);
  EXPECT_EQ(Find(g, 1001, 9)->Prop->Sentences.Texts->Count(), 0);
}

TEST_F(WebServiceSourceTest, SlowAnswersWithinTheLimitsAreWaitedFor) {
  service.Misbehave("SendQuery", TMisbehaviour::Slow);
  service.Misbehave("GetQuery", TMisbehaviour::Slow);
  LoadFixture("depth 1");
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

TEST_F(WebServiceSourceTest, AResultWithoutObjectsLeavesTheNetworkAsItWas) {
  LoadFixture("depth 1");
  const TGraph* before = ws.Graph.get();
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("nothing found").Query, KbContext());
  ASSERT_EQ(outcome.Status, TQueryStatus::Done);
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NothingFound);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

// Whatever goes wrong with the answer, the user reads why and the previous
// network stays.
TEST_F(WebServiceSourceTest, AFailedLoadIsReportedAndLoadsNothing) {
  const std::string failed = "HTTP Request to " + service.Address() + " failed.";
  struct Case {
    TMisbehaviour how;
    std::string message;
  };
  const Case cases[] = {
      {TMisbehaviour::Fault, "Server : \"Injected fault\""},
      {TMisbehaviour::FaultHttp500, "Server : \"Injected fault\""},
      {TMisbehaviour::Http500, failed + "\nHTTP status 500"},
      {TMisbehaviour::Truncated, "The service's message is malformed: the message ends early"},
      {TMisbehaviour::Oversized, failed + "\nthe answer exceeds 65536 bytes"},
      {TMisbehaviour::OversizedChunked, failed + "\nthe answer exceeds 65536 bytes"},
      {TMisbehaviour::Garbage, "The service's message is malformed"},
      {TMisbehaviour::WrongOperation, "The service answered GetSpecs instead of GetQuery"},
      {TMisbehaviour::BadEdge, "The service's network has an edge between vertices 0 and 6 of 6"},
      {TMisbehaviour::Stall, failed + "\n"},
  };
  LoadFixture("depth 0");
  const TGraph* before = ws.Graph.get();
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  ASSERT_TRUE(outcome.Succeeded());
  for (const Case& c : cases) {
    service.Misbehave("GetQuery", c.how);
    const TLoadOutcome loaded = RunLoadQuery(ws, outcome, loading, KbContext());
    service.ReleaseStalls();
    EXPECT_EQ(loaded.Status, TLoadStatus::Failed) << c.message;
    EXPECT_TRUE(loaded.Message.starts_with(c.message)) << loaded.Message;
    EXPECT_EQ(ws.Graph.get(), before);
    EXPECT_EQ(ws.Graph->VertexCount(), 1);
    EXPECT_FALSE(loading);
  }
  EXPECT_TRUE(Contains(LogText(), "Webservice connection fail\nERROR: TWsTransportError\n"));
}

TEST_F(WebServiceSourceTest, AFailedStatusRequestFailsTheQueryAndNothingIsLoaded) {
  LoadFixture("depth 0");
  const int polls = service.Calls("CheckQueryStatus");
  service.Misbehave("CheckQueryStatus", TMisbehaviour::Http500);
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_TRUE(outcome.Message.ends_with("HTTP status 500")) << outcome.Message;
  EXPECT_EQ(service.Calls("CheckQueryStatus"), polls + 1);
  EXPECT_TRUE(Contains(LogText(), "Webservice connection fail\n"));
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
  EXPECT_EQ(service.Calls("GetQuery"), 1);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
}

TEST_F(WebServiceSourceTest, ARefusedQueryIsNotPolledNorLoaded) {
  service.Misbehave("SendQuery", TMisbehaviour::Refused);
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_EQ(outcome.Message, "The web service refused the query");
  EXPECT_EQ(service.Calls("CheckQueryStatus"), 0);
}

TEST_F(WebServiceSourceTest, AnExpiredSessionIsRenewedOnceAndTheQuerySentAgain) {
  const std::string first = SessionId();
  service.ExpireSessions();
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Done) << outcome.Message;
  EXPECT_NE(SessionId(), first);
  const std::vector<std::string> expected = {"Authorization", "GetInitialData", "SendQuery",
                                             "Authorization", "SendQuery"};
  const std::vector<std::string> log = service.CallLog();
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5), expected);
  EXPECT_EQ(Load(FixtureQuery("depth 1").Query).Status, TLoadStatus::Loaded);
}

TEST_F(WebServiceSourceTest, ASessionThatCannotBeRenewedFailsTheQuery) {
  service.ExpireSessions();
  service.RefuseLogins(true);
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_EQ(outcome.Message, "Client : \"Invalid session\"");
  EXPECT_EQ(service.Calls("SendQuery"), 1);
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
}

TEST_F(WebServiceSourceTest, ASecondFailureAfterANewLoginFailsTheQuery) {
  service.Misbehave("SendQuery", TMisbehaviour::Fault, 2);
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_EQ(outcome.Message, "Server : \"Injected fault\"");
  EXPECT_EQ(service.Calls("SendQuery"), 2);
  EXPECT_EQ(service.Calls("Authorization"), 2);
}

TEST_F(WebServiceSourceTest, AnExpandMergesTheResultAndAFailedOneChangesNothing) {
  LoadFixture("depth 0");
  const TQueryOutcome failing = RunNetworkQuery(FixtureQuery("expand from P1").Query, KbContext());
  service.Misbehave("GetQuery", TMisbehaviour::BadEdge);
  EXPECT_EQ(RunExpandQuery(ws, failing, loading, KbContext()).Status, TLoadStatus::Failed);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_EQ(ws.UndoCount, 0);

  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("expand from P1").Query, KbContext());
  ASSERT_EQ(RunExpandQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::Loaded);
  const TGraph& g = *ws.Graph;
  EXPECT_EQ(g.VertexCount(), 4);
  EXPECT_EQ(g.EdgeCount(), 2);
  EXPECT_TRUE(GraphInvariantsHold(g));
  EXPECT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(Find(g, 201, 2)->Prop->Level, 0);
  EXPECT_EQ(Find(g, 1006, 9)->Prop->Links.Items.size(), 12u);
  EXPECT_TRUE(Contains(LogText(), "Webservice: END load\n"));
}

TEST_F(WebServiceSourceTest, DetailsAreReadOnDemand) {
  TVertexProperty p3, i1, p1;
  p3.ComponentId = 103;
  p3.ComponentType = 1;
  p3.Links.Items.push_back({Text("old"), 9});
  ASSERT_TRUE(KnowledgeBase().LoadLinks(p3, true));
  EXPECT_TRUE(p3.Links.IsLoaded);
  ASSERT_EQ(p3.Links.Items.size(), 2u);
  EXPECT_EQ(p3.Links.Items[1].LinkId, "P3ACC");
  EXPECT_EQ(p3.Links.Items[1].DbId, 2);

  i1.ComponentId = 1001;
  i1.ComponentType = 9;
  i1.Sentences.Texts->Add("kept");
  i1.Sentences.PubMedIds->Add("0");
  ASSERT_TRUE(KnowledgeBase().LoadSentences(i1, true));
  EXPECT_TRUE(i1.Sentences.IsLoaded);
  ASSERT_EQ(i1.Sentences.Texts->Count(), 3);
  EXPECT_EQ(i1.Sentences.Texts->Strings(2), "P1 and P2 again");
  EXPECT_EQ(i1.Sentences.PubMedIds->Strings(1), "111");

  p1.ComponentId = 101;
  p1.ComponentType = 1;
  const int calls = int(service.CallLog().size());
  EXPECT_TRUE(KnowledgeBase().LoadSentences(p1, true));
  EXPECT_TRUE(p1.Sentences.IsLoaded);
  EXPECT_TRUE(KnowledgeBase().LoadLinks(p1, false));
  EXPECT_FALSE(p1.Links.IsLoaded);
  EXPECT_EQ(int(service.CallLog().size()), calls);

  service.Misbehave("GetLinks", TMisbehaviour::Http500);
  EXPECT_FALSE(KnowledgeBase().LoadLinks(p3, true));
  EXPECT_EQ(p3.Links.Items.size(), 2u);
}

TEST_F(WebServiceSourceTest, SynonymAndOrganismSearchesAskTheService) {
  const auto any = Source().FindComponentsBySynonym("p%", true, 0, 200, SearchCancelled());
  std::map<std::int32_t, std::vector<std::string>> synonyms;
  for (const TComponentMatch& m : any)
    synonyms[m.ComponentId] = m.Synonyms;
  EXPECT_EQ(synonyms.size(), 4u);
  EXPECT_EQ(synonyms[101], (std::vector<std::string>{"P1", "p1alias"}));
  const auto p4 = Source().FindComponentsBySynonym("P4", false, 1, 200, SearchCancelled());
  ASSERT_EQ(p4.size(), 1u);
  EXPECT_EQ(p4[0].SpeciesId, -1);
  EXPECT_EQ(p4[0].EntityName, "Protein");
  EXPECT_EQ(Source().FindComponentsBySynonym("%", true, 0, 2, SearchCancelled()).size(), 2u);
  EXPECT_TRUE(Source().FindComponentsBySynonym("G1", false, 1, 200, SearchCancelled()).empty());

  const auto human = Source().FindOrganismsBySynonym("hum%");
  ASSERT_EQ(human.size(), 1u);
  EXPECT_EQ(human[0].ComponentId, 501);
  EXPECT_EQ(human[0].Name, "Homo sapiens");

  service.ExpireSessions();
  EXPECT_EQ(Source().FindOrganismsBySynonym("mouse").size(), 1u);
  service.ExpireSessions();
  service.RefuseLogins(true);
  EXPECT_THROW(Source().FindComponentsBySynonym("p%", true, 0, 200, SearchCancelled()),
               TWsNoSession);
}

// A service that gives no answer in time would not answer a new login either: the call is not
// repeated under one, so the user-interface thread waits one short timeout, not three.
TEST_F(WebServiceSourceTest, ACallTheServiceLeavesUnansweredIsNotRepeatedUnderANewLogin) {
  Source().Limits.ShortCallTimeout = std::chrono::seconds(1);
  ASSERT_TRUE(Connect());
  const int logins = service.Calls("Authorization");
  service.Misbehave("GetSpecs", ws_test::TMisbehaviour::Stall);
  EXPECT_THROW(Source().FindOrganismsBySynonym("hum%"), TWsTimeout);
  service.ReleaseStalls();
  EXPECT_EQ(service.Calls("Authorization"), logins);
  EXPECT_EQ(Source().FindOrganismsBySynonym("hum%").size(), 1u);
}

TEST_F(WebServiceSourceTest, APathwayQueryTravelsWithItsSlots) {
  TPathQuery query;
  query.Objects.push_back({{{101, 1}}, {}, {1}, {}});
  query.Objects.push_back({{}, {{0, "UP-P1"}}, {1, 2}, {501}});
  query.Interactions.push_back({{1, 2}, {1}, TPathDirection::RightToLeft});
  const TQueryOutcome outcome = RunPathQuery(query, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Done);
  TWSPathQueryStructure path;
  path.ObjectList.push_back({{{"101", "1"}}, {}, "1", ""});
  path.ObjectList.push_back({{}, {{"0", "UP-P1"}}, "1,2", "501"});
  path.InteractionList.push_back({"1,2", "1", -1});
  EXPECT_EQ(service.LastPathQuery(), path);
  EXPECT_EQ(Source().Proxy()->GetSynonyms(SessionId(), 101, 1), (TWSStrings{"P1", "p1alias"}));
}

}  // namespace
}  // namespace kavrino
