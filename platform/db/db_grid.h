#pragma once
// TDBGrid: a read-only grid of a data source's records. Titles are the
// fields' DisplayLabel; the indicator marks the current record; the grid's
// current row is the dataset's cursor both ways (selecting a row moves the
// dataset, moving the dataset selects its row).
#include <memory>

#include "platform/controls/win_control.h"
#include "platform/db/data_source.h"

FOLIAN_ENUM(TDBGridOption, dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines,
            dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect);
using TDBGridOptions = TSet<TDBGridOption>;

namespace folian::db {
class DataSetGridModel;
}

class TDBGrid : public TWinControl {
  FOLIAN_CLASS(TDBGrid, TWinControl)

 public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;
  static void DefineClass(TPropertyBuilder<TDBGrid>& p);

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  // dgEditing is accepted and ignored: the grid never edits.
  TDBGridOptions Options() const { return options_; }
  void SetOptions(TDBGridOptions options);

  static constexpr TDBGridOptions kDefaultOptions{dgEditing,   dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                                                  dgRowLines,  dgTabs,   dgConfirmDelete, dgCancelOnExit};

 protected:
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;

 private:
  class GridLink : public TDataLink {
   public:
    explicit GridLink(TDBGrid& grid) : grid_(grid) {}

   protected:
    void ActiveChanged() override { grid_.Reload(); }
    void DataSetChanged() override { grid_.Reload(); }
    void DataSetScrolled(int) override { grid_.FollowDataSet(); }

   private:
    TDBGrid& grid_;
  };

  void Reload();
  void FollowDataSet();
  void ApplyOptions();
  void UserMoved(int row);

  GridLink link_{*this};
  TDBGridOptions options_ = kDefaultOptions;
  folian::db::DataSetGridModel* model_ = nullptr;  // belongs to the widget
  bool following_ = false;
};
