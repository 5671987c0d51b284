/*
 * Shows a dataset's records in a Qt table view and keeps the view's current row and the dataset's
 * cursor in step. Dataset events arrive through link_ and lead to Reload or, for a scroll, just
 * FollowDataSet; a row change in the view goes the other way through UserMoved. model_ is null
 * while there is no widget, and CreateWnd reloads once there is one.
 */
#include "platform/db/db_grid.h"

#include <QHeaderView>

#include <algorithm>
#include <QItemSelectionModel>
#include <QTableView>

#include "platform/controls/qt_control_support.h"
#include "platform/db/db_grid_model.h"

using folian::controls::WidgetAs;

TDBGrid::TDBGrid(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 320, 120); }

TDBGrid::~TDBGrid() = default;

void TDBGrid::DefineClass(TPropertyBuilder<TDBGrid>& p) {
  p.Property("DataSource", &TDBGrid::DataSource, &TDBGrid::SetDataSource);
  p.Property("Options", &TDBGrid::Options, &TDBGrid::SetOptions).Default(kDefaultOptions);
}

void TDBGrid::SetOptions(TDBGridOptions options) {
  options_ = options;
  ApplyOptions();
}

QWidget* TDBGrid::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* view = new QTableView(parentWidget);
  model_ = new folian::db::DataSetGridModel(view);
  view->setModel(model_);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Must come after setModel, which gives the view a new selection model.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                   [this](const QModelIndex& current, const QModelIndex&) {
                     if (!following_ && current.isValid()) UserMoved(current.row());
                   });
  return view;
}

void TDBGrid::CreateWnd() {
  TWinControl::CreateWnd();
  Reload();
}

void TDBGrid::DestroyWnd() {
  // The model is a child of the view and dies with it, so the pointer is cleared first.
  model_ = nullptr;
  TWinControl::DestroyWnd();
}

void TDBGrid::ApplyOptions() {
  auto* view = WidgetAs<QTableView>(*this);
  if (!view) return;
  view->horizontalHeader()->setVisible(options_.Contains(dgTitles));
  view->verticalHeader()->setVisible(options_.Contains(dgIndicator));
  view->horizontalHeader()->setSectionResizeMode(options_.Contains(dgColumnResize) ? QHeaderView::Interactive
                                                                                  : QHeaderView::Fixed);
  // QTableView has one switch for both directions, so either option shows all grid lines.
  view->setShowGrid(options_.Contains(dgColLines) || options_.Contains(dgRowLines));
  view->setSelectionBehavior(options_.Contains(dgRowSelect) ? QAbstractItemView::SelectRows
                                                            : QAbstractItemView::SelectItems);
}

void TDBGrid::Reload() {
  if (!model_) return;
  model_->Reload(link_.Active() ? link_.DataSet() : nullptr);
  ApplyOptions();
  if (auto* view = WidgetAs<QTableView>(*this)) {
    const QFontMetrics metrics(view->font());
    TDataSet* dataSet = link_.Active() ? link_.DataSet() : nullptr;
    for (int column = 0, i = 0; dataSet && i < dataSet->FieldCount(); ++i) {
      TField* field = dataSet->Fields()[i];
      if (!field->Visible()) continue;
      const int chars = std::max(field->DisplayWidth(), static_cast<int>(field->DisplayLabel().size()));
      // A label of 6 characters and a display width of 10, at 7 pixels each, give 10 * 7 + 8 = 78.
      // Hidden fields do not advance column.
      view->setColumnWidth(column++, std::clamp(chars, 4, 64) * metrics.averageCharWidth() + 8);
    }
  }
  FollowDataSet();
}

void TDBGrid::FollowDataSet() {
  if (!model_) return;
  model_->CurrentChanged();
  auto* view = WidgetAs<QTableView>(*this);
  const int row = model_->CurrentRow();
  if (!view || row < 0 || row >= model_->rowCount()) return;
  // setCurrentIndex emits currentRowChanged before it returns; without the flag that would count
  // as a user's move and move the dataset again.
  following_ = true;
  view->setCurrentIndex(model_->index(row, std::max(0, view->currentIndex().column())));
  following_ = false;
}

void TDBGrid::UserMoved(int row) {
  folian::controls::RunGuarded(this, [&] {
    TDataSet* dataSet = link_.Active() ? link_.DataSet() : nullptr;
    // Rows count from 0 and records from 1: choosing row 4 on record 2 moves by 4 + 1 - 2 = 3, to
    // record 5.
    if (dataSet && dataSet->RecNo() > 0) dataSet->MoveBy(row + 1 - dataSet->RecNo());
  });
}
