#pragma once
// A cancel request for the statement running on a PostgreSQL connection,
// sent through the client library that the Qt driver loaded. Made before
// the statement starts; Send may then be called from any thread.
// Internal to platform/db.
#include <QtSql/QSqlDatabase>

namespace folian::db {

class PgCancelRequest {
 public:
  explicit PgCancelRequest(const QSqlDatabase& db);
  ~PgCancelRequest();
  PgCancelRequest(const PgCancelRequest&) = delete;
  PgCancelRequest& operator=(const PgCancelRequest&) = delete;

  // Asks the server to stop the running statement; false when the request
  // could not be sent (the statement then runs to its end).
  bool Send();

 private:
  void* cancel_ = nullptr;
};

}  // namespace folian::db
