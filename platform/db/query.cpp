/*
 * Runs a SQL text with named parameters as a dataset, optionally driven by a master dataset. A
 * change of the text closes the query and parses the names again; at the open, RecordQuery pairs
 * those names with values. InternalInitFieldDefs opens the statement to describe its columns and,
 * during an open, leaves it in described_ for InternalOpenCursor, so the statement is not opened
 * twice.
 */
#include "platform/db/query.h"

#include "platform/db/db_connection.h"
#include "platform/db/sql_text.h"
#include "platform/rtl/exceptions.h"

using folian::db::Cell;
using folian::db::CellKind;

namespace {

// A column without a declared type (an expression) takes its type from
// the value in the first row.
folian::db::MappedType TypeOfValue(CellKind kind) {
  switch (kind) {
    case CellKind::Integer: return {ftInteger};
    case CellKind::Float: return {ftFloat};
    case CellKind::Blob: return {ftBlob};
    // Also the type when the first row holds null or there is no row at all.
    default: return {ftString, 255};
  }
}

}  // namespace

TQuery::TQuery(TComponent* owner)
    : TDBDataSet(owner),
      sql_(std::make_unique<TStringList>()),
      params_(std::make_unique<TParams>(this)),
      masterLink_(this, [this] { MasterChanged(); }) {
  sql_->OnChange = [this](TStrings*) { SQLChanged(); };
}

TQuery::~TQuery() { sql_->OnChange = nullptr; }

void TQuery::DefineClass(TPropertyBuilder<TQuery>& p) {
  p.Property("DataSource", &TQuery::DataSource, &TQuery::SetDataSource);
  p.Property("RequestLive", &TQuery::RequestLive, &TQuery::SetRequestLive).Default(false);
  p.Property("SQL", &TQuery::SQL);
  p.Property("Params", &TQuery::Params);
}

void TQuery::SQLChanged() {
  Close();
  UnPrepare();
  ParseParameters(Dialect());
}

void TQuery::ParseParameters(folian::db::SqlDialect dialect) {
  // Kept beside the names so that RecordQuery can tell when they were parsed for another dialect.
  paramDialect_ = dialect;
  paramNames_ = folian::db::DistinctParameterNames(sql_->Text(), dialect);
  params_->SetNames(paramNames_);
}

void TQuery::SetDataSource(TDataSource* source) {
  if (source == masterLink_.DataSource()) return;
  CheckMasterSource(source);
  masterLink_.SetDataSource(source);
}

void TQuery::MasterChanged() {
  if (Active() && !ComponentState().Contains(csDestroying)) Requery();
}

void TQuery::Prepare() {
  if (prepared_) return;
  AcquireDatabase();
  // Set only after the database is acquired: if that throws, UnPrepare has nothing to release.
  prepared_ = true;
}

void TQuery::UnPrepare() {
  if (!prepared_) return;
  prepared_ = false;
  ReleaseDatabase();
}

void TQuery::RecordQuery(std::string& sql, std::vector<Cell>& values, TRowOrder) {
  sql = sql_->Text();
  values.clear();
  ConnectionUse connection(*this);
  TDataSet* master = MasterDataSet();
  const bool masterActive = master && master->Active() && DataSource()->Enabled();
  // The alias may have changed its driver since the text was parsed.
  if (connection->Dialect() != paramDialect_) ParseParameters(connection->Dialect());
  // One value is added per distinct name, in the order of paramNames_. A bound parameter wins,
  // then the active master's field of that name, then null: with :id unbound and a master field id
  // of 7, the value is 7.
  for (const auto& name : paramNames_) {
    TParam* param = params_->FindParam(name);
    if (!param) DatabaseError("Parameter '" + name + "' not found");
    if (param->Bound()) {
      values.push_back(param->BindValue());
    } else if (TField* field = masterActive ? master->FindField(name) : nullptr) {
      values.push_back(field->Value());
    } else {
      values.push_back(Cell());
    }
  }
}

void TQuery::InternalInitFieldDefs() {
  std::string sql;
  std::vector<Cell> values;
  RecordQuery(sql, values, TRowOrder::Ordered);
  ConnectionUse connection(*this);
  auto stmt = connection->OpenQuery(sql, values);
  bool stepped = false;
  bool hasRow = false;
  Cell cell;
  for (int i = 0; i < stmt->ColumnCount(); ++i) {
    const folian::db::ColumnInfo& column = stmt->Column(i);
    folian::db::MappedType mapped = folian::db::MapDeclaredType(column.declaredType);
    if (column.declaredType.empty()) {
      // The first row is read at most once, and only when some column lacks a declared type. For a
      // count(*) without one, an integer value gives ftInteger.
      if (!stepped) hasRow = stmt->Step(), stepped = true;
      if (hasRow) stmt->Read(i, cell);
      mapped = TypeOfValue(hasRow ? cell.kind : CellKind::Null);
    }
    FieldDefs().Add(column.name, mapped.type, mapped.size, mapped.precision, false);
  }
  // The reader must start before the first row again, or the row looked at for types would be
  // skipped.
  if (stepped) stmt->Restart();
  // Outside an open the statement is dropped here, as only the field definitions were wanted.
  if (Opening()) described_ = std::move(stmt);
}

void TQuery::InternalClose() {
  // Drops a statement that was described but not taken by the open.
  described_.reset();
  TDBDataSet::InternalClose();
}

std::unique_ptr<folian::db::Statement> TQuery::InternalOpenCursor() {
  // The move leaves described_ empty, so a later call without a new description goes to the base
  // class.
  if (described_) return std::move(described_);
  return TDBDataSet::InternalOpenCursor();
}
