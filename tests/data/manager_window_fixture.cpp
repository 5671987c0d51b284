/*
 * Runs the data manager's window and design windows for tests, with handlers called directly where
 * a user would click. SetUp puts a fresh manager and edit registry into the globals `frmDbManager`
 * and `EditManager`, and TearDown restores the previous ones. Tests build a module with
 * SalesDataModule, make it the manager's owner, then select a dataset and open the Fields tab.
 */
#include "tests/data/manager_window_fixture.h"

#include "data/fields_page.h"
#include "designer/base/design_form.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/files/fol_data_module.h"
#include "engine/model/band.h"
#include "engine/model/component_names.h"
#include "engine/model/report.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"

namespace folian::test {

void ManagerWindowTest::SetUp() {
  DataManagerDbTest::SetUp();
  if (IsSkipped()) return;
  savedRegistry_ = EditManager;
  EditManager = Create<TFolEditManager>(nullptr);
  savedManager_ = frmDbManager;
  manager_ = CreateUnique<TfrmDbManager>(Application);
  frmDbManager = manager_.get();
}

void ManagerWindowTest::TearDown() {
  windows_.clear();
  // A skipped SetUp leaves `manager_` empty and the saved pointers unset, so the globals are
  // restored only if they were replaced.
  if (manager_) {
    manager_.reset();
    frmDbManager = savedManager_;
    EditManager->Free();
    EditManager = savedRegistry_;
  }
  // The windows hold plain pointers to their designers, so the designers go after them.
  designers_.clear();
  DataManagerDbTest::TearDown();
}

TfrmFolDesign* ManagerWindowTest::NewDesignWindow() {
  auto& designer = designers_.emplace_back(std::make_unique<TCustomFolDesigner>());
  TfrmFolDesign* window = windows_.emplace_back(CreateUnique<TfrmFolDesign>(Application)).get();
  designer->SetForm(window);
  window->SetDesigner(designer.get());
  window->SetLeft(0);
  window->PrepareDesignControls();
  window->Show();
  Pump();
  return window;
}

TQRBand* ManagerWindowTest::AddBand(TfrmFolDesign& window, TQRBandType type, Integer height) {
  auto* band = Create<TQRBand>(&window);
  band->SetName(UniqueComponentName(&window, "QRBand"));
  band->SetBandType(type);
  band->SetParent(window.Report());
  band->SetHeight(height);
  SetControlDesigning(band);
  // Run again because the band did not exist when the window was first prepared.
  window.PrepareDesignControls();
  return band;
}

void ManagerWindowTest::OpenFieldsTab() {
  // Setting the page in code does not stand for a tab click, hence the direct call. Calling this
  // again refreshes a tab that is already open.
  manager_->Pages()->SetActivePage(manager_->FieldsPage());
  manager_->PagesChange();
}

void ManagerWindowTest::SelectDataSet(const std::string& name) {
  TListBox* list = manager_->DataSets();
  list->SetItemIndex(list->Items()->IndexOf(name));
  manager_->DataSetsClick();
}

TFolDataModule* ManagerWindowTest::SalesDataModule() {
  // `owner_` owns the module and the module owns its tables. A second call points the members at
  // the new set.
  sales_ = Create<TFolDataModule>(owner_.get());
  sales_->SetName("Sales");
  const auto table = [this](const std::string& name, const std::string& tableName) {
    auto* made = Create<TTable>(sales_);
    made->SetName(name);
    made->SetDatabaseName(Alias());
    made->SetTableName(tableName);
    return made;
  };
  customers_ = table("Customers", "CUSTOMER");
  // Only Customers gets a data source, so it is the one dataset offered for lookups from Orders.
  customerSource_ = Create<TDataSource>(sales_);
  customerSource_->SetName("CustomerSource");
  customerSource_->SetDataSet(customers_);
  orders_ = table("Orders", "ORDERS");
  return sales_;
}

}  // namespace folian::test
