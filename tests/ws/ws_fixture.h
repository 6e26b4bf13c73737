#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "kb/knowledge_source.h"
#include "kb/query_steps.h"
#include "kb/ws_knowledge_source.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/workspace.h"
#include "ws_test_service.h"

namespace kavrino {

/// A test with the knowledge-base access installed, the settings pointing at a fresh test
/// service with its account, and the log in a file of its own. Not connected yet.
class WebServiceTest : public ::testing::Test {
 protected:
  explicit WebServiceTest(bool tls = false) : service(tls) {}

  void SetUp() override {
    logFile = std::filesystem::path(::testing::TempDir()) /
              ("ws-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
    std::filesystem::remove(logFile);
    OpenLog(false, logFile.string());
    knowledge.emplace();
    SetWebServiceSource(std::make_unique<TWebServiceSource>(SessionId()));
    Settings().StandAlong = false;
    Settings().UseWebservice = true;
    Settings().WebServiceAddress = service.Address();
    Settings().WebServiceUsername = ws_test::TTestService::kUser;
    Settings().WebServicePassword = ws_test::TTestService::kPassword;
    Source().Limits = {std::size_t(64) << 10, std::chrono::seconds(5), std::chrono::seconds(3)};
  }
  void TearDown() override {
    knowledge.reset();
    CloseLog();
    std::filesystem::remove(logFile);
  }

  TWebServiceSource& Source() {
    Settings().UseWebservice = true;
    return dynamic_cast<TWebServiceSource&>(*ActiveSource());
  }
  /// Everything logged so far.
  std::string LogText() const {
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Runs the query and loads its result into ws.
  TLoadOutcome Load(const TNetworkQuery& q) {
    return RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext());
  }

  ws_test::TTestService service;
  std::optional<TKnowledgeAccess> knowledge;
  std::filesystem::path logFile;
  TWorkSpace ws;
  std::atomic<bool> loading{false};
};

}  // namespace kavrino
