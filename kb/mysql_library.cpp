#include "kb/mysql_library.h"

#include <dlfcn.h>

#include <array>
#include <optional>

#include "kb/mysql_api.h"
#include "model/log.h"

namespace kavrino {

namespace {

// Newest first. The program is compiled against the MariaDB client header and uses only entry
// points and option codes whose form all of these share.
constexpr std::array kClientLibraries = {"libmariadb.so.3", "libmysqlclient.so.21",
                                         "libmysqlclient.so.20", "libmysqlclient.so.18"};

template <class F>
bool Resolve(void* library, const char* name, F& entry) {
  entry = reinterpret_cast<F>(::dlsym(library, name));
  return entry != nullptr;
}

std::optional<TMySqlApi> ResolveAll(void* library) {
  TMySqlApi api{};
  const bool all =
      Resolve(library, "mysql_server_init", api.server_init) &&
      Resolve(library, "mysql_init", api.init) && Resolve(library, "mysql_options", api.options) &&
      Resolve(library, "mysql_real_connect", api.real_connect) &&
      Resolve(library, "mysql_close", api.close) &&
      Resolve(library, "mysql_real_query", api.real_query) &&
      Resolve(library, "mysql_store_result", api.store_result) &&
      Resolve(library, "mysql_free_result", api.free_result) &&
      Resolve(library, "mysql_num_rows", api.num_rows) &&
      Resolve(library, "mysql_num_fields", api.num_fields) &&
      Resolve(library, "mysql_fetch_row", api.fetch_row) &&
      Resolve(library, "mysql_fetch_lengths", api.fetch_lengths) &&
      Resolve(library, "mysql_fetch_field_direct", api.fetch_field_direct) &&
      Resolve(library, "mysql_field_count", api.field_count) &&
      Resolve(library, "mysql_errno", api.errno_) && Resolve(library, "mysql_error", api.error) &&
      Resolve(library, "mysql_thread_id", api.thread_id);
  if (!all) return std::nullopt;
  Resolve(library, "mysql_get_socket", api.get_socket);
  return api;
}

struct TLoadedClient {
  std::optional<TMySqlApi> Api;
  std::string ConnectorType;
};

// The library stays loaded until the process ends: connections may live that long.
TLoadedClient LoadClient() {
  for (const char* name : kClientLibraries) {
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) continue;
    std::optional<TMySqlApi> api = ResolveAll(library);
    // The library's global set-up is not thread-safe; done once here, before any connection.
    if (api && api->server_init(0, nullptr, nullptr) == 0) {
      Log("MySQL client library: ", name);
      return {api, std::string("MySQL (") + name + ")"};
    }
    ::dlclose(library);
  }
  Log("ERROR: No usable MySQL client library");
  return {};
}

const TLoadedClient& Client() {
  static const TLoadedClient client = LoadClient();
  return client;
}

}  // namespace

std::string DetectMySqlConnectorType() {
  return Client().ConnectorType;
}

const std::string& ConnectorType() {
  return Client().ConnectorType;
}

const TMySqlApi* MySqlApi() {
  const TLoadedClient& client = Client();
  return client.Api ? &*client.Api : nullptr;
}

}  // namespace kavrino
