#pragma once

#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "ws_test_service.h"

namespace kavrino {

/// A test against the fixture knowledge base run over the test web service instead of the
/// server: the service answers from the same data.
template <typename DbTest>
class OverWebService : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    Settings().UseWebservice = true;
    Settings().WebServiceAddress = service.Address();
    Settings().WebServiceUsername = ws_test::TTestService::kUser;
    Settings().WebServicePassword = ws_test::TTestService::kPassword;
    service.SetPendingPolls(0);
  }
  // The road's kept-alive connection would hold the service's end for seconds.
  void TearDown() override {
    SetWebServiceSource(nullptr);
    DbTest::TearDown();
  }

  ws_test::TTestService service;
};

}  // namespace kavrino
