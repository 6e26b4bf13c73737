#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kb/sql_text.h"

// Opaque types of the client library.
struct st_mysql;
struct st_mysql_res;

namespace kavrino {

/// Where and as whom to connect: the Database section of the settings.
struct TDbParams {
  std::string Host;
  std::string Port = "3306";
  std::string Username;
  std::string Password;
  std::string Database;
  /// The longest wait for one answer (read) or one send (write) of a statement; after it a
  /// frozen or unreachable server ends the statement with an error. Fixed, not in the
  /// settings: far longer than any statement of the program's scripts takes.
  std::chrono::seconds ReadTimeout{300};
  std::chrono::seconds WriteTimeout{60};
};

/// A failure reported by the client library or the server; what() is the server's message.
class TDbError : public std::runtime_error {
 public:
  TDbError(unsigned code, const std::string& message) : std::runtime_error(message), code_(code) {}
  /// The client's or server's error number; 0 when the program found the fault itself.
  unsigned Code() const { return code_; }

 private:
  unsigned code_;
};

/// The refusal of a call while another thread uses the same connection.
class TDbBusy : public TDbError {
 public:
  TDbBusy() : TDbError(0, "The knowledge base is busy") {}
};

/// While one lives, every statement and every reopening of a session that its thread sends
/// over a TDbConnection waits for the server at most limit: then the session is cut, as a
/// cancel cuts it on a frozen server, the call fails with "(no answer from the server for N s)"
/// and the next statement opens a new session. For the calls of the user-interface thread,
/// which must not hang on a frozen or unreachable server. The innermost scope holds.
class TShortWait {
 public:
  /// The limits of the user-interface thread: a connection check, and a read that a window
  /// makes while the user waits for it.
  static constexpr std::chrono::seconds Check{3}, WindowRead{5};

  explicit TShortWait(std::chrono::seconds limit);
  ~TShortWait();
  TShortWait(const TShortWait&) = delete;
  TShortWait& operator=(const TShortWait&) = delete;

  /// The limit of the calling thread's innermost scope; none outside every scope.
  static std::optional<std::chrono::seconds> Limit();

 private:
  std::optional<std::chrono::seconds> previous_;
};

/// All rows of one statement, fetched at once. Next() moves to the first row, then on; the
/// field accessors read the current row. Texts are the server's bytes; numbers are read from
/// them in the C locale, and a null field reads as 0 or empty.
class TDbResult {
 public:
  TDbResult() = default;
  explicit TDbResult(st_mysql_res* result);
  TDbResult(TDbResult&& other) noexcept;
  TDbResult& operator=(TDbResult&& other) noexcept;
  TDbResult(const TDbResult&) = delete;
  TDbResult& operator=(const TDbResult&) = delete;
  ~TDbResult();

  std::int64_t RowCount() const;
  int FieldCount() const { return fieldCount_; }
  /// Position of the column of that name (case-insensitive), or -1.
  int FieldIndex(std::string_view name) const;
  /// Moves to the next row; false after the last one.
  bool Next();

  bool IsNull(int column) const;
  std::string_view Text(int column) const;
  std::int32_t Integer(int column) const;
  double Real(int column) const;

 private:
  void Free() noexcept;

  st_mysql_res* result_ = nullptr;
  char** row_ = nullptr;
  unsigned long* lengths_ = nullptr;
  int fieldCount_ = 0;
};

/// One connection to a MySQL or MariaDB server through the client library loaded at run time.
/// It owns the session's temporary tables. One statement per call. One thread at a time, and
/// enforced: a call while another thread's call runs throws TDbBusy instead of racing it.
/// A session is reopened only after CancelRunningStatement, a timeout or a TShortWait ended it:
/// the next statement then connects afresh with the same login (its temporary tables are gone).
class TDbConnection {
 public:
  TDbConnection() = default;
  TDbConnection(const TDbConnection&) = delete;
  TDbConnection& operator=(const TDbConnection&) = delete;
  ~TDbConnection();

  /// Closes any open session, then connects, waiting at most timeout for the server (and
  /// params' read and write timeouts for every statement after that); then sets
  /// the session's character set (utf8mb4) and an sql_mode with backslash escapes and without
  /// ONLY_FULL_GROUP_BY. Throws TDbError (the client's message) when any of it fails.
  void Connect(const TDbParams& params, std::chrono::seconds timeout = std::chrono::seconds(10));
  void Close();
  /// True between a successful Connect and Close; a session the server dropped still counts
  /// until a statement fails, and one that waits to be reopened counts.
  bool Connected() const { return connected_; }

  /// Runs one statement; a result set it returns is discarded. Throws TDbError.
  void Execute(std::string_view sql);
  void Execute(std::string_view sql, std::initializer_list<TSqlParam> params);
  /// Runs one statement that returns rows and fetches them all. Throws TDbError.
  TDbResult Query(std::string_view sql);
  TDbResult Query(std::string_view sql, std::initializer_list<TSqlParam> params);

  /// The server's id of this session (CONNECTION_ID()); 0 when not connected.
  std::uint64_t SessionId() const;
  /// Ends the statement that another thread runs on this connection now, if any, and returns
  /// whether one ran. Sends KILL QUERY for the session over a short-lived connection of its
  /// own (same login, 2 s timeouts); when the server cannot be reached that way (frozen,
  /// unreachable), shuts the session's socket down, so the statement fails at once and the
  /// next one opens a new session. Safe from any thread; blocks the caller at most about 4 s.
  bool CancelRunningStatement();
  /// Time spent waiting for the server (sending, running, fetching) since the connection was
  /// made; what remains of a load is the program's own work.
  std::chrono::nanoseconds ServerTime() const { return serverTime_; }

 private:
  // Why a statement's session was cut from another thread.
  enum class TCut { None, Cancelled, NoAnswer };

  std::unique_lock<std::mutex> Claim();
  void OpenSession(const TDbParams& params, std::chrono::seconds timeout);
  void CloseSession();
  std::optional<TDbResult> Run(std::string_view sql);
  std::optional<TDbResult> RunClaimed(std::string_view sql);
  std::uint64_t BeginStatement();
  TCut EndStatement();
  void Cut(std::uint64_t statement, TCut why);
  TDbError FailedStatement(TCut cut, std::chrono::nanoseconds waited);
  TDbError LastError() const;

  // Held by the thread whose call runs; other threads are refused, never blocked.
  std::mutex busy_;
  // Only the calling thread (holding busy_) touches these.
  st_mysql* mysql_ = nullptr;
  std::chrono::seconds connectTimeout_{10};
  bool reopen_ = false;
  std::chrono::nanoseconds serverTime_{0};
  std::atomic<bool> connected_{false};
  // What CancelRunningStatement reads from another thread; written under cancelMutex_.
  mutable std::mutex cancelMutex_;
  TDbParams params_;
  std::uint64_t sessionId_ = 0;
  int socket_ = -1;
  std::uint64_t statement_ = 0;
  bool running_ = false;
  TCut cut_ = TCut::None;
};

}  // namespace kavrino
