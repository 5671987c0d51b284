/*
 * Turns table, index and master settings into the SELECT that a table dataset runs. The parts
 * checked against the catalogue are cached as a plan, built when a query is first recorded and
 * dropped on close or when the master fields change. Each recorded query then adds the master's
 * current values, so a move in the master needs only a requery and not a new look at the
 * catalogue.
 */
#include "platform/db/table.h"

#include <algorithm>

#include "platform/db/field_list.h"
#include "platform/db/sql_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

using folian::db::Cell;
using folian::db::QuoteIdentifier;
using folian::db::SplitFieldList;
using folian::db::TableColumn;
using folian::db::TableIndex;

namespace {

// The catalogue's spelling of `name` among `names`, or nothing.
const std::string* Canonical(const std::vector<std::string>& names, const std::string& name) {
  // The result points into `names`, so the vector must outlive it and stay unchanged.
  for (const auto& n : names)
    if (SameText(n, name)) return &n;
  return nullptr;
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) {
    if (!out.empty()) out += ", ";
    out += QuoteIdentifier(name);
  }
  return out;
}

}  // namespace

TTable::TTable(TComponent* owner)
    : TDBDataSet(owner), indexDefs_(this), masterLink_(this, [this] { MasterChanged(); }) {}

TTable::~TTable() = default;

void TTable::DefineClass(TPropertyBuilder<TTable>& p) {
  p.Property("Exclusive", &TTable::Exclusive, &TTable::SetExclusive).Default(false);
  p.Property("IndexFieldNames", &TTable::IndexFieldNames, &TTable::SetIndexFieldNames).Default("");
  p.Property("IndexName", &TTable::IndexName, &TTable::SetIndexName).Default("");
  p.Property("MasterFields", &TTable::MasterFields, &TTable::SetMasterFields).Default("");
  p.Property("MasterSource", &TTable::MasterSource, &TTable::SetMasterSource);
  p.Property("ReadOnly", &TTable::ReadOnly, &TTable::SetReadOnly).Default(false);
  p.Property("TableName", &TTable::TableName, &TTable::SetTableName).Default("");
}

void TTable::SetTableName(const std::string& name) {
  if (name == tableName_) return;
  CheckInactive();
  tableName_ = name;
  indexDefs_.Clear();
}

void TTable::SetIndexName(const std::string& name) {
  // The same name still goes through while field names are set, because the call must empty them.
  // With IndexFieldNames "City", setting IndexName to "" returns to primary key order.
  if (name == indexName_ && indexFieldNames_.empty()) return;
  CheckInactive();
  indexName_ = name;
  indexFieldNames_.clear();
}

void TTable::SetIndexFieldNames(const std::string& names) {
  if (names == indexFieldNames_ && indexName_.empty()) return;
  CheckInactive();
  indexFieldNames_ = names;
  indexName_.clear();
}

void TTable::SetMasterFields(const std::string& fields) {
  if (fields == masterFields_) return;
  masterFields_ = fields;
  if (Active()) {
    // The plan's detail keys depend on the master fields, so it has to be dropped before the
    // requery or the old comparison would run again.
    plan_.reset();
    Requery();
  }
}

void TTable::SetMasterSource(TDataSource* source) {
  if (source == masterLink_.DataSource()) return;
  // Checked before linking, so a refused source leaves the present link in place.
  CheckMasterSource(source);
  masterLink_.SetDataSource(source);
}

void TTable::MasterChanged() {
  // The link can still report changes while the component is being destroyed, when no query should
  // start.
  if (Active() && !ComponentState().Contains(csDestroying)) Requery();
}

void TTable::ReadIndexDefs(TIndexDefs& defs) {
  if (tableName_.empty()) DatabaseError("No table name given");
  ConnectionUse connection(*this);
  for (const TableIndex& index : connection->Indexes(tableName_)) {
    TIndexOptions options;
    if (index.primary) options.Include(ixPrimary);
    if (index.unique) options.Include(ixUnique);
    defs.Add(TIndexDef(index.name, folian::db::JoinFieldList(index.fields), options));
  }
}

void TTable::GetIndexNames(TStrings* list) {
  // Refreshes the definitions first, so the list does not depend on an earlier update.
  indexDefs_.Update();
  list->BeginUpdate();
  list->Clear();
  for (int i = 0; i < indexDefs_.Count(); ++i)
    if (!indexDefs_[i].Options().Contains(ixPrimary)) list->Add(indexDefs_[i].Name());
  list->EndUpdate();
}

void TTable::InternalInitFieldDefs() {
  if (tableName_.empty()) DatabaseError("No table name given");
  ConnectionUse connection(*this);
  for (const TableColumn& column : connection->Columns(tableName_)) {
    const folian::db::MappedType mapped = folian::db::MapDeclaredType(column.declaredType);
    FieldDefs().Add(column.name, mapped.type, mapped.size, mapped.precision, column.notNull);
  }
}

void TTable::InternalClose() {
  plan_.reset();
  TDBDataSet::InternalClose();
}

// Resolves the names in the settings to the catalogue's spelling and raises for a table, field or
// index that does not exist, so only known names, quoted, reach the statement text.
TTable::Plan TTable::BuildPlan() {
  if (tableName_.empty()) DatabaseError("No table name given");
  ConnectionUse connection(*this);
  std::vector<std::string> tables = connection->TableNames(true);
  const std::string* table = Canonical(tables, tableName_);
  if (!table) DatabaseError("Table does not exist: " + tableName_);
  std::vector<std::string> columns;
  for (const TableColumn& column : connection->Columns(*table)) columns.push_back(column.name);
  const std::vector<TableIndex> indexes = connection->Indexes(*table);

  auto column = [&](const std::string& name) -> const std::string& {
    const std::string* found = Canonical(columns, name);
    if (!found) DatabaseError("Field '" + name + "' not found");
    return *found;
  };
  // The key: the named fields, the named index, or the primary key.
  std::vector<std::string> key;
  if (!indexFieldNames_.empty()) {
    for (const auto& name : SplitFieldList(indexFieldNames_)) key.push_back(column(name));
  } else {
    const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const TableIndex& index) {
      // Without an index name the primary key is chosen. A table that has none is accepted and
      // leaves the key empty, whereas a named index that is missing raises.
      return indexName_.empty() ? index.primary : SameText(index.name, indexName_);
    });
    if (it == indexes.end() && !indexName_.empty()) DatabaseError("Index does not exist: " + indexName_);
    if (it != indexes.end()) key = it->fields;
  }

  Plan plan;
  plan.select = "SELECT " + QuotedList(columns) + " FROM " + QuoteIdentifier(*table);
  const std::vector<std::string> masterFields = SplitFieldList(masterFields_);
  if (masterFields.size() > key.size())
    DatabaseError("The index has fewer fields than MasterFields names: " + masterFields_);
  // Master fields pair with key fields by position, and a shorter list uses the leading ones. With
  // the key CustNo, OrderNo and one master field, only CustNo is compared.
  for (std::size_t i = 0; i < masterFields.size(); ++i) plan.detailKeys.push_back(QuoteIdentifier(key[i]));
  // The primary key makes the order total, so the rows come back in the
  // same order each time the statement runs.
  std::vector<std::string> order = key;
  // Key fields already in the order are not repeated. An index on City with the primary key Id
  // gives ORDER BY "City", "Id", so rows with equal cities keep a fixed order.
  for (const TableIndex& index : indexes)
    if (index.primary)
      for (const auto& field : index.fields)
        if (std::find(order.begin(), order.end(), field) == order.end()) order.push_back(field);
  if (!order.empty()) plan.orderBy = " ORDER BY " + QuotedList(order);
  return plan;
}

const TTable::Plan& TTable::CurrentPlan() {
  if (!plan_) plan_ = BuildPlan();
  return *plan_;
}

// Fills in the statement and its values together. When there is no active master on an enabled
// source, or no master fields, no WHERE is added and the whole table is selected.
void TTable::RecordQuery(std::string& sql, std::vector<Cell>& values, TRowOrder order) {
  const Plan& plan = CurrentPlan();
  sql = plan.select;
  values.clear();
  TDataSet* master = MasterDataSet();
  if (master && master->Active() && masterLink_.DataSource()->Enabled() && !plan.detailKeys.empty()) {
    const std::vector<std::string> masterFields = SplitFieldList(masterFields_);
    for (std::size_t i = 0; i < plan.detailKeys.size(); ++i) {
      sql += i == 0 ? " WHERE " : " AND ";
      // Numbered names are distinct and appear in the order the values are pushed, as the
      // connection requires: :master0 takes values[0], :master1 takes values[1].
      sql += plan.detailKeys[i] + " = :master" + std::to_string(i);
      // A null master value matches no rows, since "=" with NULL is not true in SQL.
      values.push_back(master->FieldByName(masterFields[i])->Value());
    }
  }
  if (order == TRowOrder::Ordered) sql += plan.orderBy;
}
