/*
 * Turns the one SELECT that RecordQuery supplies into a cursor, a record count and a lookup, with
 * the database held open by a use count. InternalOpen takes a use that lasts until InternalClose,
 * while a ConnectionUse takes one for a single operation. A count or definition read on a closed
 * set therefore opens the database just for that call, and on an open set it shares the connection
 * already there.
 */
#include "platform/db/db_dataset.h"

#include "platform/db/alias_store.h"
#include "platform/db/db_connection.h"
#include "platform/db/field_list.h"
#include "platform/db/session.h"
#include "platform/db/sql_text.h"
#include "platform/rtl/exceptions.h"

using folian::db::Cell;
using folian::db::QuoteIdentifier;

void TDBDataSet::DefineClass(TPropertyBuilder<TDBDataSet>& p) {
  p.Property("DatabaseName", &TDBDataSet::DatabaseName, &TDBDataSet::SetDatabaseName).Default("");
}

void TDBDataSet::SetDatabaseName(const std::string& name) {
  if (name == databaseName_) return;
  // Runs after the equality test, so giving an open set the name it already has raises nothing.
  CheckInactive();
  databaseName_ = name;
  DatabaseNameChanged();
}

folian::db::SqlDialect TDBDataSet::Dialect() const {
  if (database_ && database_->Connected()) return database_->Connection().Dialect();
  return folian::db::AliasDialect(databaseName_);
}

void TDBDataSet::AcquireDatabase() {
  // Only the first use opens the database; nested uses just raise the count and need a matching
  // ReleaseDatabase.
  if (databaseUses_++ > 0) return;
  try {
    if (databaseName_.empty()) DatabaseError("No database name given");
    database_ = Session()->OpenDatabase(databaseName_);
  } catch (const EDatabaseError& e) {
    // The count was raised before the open was tried. Left at 1, it would make the next call
    // return early with no database behind it.
    databaseUses_ = 0;
    DatabaseError(e.Message());
  } catch (...) {
    databaseUses_ = 0;
    throw;
  }
}

void TDBDataSet::ReleaseDatabase() {
  if (databaseUses_ == 0) return;
  if (--databaseUses_ > 0) return;
  Session()->CloseDatabase(database_);
  database_ = nullptr;
}

TDBDataSet::ConnectionUse::ConnectionUse(TDBDataSet& dataSet) : dataSet_(dataSet) {
  dataSet_.AcquireDatabase();
  acquired_ = true;
}

TDBDataSet::ConnectionUse::~ConnectionUse() {
  if (acquired_) dataSet_.ReleaseDatabase();
}

folian::db::Connection& TDBDataSet::ConnectionUse::operator*() const { return dataSet_.database_->Connection(); }

std::unique_ptr<folian::db::Statement> TDBDataSet::InternalOpenCursor() {
  std::string sql;
  std::vector<Cell> values;
  RecordQuery(sql, values, TRowOrder::Ordered);
  ConnectionUse connection(*this);
  // The use taken here ends on return, but the statement lives on, so the caller must already hold
  // a use of its own, as InternalOpen gives it.
  return connection->OpenQuery(sql, values);
}

Integer TDBDataSet::InternalRecordCount() {
  std::string sql;
  std::vector<Cell> values;
  RecordQuery(sql, values, TRowOrder::Unordered);
  ConnectionUse connection(*this);
  // The line break before the closing parenthesis matters: if the SQL ends in a "--" comment, the
  // parenthesis would otherwise become part of that comment.
  auto stmt = connection->OpenQuery(
      "SELECT count(*) FROM (\n" + folian::db::WithoutFinalSemicolon(sql, connection->Dialect()) + "\n) AS counted",
      values);
  Cell cell;
  if (!stmt->Step()) return 0;
  stmt->Read(0, cell);
  return static_cast<Integer>(cell.integer);
}

std::optional<Cell> TDBDataSet::Lookup(const std::string& keyFields, const std::vector<Cell>& keyValues,
                                       const std::string& resultField) {
  const std::vector<std::string> keys = folian::db::SplitFieldList(keyFields);
  if (keys.empty() || keys.size() != keyValues.size()) DatabaseError("Lookup needs one value per key field");
  CheckActive();
  // Field names are checked against the dataset's own fields and quoted.
  std::string sql;
  std::vector<Cell> values;
  RecordQuery(sql, values, TRowOrder::Ordered);
  ConnectionUse connection(*this);
  const auto dialect = connection->Dialect();
  // The query's count of distinct parameters goes into the new names: with two parameters and two
  // keys they are folian_lookup_2_0 and folian_lookup_2_1.
  const std::string prefix = "folian_lookup_" + std::to_string(folian::db::DistinctParameterNames(sql, dialect).size());
  std::string query = "SELECT " + QuoteIdentifier(FieldDefs().Find(resultField).Name()) + " FROM (\n" +
                      folian::db::WithoutFinalSemicolon(sql, dialect) + "\n) AS looked_up WHERE ";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) query += " AND ";
    query += QuoteIdentifier(FieldDefs().Find(keys[i]).Name()) + " = :" + prefix + "_" + std::to_string(i);
    // Appended after the query's own values because binding goes by first use, and the WHERE
    // clause follows the inner SELECT.
    values.push_back(keyValues[i]);
  }
  auto stmt = connection->OpenQuery(query, values);
  // No value means no record matched; a matching record whose result field is null gives a null
  // Cell instead.
  if (!stmt->Step()) return std::nullopt;
  Cell cell;
  stmt->Read(0, cell);
  return cell;
}

void TDBDataSet::CheckMasterSource(TDataSource* source) const {
  if (!source) return;
  // Walks up the masters until one has none. If B already follows A, giving A a source on B visits
  // B, then A, and raises. The walk ends only if the links already set form no loop.
  for (TDataSet* d = source->DataSet(); d; d = d->MasterDataSet())
    if (d == this) throw EDatabaseError("Circular datalinks are not allowed");
}
