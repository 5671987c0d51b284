#pragma once
// The driver-neutral connection that datasets work on: a read-only cursor
// over one prepared statement, and the catalogue that identifiers from
// report properties are checked against.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_cell.h"
#include "platform/db/sql_text.h"

namespace folian::db {

// A result column. `declaredType` is the SQL type as declared ("VARCHAR(30)",
// "INTEGER"), empty for an expression without one.
struct ColumnInfo {
  std::string name;
  std::string declaredType;
};

struct TableColumn {
  std::string name;
  std::string declaredType;
  bool notNull = false;
  int primaryKeyPosition = 0;  // 1-based place in the primary key, 0 if none
};

struct TableIndex {
  std::string name;
  std::vector<std::string> fields;
  bool primary = false;
  bool unique = false;
};

// A forward cursor. Values of the current row are read after Step returned
// true; Restart goes back before the first row with the same values bound.
class Statement {
 public:
  virtual ~Statement() = default;
  virtual int ColumnCount() const = 0;
  virtual const ColumnInfo& Column(int index) const = 0;
  virtual bool Step() = 0;
  virtual void Read(int column, Cell& out) = 0;
  virtual void Restart() = 0;
  // Passes over up to `rows` rows as that many Steps would; the number
  // passed over.
  virtual std::int64_t Skip(std::int64_t rows) {
    std::int64_t passed = 0;
    while (passed < rows && Step()) ++passed;
    return passed;
  }
  // The number of rows when the driver has it without reading them; -1
  // when only reading to the end tells.
  virtual std::int64_t RowCount() { return -1; }
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual SqlDialect Dialect() const = 0;

  // Prepares one read-only statement that returns rows, with the :name
  // parameters of `sql` bound to `values` in order of first use (see
  // DistinctParameterNames). Raises EDatabaseError for anything else.
  virtual std::unique_ptr<Statement> OpenQuery(std::string_view sql, const std::vector<Cell>& values) = 0;

  // Catalogue. Table names as the database spells them.
  virtual std::vector<std::string> TableNames(bool systemTables) = 0;
  // Raise EDatabaseError when the table does not exist.
  virtual std::vector<TableColumn> Columns(const std::string& table) = 0;
  // The primary key (when there is one) first, then the other indexes by name.
  virtual std::vector<TableIndex> Indexes(const std::string& table) = 0;
};

}  // namespace folian::db
