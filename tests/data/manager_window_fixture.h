#pragma once
// The manager window for the tests of its tabs: a window of the test's own
// as the program's manager, with an empty edit-panel registry (the tabs
// need no panel); and a datamodule "Sales" holding the
// demo's customers and orders with a data source on the customers.
#include <memory>
#include <vector>

#include "data/db_manager.h"
#include "designer/base/fol_designer_base.h"
#include "designer/surface/fol_design.h"
#include "engine/model/band.h"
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

  // A design window owned by the application with a designer of its own,
  // shown at the screen's left, its report in design state; freed at the
  // test's end.
  TfrmFolDesign* NewDesignWindow();
  // A band of the window's report, in design state.
  static TQRBand* AddBand(TfrmFolDesign& window, TQRBandType type, Integer height);

  TFolDataModule* sales_ = nullptr;
  TTable* customers_ = nullptr;
  TDataSource* customerSource_ = nullptr;
  TTable* orders_ = nullptr;

 private:
  TObjectPtr<TfrmDbManager> manager_;
  std::vector<std::unique_ptr<TCustomFolDesigner>> designers_;
  std::vector<TObjectPtr<TfrmFolDesign>> windows_;
  TFolEditManager* savedRegistry_ = nullptr;
  TfrmDbManager* savedManager_ = nullptr;
};

}  // namespace folian::test
