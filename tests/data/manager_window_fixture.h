#pragma once
// The manager window for the tests of its tabs: a window of the test's own
// as the program's manager, with an empty edit-panel registry (the tabs
// need no panel); and a datamodule "Sales" holding the
// demo's customers and orders with a data source on the customers.
#include "data/db_manager.h"
#include "tests/data/data_fixture.h"

class TDataSource;
class TFieldsPage;
class TFolDataModule;
class TFolEditManager;
class TReportTab;
class TTable;

namespace folian::test {

class ManagerWindowTest : public DataManagerDbTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TfrmDbManager& Manager() const { return *manager_; }
  TFieldsPage& FieldsTab() const { return *manager_->FieldsTab(); }
  TReportTab& ReportTab() const { return *manager_->ReportTab(); }
  // Makes the Fields tab the active one and shows the selected dataset's
  // fields, as a click on the tab does.
  void OpenFieldsTab();
  // Selects the dataset of that name in the manager's list.
  void SelectDataSet(const std::string& name);

  // The datamodule "Sales" with Customers, CustomerSource and Orders.
  TFolDataModule* SalesDataModule();

  TFolDataModule* sales_ = nullptr;
  TTable* customers_ = nullptr;
  TDataSource* customerSource_ = nullptr;
  TTable* orders_ = nullptr;

 private:
  TObjectPtr<TfrmDbManager> manager_;
  TFolEditManager* savedRegistry_ = nullptr;
  TfrmDbManager* savedManager_ = nullptr;
};

}  // namespace folian::test
