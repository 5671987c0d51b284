#pragma once
// Read-only connections to PostgreSQL databases through Qt Sql. Every
// statement runs once, in a read-only transaction that is rolled back,
// and its rows come through a cursor on the server (pg_cursor.h); the
// statement is checked to be one query before the driver sees it; values
// travel as bound parameters. A role that may reach the server's files or
// programs (a superuser, or a member of pg_read_server_files,
// pg_write_server_files or pg_execute_server_program) is refused unless
// the caller trusts it. The wait hook (statement_wait.h) can cancel a
// running statement.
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

// Raises EDatabaseError when the driver is missing, the server refuses, or
// the role has those rights and `trusted` is false.
std::unique_ptr<Connection> OpenPostgreSqlReadOnly(const PgAddress& address, const std::string& title,
                                                   const PasswordPrompt& prompt, bool trusted);

}  // namespace folian::db
