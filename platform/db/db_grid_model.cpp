/*
 * Presents a dataset to a Qt view as a flat, read-only table. Reload takes a snapshot of the
 * visible fields and the record count, and the row, column, data and header methods answer from it
 * until the next Reload. Cell text is the exception: it is fetched on demand by peeking at the
 * record. The current record is tracked separately in indicatorRow_, which CurrentChanged
 * refreshes when the dataset moves. The field pointers are not owned, so a Reload must come before
 * any of those fields is freed.
 */
#include "platform/db/db_grid_model.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

namespace folian::db {

void DataSetGridModel::Reload(TDataSet* dataSet) {
  beginResetModel();
  dataSet_ = dataSet && dataSet->Active() ? dataSet : nullptr;
  columns_.clear();
  rows_ = 0;
  if (dataSet_) {
    // Hidden fields are skipped, so a model column is a position in columns_, not in the dataset's
    // field list.
    for (int i = 0; i < dataSet_->FieldCount(); ++i)
      if (dataSet_->Fields()[i]->Visible()) columns_.push_back(dataSet_->Fields()[i]);
    try {
      rows_ = dataSet_->RecordCount();
    } catch (const std::exception&) {
      rows_ = 0;  // a failing count shows an empty grid rather than crossing Qt
    }
  }
  indicatorRow_ = CurrentRow();
  endResetModel();
}

int DataSetGridModel::CurrentRow() const { return dataSet_ && dataSet_->RecNo() > 0 ? dataSet_->RecNo() - 1 : -1; }

void DataSetGridModel::CurrentChanged() {
  // Both the old and the new row header are announced; without the first, the marker would stay
  // painted on the row just left.
  const int old = indicatorRow_;
  indicatorRow_ = CurrentRow();
  if (old >= 0) emit headerDataChanged(Qt::Vertical, old, old);
  if (indicatorRow_ >= 0) emit headerDataChanged(Qt::Vertical, indicatorRow_, indicatorRow_);
}

int DataSetGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetGridModel::data(const QModelIndex& index, int role) const {
  // Only the column is checked here, because it indexes columns_ directly.
  if (!dataSet_ || !index.isValid() || index.column() >= static_cast<int>(columns_.size())) return {};
  TField* field = columns_[static_cast<std::size_t>(index.column())];
  if (role == Qt::TextAlignmentRole) {
    const Qt::Alignment horizontal = field->Alignment() == taRightJustify ? Qt::AlignRight
                                     : field->Alignment() == taCenter     ? Qt::AlignHCenter
                                                                          : Qt::AlignLeft;
    return QVariant::fromValue(horizontal | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  QString text;
  try {
    // Records count from 1 and view rows from 0, so row 0 peeks record 1.
    dataSet_->PeekRecord(index.row() + 1, [&] { text = QString::fromStdString(field->DisplayText()); });
  } catch (const std::exception&) {
    text.clear();  // a value that does not convert shows empty
  }
  return text;
}

QVariant DataSetGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section == indicatorRow_ ? QStringLiteral("\u25B6") : QString();
  if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
  return QString::fromStdString(columns_[static_cast<std::size_t>(section)]->DisplayLabel());
}

}  // namespace folian::db
