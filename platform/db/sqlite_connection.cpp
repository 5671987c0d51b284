/*
 * Runs read queries against one SQLite file through a native handle that the connection and its
 * statements share, so it closes only after the last of them is gone. OpenQuery rewrites the text,
 * prepares it and binds the values; the caller then steps the statement and reads cells from its
 * current row. The prepare and the steps both go through the handle's Run, which marks the
 * connection busy and lets the wait hook cancel. The catalogue methods send their own queries down
 * the same path, so the authorizer judges them too.
 */
#include "platform/db/sqlite_connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/db/statement_wait.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/string_utils.h"

namespace folian::db {
namespace {

// Pragmas that only read the schema; everything else is refused.
constexpr std::array<std::string_view, 6> kSchemaPragmas = {"table_info", "table_xinfo", "index_list",
                                                            "index_info", "index_xinfo", "foreign_key_list"};

// Far above any real report, low enough that a query cannot take the
// machine's memory: the largest value, and the heap of all connections
// (SQLite's heap limit is the process's).
constexpr int kValueLimit = 256 * 1024 * 1024;
constexpr sqlite3_int64 kHeapLimit = 256 * 1024 * 1024;
// Virtual-machine steps between two looks at the wait hook's clock.
constexpr int kProgressSteps = 1000;

std::string Reason(sqlite3* db, int rc) {
  // Extended codes keep the primary code in their low byte: 2067 (a unique constraint) masks to
  // 19. The default message is the connection's latest, so ask before another call replaces it.
  switch (rc & 0xff) {
    case SQLITE_TOOBIG: return "A value is larger than a report may hold (256 MB)";
    case SQLITE_NOMEM: return "The SQL statement needs more memory than a report may use (256 MB)";
    default: return sqlite3_errmsg(db);
  }
}

class Handle {
 public:
  explicit Handle(const std::string& path) {
    sqlite3* db = nullptr;
    // Datasets live on the UI thread: the connection needs no locking.
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      sqlite3_close(db);
      throw EDatabaseError("Cannot open database " + path + ": " + reason);
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kValueLimit);
    static std::once_flag heapLimit;
    std::call_once(heapLimit, [] { sqlite3_hard_heap_limit64(kHeapLimit); });
    sqlite3_set_authorizer(db_, &Handle::Authorize, this);
    sqlite3_progress_handler(db_, kProgressSteps, &Handle::Progress, this);
    // A file that is not a database fails only on first use.
    sqlite3_stmt* probe = nullptr;
    // Preparing is enough to make SQLite read the schema, so the probe is never stepped.
    const int prc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (prc != SQLITE_OK) {
      std::string reason = sqlite3_errmsg(db_);
      // The destructor does not run when a constructor throws, so the connection is closed here.
      sqlite3_close(db_);
      throw EDatabaseError("Cannot open database " + path + ": " + reason);
    }
  }
  ~Handle() {
    // sqlite3_close refuses to close while prepared statements remain, so the postponed ones go
    // first.
    FinalizeDeferred();
    sqlite3_close(db_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  sqlite3* get() const { return db_; }
  const std::string& refusal() const { return refusal_; }
  void ClearRefusal() { refusal_.clear(); }

  // Runs a call into SQLite (a prepare or a step) that the wait hook may
  // cancel; raises when it was cancelled or the hook raised.
  template <typename Call>
  int Run(Call&& call) {
    // Checked before the flag is set: a hook that uses this connection again meets the error here,
    // and the outer call's wait_ stays untouched.
    CheckConnectionIdle(busy_);
    TFlagScope busy(busy_);
    StatementWait wait;
    wait_ = &wait;
    const int rc = call();
    // Progress must not reach `wait` once this function has returned; with null it lets SQLite go
    // on.
    wait_ = nullptr;
    FinalizeDeferred();
    // A raising hook also shows up as an interrupt, so its own exception is taken first. The
    // exchange empties the slot, or the next call would raise it again.
    if (hookError_) std::rethrow_exception(std::exchange(hookError_, nullptr));
    if ((rc & 0xff) == SQLITE_INTERRUPT && wait.Cancelled()) StatementWait::RaiseCancelled();
    return rc;
  }
  // Raises when a statement of this connection is running.
  void CheckIdle() const { CheckConnectionIdle(busy_); }
  // A statement freed while another one runs goes once that one is done.
  void Finalize(sqlite3_stmt* stmt) {
    // The hook can drop a statement while sqlite3_step is still on the stack, and finalizing then
    // would re-enter the connection.
    if (busy_)
      deferred_.push_back(stmt);
    else
      sqlite3_finalize(stmt);
  }

 private:
  void FinalizeDeferred() {
    for (sqlite3_stmt* stmt : std::exchange(deferred_, {})) sqlite3_finalize(stmt);
  }

  static int Progress(void* self) {
    auto* handle = static_cast<Handle*>(self);
    if (!handle->wait_) return 0;
    try {
      return handle->wait_->CancelRequested() ? 1 : 0;
    } catch (...) {
      // An exception must not pass through SQLite's C frames, so it is parked here for Run to
      // raise.
      handle->hookError_ = std::current_exception();
      return 1;
    }
  }

  // SQLite calls this for each action while it compiles a statement. A denial makes the prepare
  // fail, and refusal_ tells OpenQuery why.
  static int Authorize(void* self, int action, const char* arg1, const char* arg2, const char*, const char*) {
    auto* handle = static_cast<Handle*>(self);
    switch (action) {
      case SQLITE_SELECT:
      case SQLITE_READ:
      case SQLITE_RECURSIVE:
        return SQLITE_OK;
      case SQLITE_FUNCTION:
        if (arg2 && SameText(arg2, "load_extension")) {
          handle->refusal_ = "Loading extensions is not allowed";
          return SQLITE_DENY;
        }
        // Its one-argument form hands out a native pointer.
        if (arg2 && SameText(arg2, "fts3_tokenizer")) {
          handle->refusal_ = "The function fts3_tokenizer is not allowed";
          return SQLITE_DENY;
        }
        return SQLITE_OK;
      case SQLITE_PRAGMA:
        for (auto name : kSchemaPragmas)
          if (arg1 && SameText(arg1, name)) return SQLITE_OK;
        handle->refusal_ = "PRAGMA statements are not allowed";
        return SQLITE_DENY;
      case SQLITE_ATTACH:
      case SQLITE_DETACH:
        handle->refusal_ = "ATTACH and DETACH are not allowed";
        return SQLITE_DENY;
      default:
        // Inserts, schema changes and transaction commands all end here, and so does an action
        // code this switch does not know.
        handle->refusal_ = "Only statements that read data are allowed";
        return SQLITE_DENY;
    }
  }

  sqlite3* db_ = nullptr;
  std::string refusal_;
  bool busy_ = false;
  StatementWait* wait_ = nullptr;  // of the call running now
  std::exception_ptr hookError_;
  std::vector<sqlite3_stmt*> deferred_;
};

class SqliteStatement : public Statement {
 public:
  SqliteStatement(std::shared_ptr<Handle> handle, sqlite3_stmt* stmt) : handle_(std::move(handle)), stmt_(stmt) {
    const int n = sqlite3_column_count(stmt_);
    columns_.reserve(n);
    for (int i = 0; i < n; ++i) {
      // Null for an expression such as count(*), which has no declared type.
      const char* decl = sqlite3_column_decltype(stmt_, i);
      columns_.push_back({sqlite3_column_name(stmt_, i), decl ? decl : ""});
    }
  }
  ~SqliteStatement() override { handle_->Finalize(stmt_); }

  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  const ColumnInfo& Column(int index) const override { return columns_.at(index); }

  // True means a row is ready for Read. After false SQLite by default starts the statement over on
  // the next step, so callers must stop; RecordCursor does so with atEnd_.
  bool Step() override {
    const int rc = handle_->Run([this] { return sqlite3_step(stmt_); });
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw EDatabaseError(Reason(handle_->get(), rc));
  }

  // Sets the kind and the value that belongs to it. In a reused cell a number leaves the old bytes
  // in place, so check the kind first.
  void Read(int column, Cell& out) override {
    switch (sqlite3_column_type(stmt_, column)) {
      case SQLITE_INTEGER:
        out.kind = CellKind::Integer;
        out.integer = sqlite3_column_int64(stmt_, column);
        break;
      case SQLITE_FLOAT:
        out.kind = CellKind::Float;
        out.real = sqlite3_column_double(stmt_, column);
        break;
      case SQLITE_TEXT: {
        // The text is fetched before its length, since fetching may convert it to UTF-8 and change
        // the byte count. The length keeps embedded zero bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        out.kind = CellKind::Text;
        out.bytes.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
        break;
      }
      case SQLITE_BLOB: {
        // SQLite gives a null pointer for an empty blob.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        out.kind = CellKind::Blob;
        out.bytes.assign(data ? data : "", static_cast<std::size_t>(size));
        break;
      }
      default:
        out.kind = CellKind::Null;
        out.bytes.clear();
        break;
    }
  }

  void Restart() override {
    handle_->CheckIdle();
    // A reset keeps the bound values, so the query runs again with the same parameters. Its result
    // only repeats a failure that the last step already reported.
    sqlite3_reset(stmt_);
  }

 private:
  std::shared_ptr<Handle> handle_;
  sqlite3_stmt* stmt_;
  std::vector<ColumnInfo> columns_;
};

// Binds by SQLite's 1-based number. SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's
// values need not outlive the call.
void Bind(sqlite3_stmt* stmt, int index, const Cell& value) {
  int rc = SQLITE_OK;
  switch (value.kind) {
    case CellKind::Null: rc = sqlite3_bind_null(stmt, index); break;
    case CellKind::Integer: rc = sqlite3_bind_int64(stmt, index, value.integer); break;
    case CellKind::Float: rc = sqlite3_bind_double(stmt, index, value.real); break;
    case CellKind::Text:
      rc = sqlite3_bind_text64(stmt, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    case CellKind::Blob:
      rc = sqlite3_bind_blob64(stmt, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
      break;
  }
  if (rc != SQLITE_OK) throw EDatabaseError("Cannot bind parameter " + std::to_string(index));
}

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) : handle_(std::make_shared<Handle>(path)) {}

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }

  std::unique_ptr<Statement> OpenQuery(std::string_view sql, const std::vector<Cell>& values) override {
    if (HasSecondStatement(sql, SqlDialect::Sqlite))
      throw EDatabaseError("Only one SQL statement can be run at a time");
    // Numbered markers let a repeated name share one value: "a = :x AND b = :y AND c = :x" becomes
    // "a = ?1 AND b = ?2 AND c = ?1" and takes two values.
    const std::string text =
        RewriteParameters(sql, SqlDialect::Sqlite, [](int index) { return "?" + std::to_string(index + 1); });
    if (IsBlankSql(text, SqlDialect::Sqlite)) throw EDatabaseError("The SQL statement is empty");
    handle_->ClearRefusal();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = handle_->Run([&] {
      return sqlite3_prepare_v3(handle_->get(), text.c_str(), static_cast<int>(text.size()), 0, &stmt, &tail);
    });
    if (rc != SQLITE_OK) {
      // SQLite itself says little more than "not authorized", so the authorizer's reason wins when
      // there is one.
      std::string reason = handle_->refusal().empty() ? Reason(handle_->get(), rc) : handle_->refusal();
      sqlite3_finalize(stmt);
      throw EDatabaseError("The SQL statement was refused: " + reason);
    }
    // From here the wrapper owns stmt, so each check below can throw without leaking it.
    auto statement = std::make_unique<SqliteStatement>(handle_, stmt);
    if (tail && !IsBlankSql(tail, SqlDialect::Sqlite))
      throw EDatabaseError("Only one SQL statement can be run at a time");
    // SQLite counts BEGIN and COMMIT as read-only, so this adds to the authorizer and cannot
    // replace it.
    if (!sqlite3_stmt_readonly(stmt))
      throw EDatabaseError("The SQL statement was refused: Only statements that read data are allowed");
    if (sqlite3_column_count(stmt) == 0) throw EDatabaseError("The SQL statement returns no rows");
    const int expected = sqlite3_bind_parameter_count(stmt);
    // A lone "?" written by hand counts 1 against no values and is refused. A caller passing too
    // few or too many values ends here too.
    if (expected != static_cast<int>(values.size()))
      throw EDatabaseError("Parameters must be written as :name");
    for (int i = 0; i < expected; ++i) Bind(stmt, i + 1, values[i]);
    return statement;
  }

  std::vector<std::string> TableNames(bool systemTables) override {
    std::vector<std::string> names;
    auto stmt = OpenQuery(
        "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') ORDER BY name COLLATE NOCASE", {});
    Cell cell;
    while (stmt->Step()) {
      stmt->Read(0, cell);
      const bool system = cell.bytes.rfind("sqlite_", 0) == 0;
      if (!system || systemTables) names.push_back(cell.bytes);
    }
    return names;
  }

  std::vector<TableColumn> Columns(const std::string& table) override {
    const std::string name = CatalogueName(table);
    std::vector<TableColumn> columns;
    auto stmt = OpenQuery("PRAGMA table_info(" + QuoteIdentifier(name) + ")", {});
    Cell cell;
    while (stmt->Step()) {
      TableColumn column;
      stmt->Read(1, cell);
      column.name = cell.bytes;
      stmt->Read(2, cell);
      column.declaredType = cell.bytes;
      stmt->Read(3, cell);
      column.notNull = cell.integer != 0;
      // Column 5 is 0 outside the primary key, else the 1-based place in it.
      stmt->Read(5, cell);
      column.primaryKeyPosition = static_cast<int>(cell.integer);
      columns.push_back(std::move(column));
    }
    return columns;
  }

  // Gives the primary key first, then the others by name. The key comes from the columns, because
  // an INTEGER PRIMARY KEY on the rowid has no index to list.
  std::vector<TableIndex> Indexes(const std::string& table) override {
    const std::vector<TableColumn> columns = Columns(table);
    const std::string name = CatalogueName(table);
    std::vector<TableIndex> indexes;
    TableIndex primary;
    primary.primary = primary.unique = true;
    // Walks the key places in order: with PRIMARY KEY (b, a) it finds b at 1, a at 2, and stops at
    // 3. Without a key it stops at 1 and nothing is added.
    for (int position = 1;; ++position) {
      auto it = std::find_if(columns.begin(), columns.end(),
                             [&](const TableColumn& c) { return c.primaryKeyPosition == position; });
      if (it == columns.end()) break;
      primary.fields.push_back(it->name);
    }
    if (!primary.fields.empty()) indexes.push_back(std::move(primary));

    std::vector<TableIndex> secondary;
    auto list = OpenQuery("PRAGMA index_list(" + QuoteIdentifier(name) + ")", {});
    Cell cell;
    while (list->Step()) {
      TableIndex index;
      list->Read(1, cell);
      index.name = cell.bytes;
      list->Read(2, cell);
      index.unique = cell.integer != 0;
      list->Read(3, cell);
      // Skips the key added above and the automatic indexes SQLite makes for UNIQUE constraints.
      if (cell.bytes == "pk" || index.name.rfind("sqlite_autoindex", 0) == 0) continue;
      secondary.push_back(std::move(index));
    }
    for (auto& index : secondary) {
      auto info = OpenQuery("PRAGMA index_info(" + QuoteIdentifier(index.name) + ")", {});
      while (info->Step()) {
        info->Read(2, cell);
        // An indexed expression has a null name, which Read turns into empty bytes, so its field
        // is an empty string.
        index.fields.push_back(cell.bytes);
      }
    }
    // Compares bytes, so "Zeta" sorts before "alpha", unlike the NOCASE order of TableNames.
    std::sort(secondary.begin(), secondary.end(),
              [](const TableIndex& a, const TableIndex& b) { return a.name < b.name; });
    for (auto& index : secondary) indexes.push_back(std::move(index));
    return indexes;
  }

 private:
  // The table's name as the catalogue spells it; raises for an unknown one.
  std::string CatalogueName(const std::string& table) {
    for (auto& name : TableNames(true))
      if (SameText(name, table)) return name;
    throw EDatabaseError("Table does not exist: " + table);
  }

  std::shared_ptr<Handle> handle_;
};

}  // namespace

std::unique_ptr<Connection> OpenSqliteReadOnly(const std::string& path) {
  std::error_code ec;
  // With `ec` a path that cannot be examined gives false in place of a filesystem exception.
  if (!std::filesystem::is_regular_file(path, ec)) throw EDatabaseError("Database file not found: " + path);
  return std::make_unique<SqliteConnection>(path);
}

}  // namespace folian::db
