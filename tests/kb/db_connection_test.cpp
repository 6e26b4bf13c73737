/*
 * Runs TDbConnection against the private test server, so the tests need one configured and stop
 * early without it. The fixture opens a fresh session for each of its tests. They follow a
 * statement from its bound parameters to the typed cells of its result, and check that a refusal
 * arrives as TDbError with the server's own code. The login tests make their own connection,
 * because there Connect itself has to fail.
 */
#include "kb/db_connection.h"

#include <gtest/gtest.h>

#include <string>

#include "db_test_support.h"
#include "kb/mysql_library.h"

namespace kavrino {
namespace {

class DbConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp before Connect and skips the test body, so a missing
    // server is reported once, with its hint.
    ASSERT_TRUE(TestServerConfigured());
    db.Connect(TestDbParams());
  }
  TDbConnection db;
};

TEST(MySqlLibraryTest, TheDebianClientLibraryIsChosenAndCountsAsMySql) {
  EXPECT_EQ(DetectMySqlConnectorType(), "MySQL (libmariadb.so.3)");
  EXPECT_EQ(ConnectorType(), DetectMySqlConnectorType());
}

TEST_F(DbConnectionTest, SessionOverridesTheServersHostileDefaults) {
  // Session and global modes come back in one row, so both are read at the same moment.
  TDbResult rows = db.Query(
      "SELECT @@SESSION.sql_mode, @@GLOBAL.sql_mode, @@character_set_client, "
      "@@character_set_results, @@autocommit");
  ASSERT_TRUE(rows.Next());
  // With NO_BACKSLASH_ESCAPES on, a backslash is an ordinary character inside a literal, and text
  // escaped with backslashes would end at the wrong quote.
  EXPECT_EQ(rows.Text(0).find("NO_BACKSLASH_ESCAPES"), std::string_view::npos);
  EXPECT_EQ(rows.Text(0).find("ONLY_FULL_GROUP_BY"), std::string_view::npos);
  // The test server runs with both on, so this proves the session's own setting.
  EXPECT_NE(rows.Text(1).find("NO_BACKSLASH_ESCAPES"), std::string_view::npos);
  EXPECT_EQ(rows.Text(2), "utf8mb4");
  EXPECT_EQ(rows.Text(3), "utf8mb4");
}

TEST_F(DbConnectionTest, RowsAreTypedAndNullsReadAsEmptyOrZero) {
  TDbResult rows = db.Query(
      "SELECT 42 AS answer, -7, 2.5, NULL, 'caf\xC3\xA9', X'00FF' UNION ALL "
      "SELECT 1, 2, 3, 4, 5, 6");
  EXPECT_EQ(rows.RowCount(), 2);
  EXPECT_EQ(rows.FieldCount(), 6);
  // The column was named in lower case, so finding it here shows that the lookup ignores case.
  EXPECT_EQ(rows.FieldIndex("ANSWER"), 0);
  EXPECT_EQ(rows.FieldIndex("missing"), -1);
  ASSERT_TRUE(rows.Next());
  EXPECT_EQ(rows.Integer(0), 42);
  EXPECT_EQ(rows.Integer(1), -7);
  EXPECT_DOUBLE_EQ(rows.Real(2), 2.5);
  EXPECT_TRUE(rows.IsNull(3));
  EXPECT_EQ(rows.Text(3), "");
  EXPECT_EQ(rows.Integer(3), 0);
  EXPECT_EQ(rows.Text(4), "caf\xC3\xA9");
  // The length must be given: the bytes begin with a zero, at which a plain C string would already
  // end.
  EXPECT_EQ(rows.Text(5), std::string("\0\xFF", 2));
  ASSERT_TRUE(rows.Next());
  EXPECT_FALSE(rows.Next());
}

// Whatever the user types comes back as typed, with nothing run besides the one statement.
TEST_F(DbConnectionTest, BoundTextsReachTheServerAsOneLiteral) {
  // Each text would break a naive literal: a quote closes it early, a final backslash swallows the
  // closing quote, and a zero byte cuts it short.
  for (const std::string& text :
       {std::string("Q'1;x\\"), std::string("'; DROP TABLE link; --"), std::string("\\'\\"),
        std::string("a\0b", 3), std::string("\xE2\x80\x99 \xF0\x9F\x98\x80 %_")}) {
    TDbResult rows = db.Query("SELECT :T AS t, LENGTH(:T)", {{"T", text}});
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Text(0), text);
    // LENGTH counts bytes, as size() does, not characters. The last text is 3 + 1 + 4 + 1 + 2 = 11
    // bytes but only 6 characters.
    EXPECT_EQ(rows.Integer(1), std::int32_t(text.size()));
  }
  EXPECT_EQ(db.Query("SELECT Id FROM link WHERE Id=:Id", {{"Id", "Q'1;x\\"}}).RowCount(), 1);
}

TEST_F(DbConnectionTest, ARefusedStatementThrowsTheServersMessage) {
  try {
    db.Execute("SELECT * FROM no_such_table");
    FAIL() << "no error";
  } catch (const TDbError& e) {
    EXPECT_EQ(e.Code(), 1146u);
    EXPECT_STREQ(e.what(), "Table 'kb.no_such_table' doesn't exist");
  }
  // A refused statement must leave the session usable for the next one.
  EXPECT_EQ(db.Query("SELECT 1").RowCount(), 1);
}

TEST_F(DbConnectionTest, TwoStatementsInOneCallAreRefused) {
  EXPECT_THROW(db.Execute("SELECT 1; SELECT 2"), TDbError);
}

TEST_F(DbConnectionTest, TheReadOnlyAccountCanOnlyUseTemporaryTables) {
  EXPECT_THROW(db.Execute("DELETE FROM link"), TDbError);
  // The table belongs to this session and vanishes with it, so nothing has to be dropped.
  db.Execute("CREATE TEMPORARY TABLE t (x INT)");
  db.Execute("CREATE INDEX t_x ON t (x)");
  db.Execute("INSERT INTO t VALUES (1)");
  EXPECT_EQ(db.Query("SELECT * FROM t").RowCount(), 1);
}

TEST_F(DbConnectionTest, AKilledSessionStaysDeadWithoutReconnecting) {
  db.Execute("CREATE TEMPORARY TABLE t (x INT)");
  KillSession(db.SessionId());
  // This statement needs no table, so it would succeed on a silently reopened session. A new
  // session would also have lost t.
  EXPECT_THROW(db.Query("SELECT 1"), TDbError);
  EXPECT_THROW(db.Query("SELECT * FROM t"), TDbError);
}

TEST(DbLoginTest, AWrongPasswordOrAClosedPortIsAClearError) {
  ASSERT_TRUE(TestServerConfigured());
  TDbConnection db;
  TDbParams params = TestDbParams();
  params.Password += "x";
  try {
    db.Connect(params);
    FAIL() << "logged in with a wrong password";
  } catch (const TDbError& e) {
    EXPECT_EQ(e.Code(), 1045u);
    EXPECT_NE(std::string(e.what()).find("Access denied for user 'kavrino'"), std::string::npos);
  }
  EXPECT_FALSE(db.Connected());
  params = TestDbParams();
  params.Port = "1";
  EXPECT_THROW(db.Connect(params), TDbError);
  // The letter o makes this no number, and it has to surface as the same error type as a failed
  // login.
  params.Port = "33o6";
  EXPECT_THROW(db.Connect(params), TDbError);
  EXPECT_FALSE(db.Connected());
  // After failed logins there is no session, and a query must say so by throwing.
  EXPECT_THROW(db.Query("SELECT 1"), TDbError);
}

TEST(DbLoginTest, ANonRoutableHostGivesUpAfterTheConnectTimeout) {
  ASSERT_TRUE(TestServerConfigured());
  TDbConnection db;
  TDbParams params = TestDbParams();
  params.Host = "10.255.255.1";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(db.Connect(params, std::chrono::seconds(1)), TDbError);
  // The limit is well above the 1 s asked for, to allow for a slow machine, yet low enough to show
  // that the argument is obeyed.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace kavrino
