#pragma once

#include <filesystem>
#include <string_view>

#include "kb/db_connection.h"

namespace kavrino {

/// A MariaDB server of the test's own, started by scripts/kb-server.sh in a temporary folder
/// with the fixture knowledge bases and the test server's options, for a test that ends it.
/// Stopped and its folder removed when destroyed.
class TPrivateServer {
 public:
  /// Throws std::runtime_error when the server does not start.
  TPrivateServer();
  ~TPrivateServer();
  TPrivateServer(const TPrivateServer&) = delete;
  TPrivateServer& operator=(const TPrivateServer&) = delete;

  /// The program's login for the fixture database `database`.
  TDbParams Params(std::string_view database = "kb") const;
  /// Ends the server's process at once (SIGKILL), as a crash would: its connections break.
  void Kill();

 private:
  std::filesystem::path folder_;
  TDbParams params_;
};

}  // namespace kavrino
