#pragma once
// Aliases: the names by which reports reach their databases. The demo
// alias is always there; the others live in the settings store under
// Software\Veltrane\Folian\Aliases: the value "Names" lists them (comma
// text), and each has a subkey of its name with Driver ("SQLITE" or
// "POSTGRESQL") and, by driver, Path, or Host, Port, Database, User and
// Trusted (1 lets a role with superuser or server-file rights connect).
// No password is ever read from or written to the store.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/db_connection.h"
#include "platform/db/pg_connection.h"

namespace folian::db {

enum class AliasDriver { Sqlite, PostgreSql };

struct AliasDefinition {
  std::string name;
  AliasDriver driver = AliasDriver::Sqlite;
  std::string path;  // SQLite file
  PgAddress server;  // PostgreSQL
  // A PostgreSQL role that may reach the server's files or programs is
  // refused unless the alias says it is trusted.
  bool trusted = false;
};

inline constexpr const char* kAliasesKey = "Software\\Veltrane\\Folian";
inline constexpr const char* kAliasesSection = "Aliases";

// The demo alias first, then the configured ones in the stored order.
std::vector<AliasDefinition> AllAliases();
// Case-insensitive; nothing for an unknown name.
std::optional<AliasDefinition> FindAlias(const std::string& name);
// The SQL dialect of the alias's database; SQLite for an unknown name.
SqlDialect AliasDialect(const std::string& name);
// Adds or replaces a configured alias (the demo alias cannot be replaced).
void SaveAlias(const AliasDefinition& alias);
void RemoveAlias(const std::string& name);

// A read-only connection to the alias's database.
std::unique_ptr<Connection> ConnectAlias(const AliasDefinition& alias, const PasswordPrompt& prompt);

}  // namespace folian::db
