#pragma once
// A dataset over rows held in memory, for the band-engine tests: text
// columns, and a record whose reading fails the way a broken connection
// does (the dataset's Next raises).
#include <string>
#include <vector>

#include "platform/db/dataset.h"

namespace folian::test {

class TMemoryDataSet : public TDataSet {
  FOLIAN_CLASS(TMemoryDataSet, TDataSet)

 public:
  explicit TMemoryDataSet(TComponent* owner) : TDataSet(owner) {}

  void SetColumns(std::vector<std::string> names) { columns_ = std::move(names); }
  void AddRow(std::vector<std::string> values) { rows_.push_back(std::move(values)); }
  void ClearRows() { rows_.clear(); }
  // Reading record `recNo` (1-based) raises EDatabaseError; 0: never.
  void FailAtRecord(int recNo) { failAt_ = recNo; }
  int FailAt() const { return failAt_; }
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  const std::vector<std::string>& Columns() const { return columns_; }

 protected:
  void InternalInitFieldDefs() override;
  std::unique_ptr<folian::db::Statement> InternalOpenCursor() override;
  Integer InternalRecordCount() override { return static_cast<Integer>(rows_.size()); }

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
  int failAt_ = 0;
};

}  // namespace folian::test
