// Answers no service should send, written byte for byte by a raw loopback server: each one
// fails its call with a clear error, and the next call works.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kb/ws_codec.h"
#include "kb/ws_errors.h"
#include "kb/ws_transport.h"
#include "raw_service.h"
#include "ws_fixture.h"

namespace kavrino {
namespace {

using ws_test::TRawAnswer;
using ws_test::TRawService;

// An HTTP answer with body that keeps the connection open.
std::string KeptAlive(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: binary\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Bytes(const std::vector<std::uint8_t>& message) {
  return {message.begin(), message.end()};
}

// Status lines and header lines that no HTTP parser should trust.
const TRawAnswer kBroken[] = {
    {"HTTP/.\n :\n", false},
    {"HTTP/.\n :\n", true},
    {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort", true},
    {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true},
    {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", true},
    {std::string("\0\0\0\0HTTP/1.1", 12), true},
};

TEST(WsRawAnswerTest, ABrokenAnswerAfterAGoodOneFailsOnlyItsOwnCall) {
  const std::vector<std::uint8_t> message{1, 2, 3};
  for (const TRawAnswer& broken : kBroken) {
    TRawService service({{KeptAlive("first"), false}, broken, {KeptAlive("third"), false}});
    TWsHttpTransport transport({service.Address(), std::nullopt, {}});
    const std::string shown = ::testing::PrintToString(broken.Bytes);
    EXPECT_EQ(Bytes(transport.Post(message, nullptr).Body), "first") << shown;
    try {
      transport.Post(message, nullptr);
      ADD_FAILURE() << "accepted " << shown;
    } catch (const TWsTransportError& e) {
      EXPECT_EQ(std::string(e.what()), "HTTP Request to " + service.Address() + " failed.");
      EXPECT_FALSE(e.Detail.empty()) << shown;
    }
    const TWsHttpTransport::TAnswer third = transport.Post(message, nullptr);
    EXPECT_EQ(third.Status, 200) << shown;
    EXPECT_EQ(Bytes(third.Body), "third") << shown;
  }
}

// The login works, and the dictionaries' answer is the broken one.
TEST_F(WebServiceTest, ABrokenDictionaryAnswerAfterTheLoginFailsTheConnection) {
  const std::string login = Bytes(WriteMessage(
      "Authorization", [](TWsWriter& w) { WriteValue(w, "result", std::string("session-raw")); }));
  TRawService raw({{KeptAlive(login), false}, {"HTTP/.\n :\n", false}});
  Settings().WebServiceAddress = raw.Address();
  EXPECT_FALSE(Connect());
  EXPECT_EQ(raw.Requests(), 2);
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
  const std::string log = LogText();
  EXPECT_NE(log.find("Procedure: ReadInitInfo\nException:TWsTransportError\nHTTP Request to " +
                     raw.Address() + " failed.\n"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace kavrino
