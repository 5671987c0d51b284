#pragma once
// Read-only connections to SQLite files. The connection refuses writes,
// ATTACH/DETACH, transactions and extension loading (an authorizer on the
// native handle), prepares exactly one statement and opens it only when
// it reads rows.
#include <memory>
#include <string>

#include "platform/db/db_connection.h"

namespace folian::db {

// Raises EDatabaseError when the file does not exist or is no database;
// never creates a file.
std::unique_ptr<Connection> OpenSqliteReadOnly(const std::string& path);

}  // namespace folian::db
