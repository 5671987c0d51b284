/*
 * Wraps a libpq cancel handle, which stays null when the client library or the connection is
 * missing.
 */
#include "platform/db/pg_cancel.h"

#include "platform/db/pg_client.h"

namespace folian::db {

PgCancelRequest::PgCancelRequest(const QSqlDatabase& db) {
  const PgClientCalls* calls = FindPgClientCalls();
  void* connection = PgNativeConnection(db);
  if (calls && connection) cancel_ = calls->getCancel(connection);
}

PgCancelRequest::~PgCancelRequest() {
  // A non-null handle proves that the call table was found, so the table is not tested again.
  if (cancel_) FindPgClientCalls()->freeCancel(cancel_);
}

bool PgCancelRequest::Send() {
  if (!cancel_) return false;
  char error[256] = {};
  return FindPgClientCalls()->cancel(cancel_, error, sizeof error) != 0;
}

}  // namespace folian::db
