#pragma once
// Read-only connections to PostgreSQL databases through Qt Sql. Every
// session runs read-only transactions; the statement is checked to be one
// query before the driver sees it; values travel as bound parameters.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/db_connection.h"

namespace folian::db {

struct PgAddress {
  std::string host;  // empty: the local socket
  int port = 0;      // 0: the driver's default
  std::string database;
  std::string user;
};

// Asked for a password when the server wants one that the driver's own
// password file (PGPASSFILE, ~/.pgpass) does not give; nothing: cancelled.
using PasswordPrompt = std::function<std::optional<std::string>(const std::string& title, const std::string& user)>;

// Raises EDatabaseError when the driver is missing or the server refuses.
std::unique_ptr<Connection> OpenPostgreSqlReadOnly(const PgAddress& address, const std::string& title,
                                                   const PasswordPrompt& prompt);

}  // namespace folian::db
