#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "db_test_support.h"
#include "kb/knowledge_source.h"
#include "kb/mysql_data_module.h"
#include "kb/network_query.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

/// A query of the fixture knowledge base from the start objects with every object type,
/// interaction type and database of kb allowed.
inline TNetworkQuery StartingAt(std::initializer_list<TQueryObject> objects) {
  TNetworkQuery q;
  q.Components = objects;
  q.TypeFilter = {1, 2};
  q.DatabaseFilter = {1, 2};
  q.InteractionTypeFilter = {1, 2};
  return q;
}

/// A test with the knowledge-base access installed and the data module connected to the
/// fixture knowledge base `kb` of the test server, its dictionaries read.
class KnowledgeBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TestServerConfigured());
    Settings().StandAlong = false;
    MySQL().Params = TestDbParams();
    ASSERT_TRUE(Connect());
  }
  void TearDown() override { WorkSpaceHooks = {}; }
  TDbConnection& Db() { return MySQL().Connection(); }

  TKnowledgeAccess knowledge;
};

}  // namespace kavrino
