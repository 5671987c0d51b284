#pragma once
// The calls of PostgreSQL's client library that the Qt driver does not
// offer, found in the library the driver already loaded: the program links
// no client library of its own and runs without one when nobody uses
// PostgreSQL. Internal to platform/db.
#include <QtSql/QSqlDatabase>

#include <string>
#include <vector>

#include "platform/db/db_cell.h"

namespace folian::db {

struct PgClientCalls {
  void* (*getCancel)(void* connection) = nullptr;
  int (*cancel)(void* request, char* error, int errorSize) = nullptr;
  void (*freeCancel)(void* request) = nullptr;
  void* (*execParams)(void* connection, const char* command, int count, const unsigned* types,
                      const char* const* values, const int* lengths, const int* formats, int resultFormat) = nullptr;
  int (*resultStatus)(const void* result) = nullptr;
  char* (*resultErrorMessage)(const void* result) = nullptr;
  void (*clear)(void* result) = nullptr;
  char* (*errorMessage)(const void* connection) = nullptr;
};

// Null when the driver has not loaded the library.
const PgClientCalls* FindPgClientCalls();

// The driver's connection (a PGconn), or null when it has none.
void* PgNativeConnection(const QSqlDatabase& db);

// A command that returns no rows, with `values` bound to $1, $2...: the
// Qt driver binds values only to statements that PREPARE can hold.
class PgBoundCommand {
 public:
  // Raises EDatabaseError when the client library or the connection is missing.
  PgBoundCommand(const QSqlDatabase& db, std::string command, const std::vector<Cell>& values);

  // May run on another thread than the one that made the command; false
  // when the server refused it (Error tells why).
  bool Run();
  const std::string& Error() const { return error_; }

 private:
  const PgClientCalls& calls_;
  void* connection_;
  std::string command_;
  std::vector<std::string> texts_;
  std::vector<const char*> values_;
  std::vector<int> lengths_;
  std::vector<int> formats_;
  std::string error_;
};

}  // namespace folian::db
