/*
 * Looks up libpq functions at run time and uses them to run a command with bound values on the Qt
 * driver's own connection. PgBoundCommand checks the library and the connection when it is made
 * and converts the values to the arrays that PQexecParams wants; Run then sends them and keeps the
 * error text.
 */
#include "platform/db/pg_client.h"

#include <dlfcn.h>

#include <QtCore/QVariant>
#include <QtSql/QSqlDriver>

#include <charconv>
#include <cstring>
#include <utility>

#include "platform/rtl/exceptions.h"

namespace folian::db {
namespace {

constexpr int kCommandOk = 1;  // PGRES_COMMAND_OK
constexpr int kTextFormat = 0, kBinaryFormat = 1;

template <typename Call>
void Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
}

std::string ParameterText(const Cell& value) {
  switch (value.kind) {
    case CellKind::Integer: return std::to_string(value.integer);
    case CellKind::Float: {
      // The shortest form that reads back as the same double needs at most 24 characters, so 32
      // are enough. It uses a point whatever the locale, as the server expects.
      char digits[32];
      const auto end = std::to_chars(digits, digits + sizeof digits, value.real).ptr;
      return std::string(digits, end);
    }
    default: return value.bytes;
  }
}

}  // namespace

const PgClientCalls* FindPgClientCalls() {
  static const PgClientCalls calls = [] {
    PgClientCalls found;
    // RTLD_NOLOAD only finds a library that is already in the process. The result is kept for the
    // whole run, even an empty one, so the first call must come after the driver has loaded libpq.
    void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return found;
    Find(library, "PQgetCancel", found.getCancel);
    Find(library, "PQcancel", found.cancel);
    Find(library, "PQfreeCancel", found.freeCancel);
    Find(library, "PQexecParams", found.execParams);
    Find(library, "PQresultStatus", found.resultStatus);
    Find(library, "PQresultErrorMessage", found.resultErrorMessage);
    Find(library, "PQclear", found.clear);
    Find(library, "PQerrorMessage", found.errorMessage);
    // The library stays loaded by the driver; this handle only counts it once more.
    return found;
  }();
  // One missing function makes the whole table unavailable, so callers need not test single
  // pointers.
  const bool complete = calls.getCancel && calls.cancel && calls.freeCancel && calls.execParams && calls.resultStatus &&
                        calls.resultErrorMessage && calls.clear && calls.errorMessage;
  return complete ? &calls : nullptr;
}

void* PgNativeConnection(const QSqlDatabase& db) {
  const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
  // Qt names the type by its structure's tag.
  const char* type = handle.isValid() ? handle.typeName() : "";
  if (std::strcmp(type, "PGconn*") != 0 && std::strcmp(type, "pg_conn*") != 0) return nullptr;
  // The variant stores the connection pointer itself, so its data is the address of that pointer
  // and is read through once.
  return *static_cast<void* const*>(handle.constData());
}

namespace {

const PgClientCalls& RequiredCalls() {
  const PgClientCalls* calls = FindPgClientCalls();
  if (!calls) throw EDatabaseError("The PostgreSQL client library (libpq.so.5) is not loaded");
  return *calls;
}

}  // namespace

PgBoundCommand::PgBoundCommand(const QSqlDatabase& db, std::string command, const std::vector<Cell>& values)
    : calls_(RequiredCalls()), connection_(PgNativeConnection(db)), command_(std::move(command)) {
  if (!connection_) throw EDatabaseError("The PostgreSQL connection is not open");
  // values_ points into these strings. Without the reserve, a growing vector would move them and
  // leave earlier pointers dangling, above all for short texts stored inside the string object.
  texts_.reserve(values.size());
  for (const Cell& value : values) {
    texts_.push_back(ParameterText(value));
    // A null pointer is how libpq takes an SQL NULL; an empty text keeps a valid pointer and stays
    // an empty string.
    values_.push_back(value.IsNull() ? nullptr : texts_.back().c_str());
    lengths_.push_back(static_cast<int>(texts_.back().size()));
    formats_.push_back(value.kind == CellKind::Blob ? kBinaryFormat : kTextFormat);
  }
}

bool PgBoundCommand::Run() {
  void* result = calls_.execParams(connection_, command_.c_str(), static_cast<int>(values_.size()), nullptr,
                                   values_.data(), lengths_.data(), formats_.data(), kTextFormat);
  // Only the status of a command without rows counts as success, so a statement that returns rows
  // yields false.
  const bool ok = result && calls_.resultStatus(result) == kCommandOk;
  if (!ok) {
    // Without a result object the reason is found on the connection. The text is copied here
    // because clear frees the result's message.
    error_ = result ? calls_.resultErrorMessage(result) : calls_.errorMessage(connection_);
    while (!error_.empty() && error_.back() == '\n') error_.pop_back();
  }
  calls_.clear(result);
  return ok;
}

}  // namespace folian::db
