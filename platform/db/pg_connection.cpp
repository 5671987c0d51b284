/*
 * Opens a PostgreSQL connection, makes its session read-only and serves queries and table
 * descriptions through the common Connection interface. User queries and catalogue queries both
 * pass through OpenQuery, which checks the text, numbers the parameters and creates a PgStatement
 * over a cursor. Connection and statements share one PgSession, so a statement keeps the session
 * alive after its connection is gone. Driver values become Cells in ReadValue, and type names are
 * brought to one vocabulary from two sources, type oids for query results and format_type text for
 * tables.
 */
#include "platform/db/pg_connection.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/db/pg_cursor.h"
#include "platform/db/pg_session.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

namespace folian::db {
namespace {

// PostgreSQL type oids the field mapping needs.
enum PgType : int {
  kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701,
  kMoney = 790, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
  kTimestampTz = 1184, kNumeric = 1700
};

// Gives a result column the type name that the field mapping reads. An oid outside the list gives
// an empty name.
std::string DeclaredType(const QSqlField& field) {
  const int length = field.length();
  auto sized = [&](const char* name) {
    // A length of 30 gives "VARCHAR(30)"; a column without a limit is treated as a long text.
    return length > 0 ? std::string(name) + "(" + std::to_string(length) + ")" : std::string("TEXT");
  };
  switch (field.typeID()) {
    case kBool: return "BOOLEAN";
    case kBytea: return "BLOB";
    case kInt2: return "SMALLINT";
    case kInt4:
    case kInt8: return "INTEGER";
    case kText: return "TEXT";
    case kFloat4:
    case kFloat8: return "DOUBLE";
    case kMoney: return "MONEY";
    case kBpchar: return sized("CHAR");
    case kVarchar: return sized("VARCHAR");
    case kDate: return "DATE";
    case kTime: return "TIME";
    case kTimestamp:
    case kTimestampTz: return "TIMESTAMP";
    case kNumeric:
      // Length holds the total digits and precision the decimals: 10 and 2 give "NUMERIC(10,2)". A
      // negative precision is written as 0, and a numeric without declared digits is handled as a
      // double.
      return length > 0 ? "NUMERIC(" + std::to_string(length) + "," + std::to_string(std::max(0, field.precision())) + ")"
                        : "DOUBLE";
    default: return "";
  }
}

// A value as the driver gave it, in the connection-neutral form.
void ReadValue(const QVariant& value, Cell& out) {
  // Callers reuse one Cell for many reads, and the number branches do not write bytes, so text of
  // the previous value would stay behind.
  out.bytes.clear();
  if (value.isNull()) {
    out.kind = CellKind::Null;
    return;
  }
  switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      // Booleans arrive here too and become 1 or 0, which is why the catalogue methods test
      // cell.integer.
      out.kind = CellKind::Integer;
      out.integer = value.toLongLong();
      break;
    case QMetaType::Double:
    case QMetaType::Float:
      out.kind = CellKind::Float;
      out.real = value.toDouble();
      break;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      out.kind = CellKind::Blob;
      // The explicit length keeps zero bytes inside binary data.
      out.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      break;
    }
    case QMetaType::QDate:
      out.kind = CellKind::Text;
      out.bytes = value.toDate().toString(Qt::ISODate).toStdString();
      break;
    case QMetaType::QTime:
      out.kind = CellKind::Text;
      out.bytes = value.toTime().toString(Qt::ISODateWithMs).toStdString();
      break;
    case QMetaType::QDateTime:
      out.kind = CellKind::Text;
      // A space separates date and time, and milliseconds are always written with three digits.
      out.bytes = value.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
      break;
    default:
      out.kind = CellKind::Text;
      out.bytes = value.toString().toStdString();
      break;
  }
}

// One running query with its columns. The cursor is made in the constructor, so a failing query
// raises there, and the columns are known before the first Step, even when there are no rows.
// session_ is declared before cursor_ because the cursor is built from it.
class PgStatement : public Statement {
 public:
  PgStatement(std::shared_ptr<PgSession> session, const std::string& sql, const std::vector<Cell>& values)
      : session_(std::move(session)), cursor_(std::make_unique<PgCursor>(*session_, sql, values)) {
    const QSqlRecord& record = cursor_->Record();
    for (int i = 0; i < record.count(); ++i) {
      const QSqlField field = record.field(i);
      columns_.push_back({field.name().toStdString(), DeclaredType(field)});
    }
  }
  // The cursor goes to the session's Release instead of simply being destroyed with the members;
  // session_ is still valid at this point.
  ~PgStatement() override { session_->Release(std::move(cursor_)); }
  PgStatement(const PgStatement&) = delete;
  PgStatement& operator=(const PgStatement&) = delete;

  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  // Raises std::out_of_range for a bad index.
  const ColumnInfo& Column(int index) const override { return columns_.at(index); }
  bool Step() override { return cursor_->Next(); }
  void Read(int column, Cell& out) override { ReadValue(cursor_->Value(column), out); }
  // The server keeps the rows: going back runs nothing again.
  void Restart() override { cursor_->Seek(0); }
  // Returns the distance really moved, not the one asked for: from position 40, Skip(10) returns 5
  // when Seek reports 45.
  std::int64_t Skip(std::int64_t rows) override {
    const std::int64_t from = cursor_->Position();
    return cursor_->Seek(from + rows) - from;
  }
  std::int64_t RowCount() override { return cursor_->Size(); }

 private:
  std::shared_ptr<PgSession> session_;  // outlives the cursor, which uses its connection
  std::unique_ptr<PgCursor> cursor_;
  std::vector<ColumnInfo> columns_;
};

class PgConnection : public Connection {
 public:
  explicit PgConnection(std::shared_ptr<PgSession> session) : session_(std::move(session)) {}

  SqlDialect Dialect() const override { return SqlDialect::PostgreSql; }

  std::unique_ptr<Statement> OpenQuery(std::string_view sql, const std::vector<Cell>& values) override {
    // The keyword test below looks only at the start of the text, so a second statement must be
    // refused first or it would go unexamined.
    if (HasSecondStatement(sql, SqlDialect::PostgreSql))
      throw EDatabaseError("Only one SQL statement can be run at a time");
    // WITH can also introduce a statement that writes, which its first word does not show; for
    // that the code relies on the read-only setting made when the connection opens.
    static constexpr std::array<std::string_view, 4> kQueries = {"SELECT", "WITH", "VALUES", "TABLE"};
    const std::string keyword = LeadingKeyword(sql, SqlDialect::PostgreSql);
    if (std::find(kQueries.begin(), kQueries.end(), keyword) == kQueries.end())
      throw EDatabaseError("The SQL statement was refused: Only statements that read data are allowed");
    // Indexes count from 0 but the server's placeholders from 1, so index 0 becomes $1. The values
    // must be in the same order.
    const std::string text = RewriteParameters(sql, SqlDialect::PostgreSql,
                                               [](int index) { return "$" + std::to_string(index + 1); });
    return std::make_unique<PgStatement>(session_, text, values);
  }

  // The roles through which the session may reach the server's files or
  // programs (a superuser reaches everything); empty when there are none.
  std::string PrivilegedRoles() {
    // MEMBER also counts roles held indirectly, through other roles. string_agg gives null when no
    // role matches; coalesce turns that into the empty string that the caller tests for.
    auto stmt = OpenQuery(
        "SELECT coalesce(string_agg(r.rolname, ', ' ORDER BY r.rolname), '') FROM pg_roles r"
        " WHERE pg_has_role(session_user, r.oid, 'MEMBER') AND (r.rolsuper OR r.rolname IN"
        " ('pg_read_server_files', 'pg_write_server_files', 'pg_execute_server_program'))",
        {});
    Cell cell;
    if (stmt->Step()) stmt->Read(0, cell);
    return cell.bytes;
  }

  std::vector<std::string> TableNames(bool systemTables) override {
    // With true, current_schemas adds the schemas searched implicitly, such as pg_catalog; with
    // false only those named in the search path remain.
    const char* sql = systemTables
                          ? "SELECT table_name FROM information_schema.tables WHERE table_schema = ANY "
                            "(current_schemas(true)) ORDER BY 1"
                          : "SELECT table_name FROM information_schema.tables WHERE table_schema = ANY "
                            "(current_schemas(false)) ORDER BY 1";
    std::vector<std::string> names;
    auto stmt = OpenQuery(sql, {});
    Cell cell;
    while (stmt->Step()) {
      stmt->Read(0, cell);
      names.push_back(cell.bytes);
    }
    return names;
  }

  std::vector<TableColumn> Columns(const std::string& table) override {
    // Takes the spelling from the catalogue, because quote_ident keeps upper and lower case:
    // "orders" would not find a table created as "Orders".
    const std::string name = CatalogueName(table);
    // Numbers of 0 and below belong to system columns, and dropped columns leave a marked row
    // behind, so both are filtered out. The left join keeps the columns of a table that has no
    // primary key. The text mixes the parameter :t with :: casts, which the parameter rewriting
    // must leave alone.
    auto stmt = OpenQuery(
        "SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull,"
        " coalesce(array_position(i.indkey::int2[], a.attnum), 0)"
        " FROM pg_attribute a LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary"
        " WHERE a.attrelid = to_regclass(quote_ident(:t)) AND a.attnum > 0 AND NOT a.attisdropped"
        " ORDER BY a.attnum",
        {Cell::OfText(name)});
    std::vector<TableColumn> columns;
    Cell cell;
    while (stmt->Step()) {
      TableColumn column;
      stmt->Read(0, cell);
      column.name = cell.bytes;
      stmt->Read(1, cell);
      column.declaredType = NormaliseType(cell.bytes);
      stmt->Read(2, cell);
      column.notNull = cell.integer != 0;
      stmt->Read(3, cell);
      column.primaryKeyPosition = static_cast<int>(cell.integer);
      columns.push_back(std::move(column));
    }
    return columns;
  }

  std::vector<TableIndex> Indexes(const std::string& table) override {
    const std::string name = CatalogueName(table);
    // Returns one row per index column, with the primary key first. The ordinality n restores the
    // order of the fields within the index. An expression in an index has column number 0 and no
    // matching attribute, so it is left out, and an index made only of expressions does not
    // appear.
    auto stmt = OpenQuery(
        "SELECT c.relname, i.indisprimary, i.indisunique, a.attname"
        " FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid"
        " JOIN LATERAL unnest(i.indkey::int2[]) WITH ORDINALITY k(attnum, n) ON true"
        " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum"
        " WHERE i.indrelid = to_regclass(quote_ident(:t))"
        " ORDER BY i.indisprimary DESC, c.relname, k.n",
        {Cell::OfText(name)});
    std::vector<TableIndex> indexes;
    Cell cell;
    while (stmt->Step()) {
      stmt->Read(0, cell);
      if (indexes.empty() || indexes.back().name != cell.bytes) {
        TableIndex index;
        index.name = cell.bytes;
        stmt->Read(1, cell);
        index.primary = cell.integer != 0;
        stmt->Read(2, cell);
        index.unique = cell.integer != 0;
        if (index.primary) index.name.clear();
        indexes.push_back(std::move(index));
      }
      stmt->Read(3, cell);
      indexes.back().fields.push_back(cell.bytes);
    }
    return indexes;
  }

 private:
  // format_type gives "character varying(30)", "integer", "numeric(10,2)".
  static std::string NormaliseType(const std::string& type) {
    // Must come before the test for "character", which is a prefix of it. Cutting 17 characters
    // turns "character varying(30)" into "VARCHAR(30)".
    if (type.rfind("character varying", 0) == 0) return "VARCHAR" + type.substr(17);
    if (type.rfind("character", 0) == 0) return "CHAR" + type.substr(9);
    // Tested before "time" for the same reason. Precision and time zone are dropped, so
    // "timestamp(3) without time zone" becomes "TIMESTAMP".
    if (type.rfind("timestamp", 0) == 0) return "TIMESTAMP";
    if (type.rfind("time", 0) == 0) return "TIME";
    if (type == "double precision" || type == "real") return "DOUBLE";
    if (type == "bigint") return "INTEGER";
    if (type == "bytea") return "BLOB";
    // Other types keep the server's lower-case spelling, such as "numeric(10,2)".
    return type;
  }

  // Finds the table without regard to case; when names differ only in case, the first in the
  // server's order wins. System tables are not searched, so asking for one raises the error. Each
  // call runs a query.
  std::string CatalogueName(const std::string& table) {
    for (auto& name : TableNames(false))
      if (SameText(name, table)) return name;
    throw EDatabaseError("Table does not exist: " + table);
  }

  std::shared_ptr<PgSession> session_;
};

}  // namespace

// Tries to connect without a password first, so the prompt appears only when the server or client
// library asks for one. The read-only setting comes before the PgConnection is made, so each query
// sent through it runs under that setting. The role check comes last because it needs a working
// connection.
std::unique_ptr<Connection> OpenPostgreSqlReadOnly(const PgAddress& address, const std::string& title,
                                                   const PasswordPrompt& prompt, bool trusted) {
  if (!QSqlDatabase::isDriverAvailable("QPSQL"))
    throw EDatabaseError("The PostgreSQL driver is not installed (libqt6sql6-psql)");
  auto session = std::make_shared<PgSession>();
  // A reference, so that the assignment and settings below reach the session's own database
  // object.
  QSqlDatabase& db = session->db();
  db = QSqlDatabase::addDatabase("QPSQL", session->name());
  db.setHostName(QString::fromStdString(address.host));
  // A port of 0 or less leaves the driver's default in place.
  if (address.port > 0) db.setPort(address.port);
  db.setDatabaseName(QString::fromStdString(address.database));
  db.setUserName(QString::fromStdString(address.user));
  // Limits the wait for an unreachable server, in seconds.
  db.setConnectOptions("connect_timeout=10");
  if (!db.open()) {
    // Copied before a second attempt can replace it; this is the error reported when the prompt is
    // missing or cancelled.
    const QSqlError first = db.lastError();
    std::optional<std::string> password;
    const bool wantsPassword = first.text().contains("password", Qt::CaseInsensitive);
    if (prompt && wantsPassword) password = prompt(title, address.user);
    if (!password) FailPg("Cannot connect to " + title, first);
    db.setPassword(QString::fromStdString(*password));
    // The outcome is kept in a variable so that the password is cleared after success and failure
    // alike, before any error is reported.
    const bool opened = db.open();
    db.setPassword(QString());  // the password is not kept
    if (!opened) FailPg("Cannot connect to " + title, db.lastError());
  }
  QSqlQuery q(db);
  // Sets the default for all later transactions of this session, not just the current one.
  if (!q.exec("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"))
    FailPg("Cannot make the connection read-only", q.lastError());
  auto connection = std::make_unique<PgConnection>(std::move(session));
  // A read-only transaction does not stop such a role from writing server
  // files (lo_export, COPY TO) or reading them.
  if (!trusted)
    if (const std::string roles = connection->PrivilegedRoles(); !roles.empty())
      throw EDatabaseError("Cannot connect to " + title + ": the role " + address.user +
                           " may reach the server's files or programs (through " + roles +
                           "). Connect with a role without these rights, or mark the alias as trusted.");
  return connection;
}

}  // namespace folian::db
