#include "kb/db_connection.h"

#include <charconv>
#include <utility>

#include "kb/mysql_api.h"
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
              MYSQL_OPT_LOCAL_INFILE == 8);

// Backslash escapes on (SqlLiteral relies on them), no ONLY_FULL_GROUP_BY, the same mode
// whatever the server's default is.
constexpr std::string_view kSessionSqlMode =
    "SET SESSION sql_mode='STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
    "NO_ENGINE_SUBSTITUTION'";
// Multi-byte safe: no character of it contains the bytes of a quote or a backslash.
constexpr const char* kCharacterSet = "utf8mb4";

}  // namespace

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

void TDbConnection::Connect(const TDbParams& params, std::chrono::seconds timeout) {
  Close();
  const TMySqlApi& api = Api();
  unsigned port = 0;
  const auto [end, ec] =
      std::from_chars(params.Port.data(), params.Port.data() + params.Port.size(), port);
  if (ec != std::errc() || end != params.Port.data() + params.Port.size() || port > 65535)
    throw TDbError(0, "The port \"" + params.Port + "\" is not a port number");
  mysql_ = api.init(nullptr);
  if (!mysql_) throw TDbError(0, "Out of memory for a MySQL connection");
  const unsigned seconds = unsigned(timeout.count());
  const unsigned noLocalFiles = 0;
  api.options(mysql_, MYSQL_OPT_CONNECT_TIMEOUT, &seconds);
  api.options(mysql_, MYSQL_SET_CHARSET_NAME, kCharacterSet);
  api.options(mysql_, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles);
  const auto text = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
  // No CLIENT_MULTI_STATEMENTS: the server refuses a text with more than one statement.
  try {
    if (!api.real_connect(mysql_, text(params.Host), text(params.Username), params.Password.c_str(),
                          text(params.Database), port, nullptr, 0)) {
      throw LastError();
    }
    Execute(kSessionSqlMode);
  } catch (const TDbError&) {
    Close();
    throw;
  }
}

void TDbConnection::Close() {
  if (mysql_) MySqlApi()->close(mysql_);
  mysql_ = nullptr;
}

TDbError TDbConnection::LastError() const {
  return TDbError(Api().errno_(mysql_), Api().error(mysql_));
}

std::optional<TDbResult> TDbConnection::Run(std::string_view sql) {
  if (!mysql_) throw TDbError(0, "Not connected to the knowledge base");
  const TMySqlApi& api = Api();
  const auto start = std::chrono::steady_clock::now();
  if (api.real_query(mysql_, sql.data(), sql.size()) != 0) throw LastError();
  st_mysql_res* result = api.store_result(mysql_);
  serverTime_ += std::chrono::steady_clock::now() - start;
  if (!result) {
    if (api.field_count(mysql_) != 0) throw LastError();
    return std::nullopt;
  }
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
  return mysql_ ? std::uint64_t(Api().thread_id(mysql_)) : 0;
}

}  // namespace kavrino
