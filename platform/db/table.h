#pragma once
// TTable: the rows of one table, in the order of IndexName (or of
// IndexFieldNames, or of the primary key when both are empty). With a
// MasterSource it holds only the rows whose index fields equal the
// master's MasterFields, and follows the master as it moves.
#include <string>
#include <vector>

#include <optional>

#include "platform/db/db_connection.h"
#include "platform/db/db_dataset.h"
#include "platform/db/index_defs.h"

class TStrings;

class TTable : public TDBDataSet {
  FOLIAN_CLASS(TTable, TDBDataSet)

 public:
  explicit TTable(TComponent* owner);
  ~TTable() override;
  static void DefineClass(TPropertyBuilder<TTable>& p);

  const std::string& TableName() const { return tableName_; }
  void SetTableName(const std::string& name);
  // Setting one of IndexName and IndexFieldNames empties the other.
  const std::string& IndexName() const { return indexName_; }
  void SetIndexName(const std::string& name);
  const std::string& IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const std::string& names);
  TIndexDefs& IndexDefs() { return indexDefs_; }
  // The names of the indexes other than the primary key.
  void GetIndexNames(TStrings* list);

  TDataSource* MasterSource() const { return masterLink_.DataSource(); }
  // Raises EDatabaseError "Circular datalinks are not allowed" when the
  // source's dataset is this table or one of its details.
  void SetMasterSource(TDataSource* source);
  const std::string& MasterFields() const { return masterFields_; }
  void SetMasterFields(const std::string& fields);
  // Kept for the stream; report connections are read-only in any case.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Kept for the stream; a read-only connection locks nothing.
  bool Exclusive() const { return exclusive_; }
  void SetExclusive(bool exclusive) { exclusive_ = exclusive; }

  TDataSet* MasterDataSet() const override { return masterLink_.DataSource() ? masterLink_.DataSource()->DataSet() : nullptr; }
  // Reads the catalogue's indexes into `defs` (what IndexDefs.Update runs).
  void ReadIndexDefs(TIndexDefs& defs);

 protected:
  void InternalInitFieldDefs() override;
  void RecordQuery(std::string& sql, std::vector<folian::db::Cell>& values, TRowOrder order) override;
  void InternalClose() override;

 private:
  // The statement's fixed parts, checked against the catalogue once per open.
  struct Plan {
    std::string select;                   // SELECT ... FROM ...
    std::vector<std::string> detailKeys;  // quoted fields compared with the master's
    std::string orderBy;                  // " ORDER BY ..." or ""
  };
  const Plan& CurrentPlan();
  Plan BuildPlan();
  void MasterChanged();

  std::string tableName_;
  std::string indexName_;
  std::string indexFieldNames_;
  std::string masterFields_;
  bool readOnly_ = false;
  bool exclusive_ = false;
  TIndexDefs indexDefs_;
  std::optional<Plan> plan_;
  TMasterDataLink masterLink_;
};
