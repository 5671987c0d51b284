#pragma once
// Record numbers over a forward statement. Rows are read as the cursor
// moves and only a bounded window of them is kept, so a large result costs
// no more memory than the window; going back before the window restarts
// the statement and skips to the place (a statement that cannot go back
// runs again, so the order must be deterministic).
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/db/db_connection.h"

namespace folian::db {

using Row = std::vector<Cell>;

class RecordCursor {
 public:
  explicit RecordCursor(std::unique_ptr<Statement> statement, std::size_t window = 512);

  int ColumnCount() const { return columns_; }

  // Moves to record `recNo` (1-based) when it exists; false leaves the
  // cursor where it was.
  bool MoveTo(std::int64_t recNo);
  // Moves to the last record; false when there is none.
  bool MoveToLast();

  std::int64_t RecNo() const { return recNo_; }  // 0 before the first move
  const Row& Current() const { return window_[static_cast<std::size_t>(recNo_ - first_)]; }
  // The number of records, once the end has been reached or when the
  // statement has it; -1 otherwise.
  std::int64_t KnownCount() { return atEnd_ ? read_ : statement_->RowCount(); }

 private:
  // Reads the next row into the window; false at the end.
  bool ReadNext();
  void Restart();
  bool Rewind(std::int64_t recNo);

  std::unique_ptr<Statement> statement_;
  int columns_;
  std::size_t capacity_;
  std::deque<Row> window_;
  std::int64_t first_ = 1;   // record number of window_.front()
  std::int64_t read_ = 0;    // records read from the statement since its start
  std::int64_t recNo_ = 0;
  bool atEnd_ = false;
};

}  // namespace folian::db
