#include "platform/db/record_cursor.h"

#include <algorithm>

namespace folian::db {

RecordCursor::RecordCursor(std::unique_ptr<Statement> statement, std::size_t window)
    : statement_(std::move(statement)), columns_(statement_->ColumnCount()), capacity_(std::max<std::size_t>(window, 2)) {}

bool RecordCursor::ReadNext() {
  if (atEnd_) return false;
  if (!statement_->Step()) {
    atEnd_ = true;
    return false;
  }
  // The row leaving the window is reused, so its strings keep their buffers.
  Row row;
  if (window_.size() >= capacity_) {
    row = std::move(window_.front());
    window_.pop_front();
    ++first_;
  } else {
    row.resize(static_cast<std::size_t>(columns_));
  }
  for (int i = 0; i < columns_; ++i) statement_->Read(i, row[static_cast<std::size_t>(i)]);
  window_.push_back(std::move(row));
  ++read_;
  return true;
}

void RecordCursor::Restart() {
  statement_->Restart();
  window_.clear();
  first_ = 1;
  read_ = 0;
  recNo_ = 0;
  atEnd_ = false;
}

bool RecordCursor::MoveTo(std::int64_t recNo) {
  if (recNo < 1) return false;
  if (atEnd_ && recNo > read_) return false;
  if (recNo < first_) return Rewind(recNo);
  while (read_ < recNo)
    if (!ReadNext()) return false;
  recNo_ = recNo;
  return true;
}

bool RecordCursor::Rewind(std::int64_t recNo) {
  // Run again and keep the rows up to recNo, so that further moves back
  // find them in the window.
  Restart();
  const std::int64_t keepFrom = recNo - static_cast<std::int64_t>(capacity_) + 1;
  if (keepFrom > 1) read_ = statement_->Skip(keepFrom - 1);
  first_ = read_ + 1;
  while (read_ < recNo) {
    if (!ReadNext()) {
      // The rows changed under the cursor: stay on the last one there is.
      MoveToLast();
      return false;
    }
  }
  recNo_ = recNo;
  return true;
}

bool RecordCursor::MoveToLast() {
  while (ReadNext()) {
  }
  if (read_ == 0) return false;
  recNo_ = read_;
  return true;
}

}  // namespace folian::db
