/*
 * Drives a TDBGrid over the cust table and inspects the Qt view and model behind it. The chain is
 * table, data source, grid: moving the table moves the view's current row, and choosing a row in
 * the view moves the table.
 */
#include "platform/db/db_grid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

#include "platform/controls/form.h"
#include "platform/controls/qt_control_support.h"
#include "platform/db/table.h"
#include "tests/platform/db/dataset_fixture.h"

namespace folian::test {
namespace {

TEST_F(DatasetTest, GridShowsTheRecordsAndFollowsTheCursorBothWays) {
  auto* form = Make<TForm>();
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  table->SetTableName("cust");
  auto* source = Make<TDataSource>();
  source->SetDataSet(table);
  auto* grid = Make<TDBGrid>();
  grid->SetParent(form);
  grid->SetDataSource(source);
  // The definitions are read while the table is closed, so the fields can be created, relabelled
  // and hidden before the first Open.
  table->FieldDefs().Update();
  for (int i = 0; i < table->FieldDefs().Count(); ++i) table->FieldDefs()[i].CreateField(owner_.get());
  table->FieldByName("name")->SetDisplayLabel("Customer");
  table->FieldByName("city")->SetVisible(false);
  form->Show();
  auto* view = folian::controls::WidgetAs<QTableView>(*grid);
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  EXPECT_EQ(model->rowCount(), 0);  // closed

  table->Open();
  EXPECT_EQ(model->rowCount(), 4);
  // cust has three columns, id, name and city; hiding city leaves two.
  EXPECT_EQ(model->columnCount(), 2);  // the hidden field is not shown
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "id");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Customer");
  EXPECT_EQ(model->data(model->index(2, 1)).toString(), "Cy");
  EXPECT_EQ(table->RecNo(), 1);  // painting rows does not move the dataset

  table->Next();
  // Rows count from 0 and RecNo from 1, so record 2 is row 1.
  EXPECT_EQ(view->currentIndex().row(), 1);
  EXPECT_FALSE(model->headerData(1, Qt::Vertical).toString().isEmpty());  // the indicator
  EXPECT_TRUE(model->headerData(0, Qt::Vertical).toString().isEmpty());

  view->setCurrentIndex(model->index(3, 0));
  EXPECT_EQ(table->RecNo(), 4);
  EXPECT_EQ(table->FieldByName("name")->AsString(), "Di");

  // The set replaces all earlier options: without the titles option the header is hidden.
  grid->SetOptions(TDBGridOptions{dgIndicator, dgRowSelect});
  EXPECT_FALSE(view->horizontalHeader()->isVisible());
  EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
}

}  // namespace
}  // namespace folian::test
