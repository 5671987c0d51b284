#pragma once
// Read-only connections to SQLite files. The connection refuses writes,
// ATTACH/DETACH, transactions and extension loading (an authorizer on the
// native handle), prepares exactly one statement and opens it only when
// it reads rows. No value may pass 256 MB and all connections together
// hold at most 256 MB of heap; a statement past either limit raises.
// The wait hook (statement_wait.h) can cancel a running statement.
#include <memory>
#include <string>

#include "platform/db/db_connection.h"

namespace folian::db {

// Raises EDatabaseError when the file does not exist or is no database;
// never creates a file.
std::unique_ptr<Connection> OpenSqliteReadOnly(const std::string& path);

}  // namespace folian::db
