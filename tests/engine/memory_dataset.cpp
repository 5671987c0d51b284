/*
 * Presents the rows of a TMemoryDataSet as a database statement, so that the dataset's normal
 * reading path runs without a database. Step moves to the next row and Read then fetches its cells
 * as text.
 */
#include "tests/engine/memory_dataset.h"

#include "platform/db/db_connection.h"
#include "platform/db/field_defs.h"
#include "platform/rtl/exceptions.h"

namespace folian::test {
namespace {

class MemoryStatement : public folian::db::Statement {
 public:
  explicit MemoryStatement(const TMemoryDataSet& dataSet) : dataSet_(dataSet) {
    for (const std::string& name : dataSet.Columns()) columns_.push_back({name, "VARCHAR(40)"});
  }
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  const folian::db::ColumnInfo& Column(int index) const override { return columns_[static_cast<std::size_t>(index)]; }
  bool Step() override {
    // The end is tested first, so a failing record number beyond the last row never raises.
    if (row_ >= static_cast<int>(dataSet_.Rows().size())) return false;
    ++row_;
    if (row_ == dataSet_.FailAt()) throw EDatabaseError("The connection was lost");
    return true;
  }
  void Read(int column, folian::db::Cell& out) override {
    // row_ counts from 1 and is 0 before the first Step, so a Step must have succeeded before
    // this.
    out = folian::db::Cell::OfText(dataSet_.Rows()[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column)]);
  }
  void Restart() override { row_ = 0; }

 private:
  // Refers to the dataset's own rows, so the dataset must outlive the statement.
  const TMemoryDataSet& dataSet_;
  std::vector<folian::db::ColumnInfo> columns_;
  int row_ = 0;
};

}  // namespace

void TMemoryDataSet::InternalInitFieldDefs() {
  for (const std::string& name : columns_) FieldDefs().Add(name, ftString, 40, 0, false);
}

std::unique_ptr<folian::db::Statement> TMemoryDataSet::InternalOpenCursor() {
  return std::make_unique<MemoryStatement>(*this);
}

}  // namespace folian::test
