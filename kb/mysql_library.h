#pragma once

#include <string>

namespace kavrino {

/// Loads the MySQL client library by name, newest first (Debian's libmariadb.so.3, then the
/// libmysqlclient versions), keeping the first that loads and exports every entry point the
/// program calls. Returns the connector type, "MySQL (<file name>)", or empty when none
/// works. Tries no login. Loads once; later calls return the first answer.
std::string DetectMySqlConnectorType();

/// The connector type that DetectMySqlConnectorType chose (loading the library on the first
/// call); empty when no client library can be used.
const std::string& ConnectorType();

}  // namespace kavrino
