#pragma once
// Platform-internal: the Qt table model a TDBGrid's view shows. Rows are
// the dataset's records, read by peeking so that painting never moves the
// dataset; columns are its visible fields, titled by DisplayLabel.
#include <QAbstractTableModel>

#include <vector>

class TDataSet;
class TField;

namespace folian::db {

class DataSetGridModel : public QAbstractTableModel {
 public:
  explicit DataSetGridModel(QObject* parent) : QAbstractTableModel(parent) {}

  // Takes the dataset's records and fields afresh (null: nothing to show).
  void Reload(TDataSet* dataSet);
  // The indicator follows the dataset's current record.
  void CurrentChanged();
  // The view row of the dataset's current record, -1 without one.
  int CurrentRow() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  TDataSet* dataSet_ = nullptr;
  std::vector<TField*> columns_;
  int rows_ = 0;
  int indicatorRow_ = -1;
};

}  // namespace folian::db
