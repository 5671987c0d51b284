#pragma once
// TQuery: the rows of one read-only SQL statement with :name parameters.
// With a DataSource, unbound parameters take the values of the master's
// fields of the same names, and the query runs again when the master moves.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/db_dataset.h"
#include "platform/db/params.h"
#include "platform/rtl/string_list.h"

class TQuery : public TDBDataSet {
  FOLIAN_CLASS(TQuery, TDBDataSet)

 public:
  explicit TQuery(TComponent* owner);
  ~TQuery() override;
  static void DefineClass(TPropertyBuilder<TQuery>& p);

  // Changing the text closes and unprepares the query and parses its
  // parameters again (a parameter that keeps its name keeps its value),
  // in the dialect of the query's database: the names bound at the open
  // are the names parsed here.
  TStrings* SQL() const { return sql_.get(); }
  TParams* Params() const { return params_.get(); }
  int ParamCount() const { return params_->Count(); }
  TParam* ParamByName(std::string_view name) const { return params_->ParamByName(name); }

  TDataSource* DataSource() const { return masterLink_.DataSource(); }
  // Raises EDatabaseError "Circular datalinks are not allowed".
  void SetDataSource(TDataSource* source);
  TDataSet* MasterDataSet() const override { return DataSource() ? DataSource()->DataSet() : nullptr; }

  // Report queries are read-only: the value is kept for the stream and
  // nothing else.
  bool RequestLive() const { return requestLive_; }
  void SetRequestLive(bool live) { requestLive_ = live; }

  // Opens the query's database and keeps it open until UnPrepare.
  void Prepare();
  void UnPrepare();
  bool Prepared() const { return prepared_; }

 protected:
  void InternalInitFieldDefs() override;
  std::unique_ptr<folian::db::Statement> InternalOpenCursor() override;
  void RecordQuery(std::string& sql, std::vector<folian::db::Cell>& values, TRowOrder order) override;
  void InternalClose() override;
  void DatabaseNameChanged() override { ParseParameters(Dialect()); }

 private:
  void SQLChanged();
  void ParseParameters(folian::db::SqlDialect dialect);
  void MasterChanged();

  std::unique_ptr<TStringList> sql_;
  std::unique_ptr<TParams> params_;
  TMasterDataLink masterLink_;
  bool requestLive_ = false;
  bool prepared_ = false;
  // The parameter names in order of first use, and the dialect they were
  // read in.
  std::vector<std::string> paramNames_;
  folian::db::SqlDialect paramDialect_ = folian::db::SqlDialect::Sqlite;
  // The statement read for the field definitions, reused by the open.
  std::unique_ptr<folian::db::Statement> described_;
};
