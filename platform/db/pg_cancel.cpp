#include "platform/db/pg_cancel.h"

#include <dlfcn.h>

#include <QtCore/QVariant>
#include <QtSql/QSqlDriver>

#include <cstring>

namespace folian::db {
namespace {

// The three calls of the client library that a cancel needs. They are
// found in the library the driver already loaded, so the program links no
// client library of its own and runs without one when nobody uses
// PostgreSQL.
struct CancelCalls {
  void* (*getCancel)(void* connection) = nullptr;
  int (*cancel)(void* request, char* error, int errorSize) = nullptr;
  void (*freeCancel)(void* request) = nullptr;
};

const CancelCalls* FindCancelCalls() {
  static const CancelCalls calls = [] {
    CancelCalls found;
    void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return found;
    found.getCancel = reinterpret_cast<void* (*)(void*)>(dlsym(library, "PQgetCancel"));
    found.cancel = reinterpret_cast<int (*)(void*, char*, int)>(dlsym(library, "PQcancel"));
    found.freeCancel = reinterpret_cast<void (*)(void*)>(dlsym(library, "PQfreeCancel"));
    // The library stays loaded by the driver; this handle only counts it once more.
    return found;
  }();
  return calls.getCancel && calls.cancel && calls.freeCancel ? &calls : nullptr;
}

void* NativeConnection(const QSqlDatabase& db) {
  const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
  // Qt names the type by its structure's tag.
  const char* type = handle.isValid() ? handle.typeName() : "";
  if (std::strcmp(type, "PGconn*") != 0 && std::strcmp(type, "pg_conn*") != 0) return nullptr;
  return *static_cast<void* const*>(handle.constData());
}

}  // namespace

PgCancelRequest::PgCancelRequest(const QSqlDatabase& db) {
  const CancelCalls* calls = FindCancelCalls();
  void* connection = NativeConnection(db);
  if (calls && connection) cancel_ = calls->getCancel(connection);
}

PgCancelRequest::~PgCancelRequest() {
  if (cancel_) FindCancelCalls()->freeCancel(cancel_);
}

bool PgCancelRequest::Send() {
  if (!cancel_) return false;
  char error[256] = {};
  return FindCancelCalls()->cancel(cancel_, error, sizeof error) != 0;
}

}  // namespace folian::db
