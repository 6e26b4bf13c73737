#include "kb/db_connection.h"

#include <errmsg.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "kb/mysql_api.h"
#include "kb/port.h"
#include "kb/watchdog.h"
#include "model/log.h"
#include "model/string_list.h"

namespace kavrino {

namespace {

const TMySqlApi& Api() {
  const TMySqlApi* api = MySqlApi();
  if (!api) throw TDbError(0, "No MySQL client library could be loaded");
  return *api;
}

// The option codes that every client library tried by DetectMySqlConnectorType shares.
static_assert(MYSQL_OPT_CONNECT_TIMEOUT == 0 && MYSQL_SET_CHARSET_NAME == 7 &&
              MYSQL_OPT_LOCAL_INFILE == 8 && MYSQL_OPT_READ_TIMEOUT == 11 &&
              MYSQL_OPT_WRITE_TIMEOUT == 12 && CR_SERVER_LOST == 2013);

// Backslash escapes on (SqlLiteral relies on them), no ONLY_FULL_GROUP_BY, the same mode
// whatever the server's default is.
constexpr std::string_view kSessionSqlMode =
    "SET SESSION sql_mode='STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
    "NO_ENGINE_SUBSTITUTION'";
// Multi-byte safe: no character of it contains the bytes of a quote or a backslash.
constexpr const char* kCharacterSet = "utf8mb4";

}  // namespace

// --- TShortWait ---

namespace {
thread_local std::optional<std::chrono::seconds> shortWait;
}  // namespace

TShortWait::TShortWait(std::chrono::seconds limit) : previous_(shortWait) {
  shortWait = limit;
}

TShortWait::~TShortWait() {
  shortWait = previous_;
}

std::optional<std::chrono::seconds> TShortWait::Limit() {
  return shortWait;
}

// --- TDbResult ---

TDbResult::TDbResult(st_mysql_res* result) : result_(result) {
  fieldCount_ = result_ ? int(Api().num_fields(result_)) : 0;
}

TDbResult::TDbResult(TDbResult&& other) noexcept
    : result_(std::exchange(other.result_, nullptr)),
      row_(std::exchange(other.row_, nullptr)),
      lengths_(std::exchange(other.lengths_, nullptr)),
      fieldCount_(std::exchange(other.fieldCount_, 0)) {}

TDbResult& TDbResult::operator=(TDbResult&& other) noexcept {
  if (this != &other) {
    Free();
    result_ = std::exchange(other.result_, nullptr);
    row_ = std::exchange(other.row_, nullptr);
    lengths_ = std::exchange(other.lengths_, nullptr);
    fieldCount_ = std::exchange(other.fieldCount_, 0);
  }
  return *this;
}

TDbResult::~TDbResult() {
  Free();
}

void TDbResult::Free() noexcept {
  if (result_) MySqlApi()->free_result(result_);
  result_ = nullptr;
  row_ = nullptr;
  lengths_ = nullptr;
}

std::int64_t TDbResult::RowCount() const {
  return result_ ? std::int64_t(Api().num_rows(result_)) : 0;
}

int TDbResult::FieldIndex(std::string_view name) const {
  for (int i = 0; i < fieldCount_; ++i) {
    if (SameTextIgnoringCase(Api().fetch_field_direct(result_, unsigned(i))->name, name)) return i;
  }
  return -1;
}

bool TDbResult::Next() {
  if (!result_) return false;
  row_ = Api().fetch_row(result_);
  lengths_ = row_ ? Api().fetch_lengths(result_) : nullptr;
  return row_ != nullptr;
}

bool TDbResult::IsNull(int column) const {
  return !row_ || column < 0 || column >= fieldCount_ || !row_[column];
}

std::string_view TDbResult::Text(int column) const {
  if (IsNull(column)) return {};
  return {row_[column], lengths_[column]};
}

std::int32_t TDbResult::Integer(int column) const {
  const std::string_view text = Text(column);
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double TDbResult::Real(int column) const {
  const std::string_view text = Text(column);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// --- TDbConnection ---

namespace {

// The kill's own connection: short enough that Cancel answers soon on a frozen server.
constexpr std::chrono::seconds kKillTimeout{2};
// A read that ends by the timeout can return a little before the full time has passed.
constexpr std::chrono::milliseconds kTimeoutSlack{200};

// KILL QUERY for the session over a connection of its own: the C API forbids using one
// MYSQL handle from two threads. False when the server could not be told.
bool SendKill(TDbParams params, std::uint64_t session) {
  params.ReadTimeout = params.WriteTimeout = kKillTimeout;
  try {
    TDbConnection killer;
    killer.Connect(params, kKillTimeout);
    killer.Execute("KILL QUERY " + std::to_string(session));
    return true;
  } catch (const TDbError& e) {
    Log("Cancel: the server was not told to stop the statement: ", e.what());
    return false;
  }
}

}  // namespace

std::unique_lock<std::mutex> TDbConnection::Claim() {
  std::unique_lock lock(busy_, std::try_to_lock);
  if (!lock) throw TDbBusy();
  return lock;
}

void TDbConnection::Connect(const TDbParams& params, std::chrono::seconds timeout) {
  const std::unique_lock lock = Claim();
  OpenSession(params, timeout);
}

void TDbConnection::OpenSession(const TDbParams& params, std::chrono::seconds timeout) {
  CloseSession();
  const TMySqlApi& api = Api();
  const std::optional<unsigned> port = ParsePort(params.Port);
  if (!port) throw TDbError(0, "The port \"" + params.Port + "\" is not a port number");
  mysql_ = api.init(nullptr);
  if (!mysql_) throw TDbError(0, "Out of memory for a MySQL connection");
  const std::chrono::seconds wait = std::min(timeout, TShortWait::Limit().value_or(timeout));
  const unsigned seconds = unsigned(wait.count());
  const unsigned readSeconds = unsigned(params.ReadTimeout.count());
  const unsigned writeSeconds = unsigned(params.WriteTimeout.count());
  const unsigned noLocalFiles = 0;
  api.options(mysql_, MYSQL_OPT_CONNECT_TIMEOUT, &seconds);
  api.options(mysql_, MYSQL_OPT_READ_TIMEOUT, &readSeconds);
  api.options(mysql_, MYSQL_OPT_WRITE_TIMEOUT, &writeSeconds);
  api.options(mysql_, MYSQL_SET_CHARSET_NAME, kCharacterSet);
  api.options(mysql_, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles);
  const auto text = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
  // No CLIENT_MULTI_STATEMENTS: the server refuses a text with more than one statement.
  try {
    if (!api.real_connect(mysql_, text(params.Host), text(params.Username), params.Password.c_str(),
                          text(params.Database), *port, nullptr, 0)) {
      throw LastError();
    }
    {
      std::lock_guard lock(cancelMutex_);
      params_ = params;
      sessionId_ = std::uint64_t(api.thread_id(mysql_));
      socket_ = api.get_socket ? int(api.get_socket(mysql_)) : -1;
    }
    connectTimeout_ = timeout;
    connected_ = true;
    RunClaimed(kSessionSqlMode);
  } catch (const TDbError&) {
    CloseSession();
    throw;
  }
}

void TDbConnection::Close() {
  const std::unique_lock lock = Claim();
  CloseSession();
}

TDbConnection::~TDbConnection() {
  CloseSession();
}

void TDbConnection::CloseSession() {
  {
    // A cancel must not shut down a socket number that the next open file may reuse.
    std::lock_guard lock(cancelMutex_);
    sessionId_ = 0;
    socket_ = -1;
  }
  if (mysql_) MySqlApi()->close(mysql_);
  mysql_ = nullptr;
  connected_ = false;
  reopen_ = false;
}

TDbError TDbConnection::LastError() const {
  return TDbError(Api().errno_(mysql_), Api().error(mysql_));
}

std::uint64_t TDbConnection::BeginStatement() {
  std::lock_guard lock(cancelMutex_);
  running_ = true;
  cut_ = TCut::None;
  return ++statement_;
}

TDbConnection::TCut TDbConnection::EndStatement() {
  std::lock_guard lock(cancelMutex_);
  running_ = false;
  return std::exchange(cut_, TCut::None);
}

// Any thread: shuts the session's socket down when that statement still runs, so that its
// wait for the server ends at once.
void TDbConnection::Cut(std::uint64_t statement, TCut why) {
  std::lock_guard lock(cancelMutex_);
  if (!running_ || statement_ != statement || socket_ < 0) return;
  Log(why == TCut::Cancelled ? "Cancel: the session's connection is cut"
                             : "No answer from the server: the session's connection is cut");
  ::shutdown(socket_, SHUT_RDWR);
  cut_ = why;
}

// A session lost to a cut or a timeout is reopened by the next statement; one lost otherwise
// (the server or an administrator ended it) stays lost.
TDbError TDbConnection::FailedStatement(TCut cut, std::chrono::nanoseconds waited) {
  const TDbError error = LastError();
  if (cut == TCut::None && error.Code() != CR_SERVER_LOST) return error;
  const std::chrono::seconds limit = cut == TCut::NoAnswer
                                         ? TShortWait::Limit().value_or(params_.ReadTimeout)
                                         : std::min(params_.ReadTimeout, params_.WriteTimeout);
  std::string why;
  if (cut == TCut::Cancelled)
    why = " (cancelled: the server did not answer)";
  else if (cut == TCut::NoAnswer || waited + kTimeoutSlack >= limit)
    why = " (no answer from the server for " + std::to_string(limit.count()) + " s)";
  else
    return error;
  reopen_ = true;
  return TDbError(error.Code(), error.what() + why);
}

std::optional<TDbResult> TDbConnection::Run(std::string_view sql) {
  const std::unique_lock lock = Claim();
  if (reopen_) {
    try {
      OpenSession(TDbParams(params_), connectTimeout_);
    } catch (const TDbError&) {
      // The server may come back for the next statement: the login is kept for it.
      reopen_ = true;
      connected_ = true;
      throw;
    }
  }
  return RunClaimed(sql);
}

std::optional<TDbResult> TDbConnection::RunClaimed(std::string_view sql) {
  if (!mysql_) throw TDbError(0, "Not connected to the knowledge base");
  const TMySqlApi& api = Api();
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t statement = BeginStatement();
  std::optional<TWatchdog> watch;
  if (const std::optional<std::chrono::seconds> limit = TShortWait::Limit())
    watch.emplace(*limit, [this, statement] { Cut(statement, TCut::NoAnswer); });
  const bool sent = api.real_query(mysql_, sql.data(), sql.size()) == 0;
  st_mysql_res* result = sent ? api.store_result(mysql_) : nullptr;
  const bool failed = !sent || (!result && api.field_count(mysql_) != 0);
  watch.reset();
  const TCut cut = EndStatement();
  const auto waited = std::chrono::steady_clock::now() - start;
  serverTime_ += waited;
  if (failed) throw FailedStatement(cut, waited);
  // The answer came as the socket was being cut: this statement worked, the session did not.
  if (cut != TCut::None) reopen_ = true;
  if (!result) return std::nullopt;
  return TDbResult(result);
}

void TDbConnection::Execute(std::string_view sql) {
  Run(sql);
}

void TDbConnection::Execute(std::string_view sql, std::initializer_list<TSqlParam> params) {
  Run(BindParams(sql, params));
}

TDbResult TDbConnection::Query(std::string_view sql) {
  std::optional<TDbResult> result = Run(sql);
  if (!result) throw TDbError(0, "The statement returned no rows: " + std::string(sql));
  return std::move(*result);
}

TDbResult TDbConnection::Query(std::string_view sql, std::initializer_list<TSqlParam> params) {
  return Query(BindParams(sql, params));
}

std::uint64_t TDbConnection::SessionId() const {
  std::lock_guard lock(cancelMutex_);
  return sessionId_;
}

bool TDbConnection::CancelRunningStatement() {
  TDbParams params;
  std::uint64_t session = 0, statement = 0;
  {
    std::lock_guard lock(cancelMutex_);
    if (!running_) return false;
    params = params_;
    session = sessionId_;
    statement = statement_;
  }
  if (!SendKill(params, session)) Cut(statement, TCut::Cancelled);
  return true;
}

}  // namespace kavrino
