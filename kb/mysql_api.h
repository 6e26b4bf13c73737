#pragma once

// The client library's entry points, looked up by name at run time. Only mysql_library.cpp
// and db_connection.cpp include this header; nothing else sees the client's types.

#include <mysql.h>

namespace kavrino {

struct TMySqlApi {
  decltype(&::mysql_server_init) server_init;
  decltype(&::mysql_init) init;
  decltype(&::mysql_options) options;
  decltype(&::mysql_real_connect) real_connect;
  decltype(&::mysql_close) close;
  decltype(&::mysql_real_query) real_query;
  decltype(&::mysql_store_result) store_result;
  decltype(&::mysql_free_result) free_result;
  decltype(&::mysql_num_rows) num_rows;
  decltype(&::mysql_num_fields) num_fields;
  decltype(&::mysql_fetch_row) fetch_row;
  decltype(&::mysql_fetch_lengths) fetch_lengths;
  decltype(&::mysql_fetch_field_direct) fetch_field_direct;
  decltype(&::mysql_field_count) field_count;
  decltype(&::mysql_errno) errno_;
  decltype(&::mysql_error) error;
  decltype(&::mysql_thread_id) thread_id;
  /// Null when the library lacks it; a cancel then cannot cut a frozen session's socket.
  decltype(&::mysql_get_socket) get_socket;
};

/// The entry points of the client library that DetectMySqlConnectorType chose; null when
/// none could be loaded.
const TMySqlApi* MySqlApi();

}  // namespace kavrino
