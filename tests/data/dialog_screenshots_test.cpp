// The parameter dialog, the master-detail dialog, the data browser and the
// manager's tabs on the demo database, kept as pictures for looking at.
// Runs only when FOLIAN_SCREENSHOT_DIR names a folder; meant for a real X
// server:
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//   folian_tests_data --gtest_filter='*Screenshot*'
#include <filesystem>
#include <memory>
#include <string>

#include "data/ask_query_params.h"
#include "data/db_manager.h"
#include "data/fields_page.h"
#include "data/master_detail_dialog.h"
#include "data/param_set_dialog.h"
#include "data/show_data_dialog.h"
#include "designer/base/fol_designer_base.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/surface/fol_design.h"
#include "engine/model/report.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/data/data_fixture.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

class DialogScreenshotTest : public DataManagerTest {
 protected:
  void SetUp() override {
    DataManagerTest::SetUp();
    folder_ = ScreenshotFolder();
    // The skip returns from SetUp and keeps the test body from running, so the tests can rely on a
    // folder name that is not empty.
    if (folder_.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the screenshots";
  }
  // Shows the form at its normal size and keeps it as <name>.png.
  TModalResult Shoot(TForm& form, const std::string& name) {
    // A maximized form would be pictured at the size of the screen, which differs between
    // machines.
    if (form.WindowState() == wsMaximized) form.SetWindowState(wsNormal);
    KeepWindowPicture(form, folder_, name);
    // The result doubles as the dialog's answer when called from the hook, so each dialog closes
    // as if OK had been pressed.
    return mrOk;
  }
  // The demo's orders as the detail of its customers.
  TTable* OrdersOfCustomers() {
    TTable* customers = NewTable("Customers", "FolianDemo", "CUSTOMER");
    TTable* orders = NewTable("Orders", "FolianDemo", "ORDERS");
    orders->SetMasterSource(NewSource("CustomerSource", customers));
    orders->SetIndexName("ByCustNo");
    // MasterFields names the customer field that is matched against the detail's index, so it
    // works together with the ByCustNo index set above. Callers get the detail and reach the
    // master through its MasterSource.
    orders->SetMasterFields("CustNo");
    return orders;
  }
  // The caller must keep the result in a variable while the dialog runs, since the hook lasts as
  // long as the scope object. `name` is captured by copy because the hook outlives this call; a
  // dialog that is not a form makes the cast throw.
  TDialogHookScope ShootEvery(const std::string& name) {
    return TDialogHookScope([this, name](TObject& dialog) { return Shoot(dynamic_cast<TForm&>(dialog), name); });
  }

  std::filesystem::path folder_;
};

TEST_F(DialogScreenshotTest, ParameterDialogScreenshot) {
  TQuery* orders = NewQuery("Orders", "FolianDemo",
                            "SELECT * FROM ORDERS WHERE CustNo = :CustNo AND SaleDate >= :Since AND ShipVia = :Via");
  orders->ParamByName("CustNo")->SetAsInteger(1221);
  // Since gets a type and the bound flag but no value, so the picture shows an unfilled parameter
  // between two filled ones.
  orders->ParamByName("Since")->SetDataType(ftDate);
  orders->ParamByName("Since")->SetBound(true);
  orders->ParamByName("Via")->SetAsString("Van");
  std::unique_ptr<TStringList> list;
  const auto hook = ShootEvery("parameter_dialog");
  EXPECT_TRUE(AskQueryParams(owner_.get(), list));
}

TEST_F(DialogScreenshotTest, MasterDetailDialogScreenshot) {
  TTable* orders = OrdersOfCustomers();
  // DataSet() gives the general dataset type, while the dialog is handed the table.
  auto* customers = dynamic_cast<TTable*>(orders->MasterSource()->DataSet());
  TObjectPtr<TfrmMasterDetail> dialog = CreateUnique<TfrmMasterDetail>(Application);
  const auto hook = ShootEvery("master_detail_dialog");
  EXPECT_TRUE(dialog->Execute(customers, orders));
}

TEST_F(DialogScreenshotTest, DataBrowserScreenshot) {
  TTable* orders = OrdersOfCustomers();
  NewSource("OrderSource", orders);
  TObjectPtr<TfrmShowData> browser = CreateUnique<TfrmShowData>(Application);
  const auto hook = ShootEvery("data_browser");
  // The mrOk comes from Shoot through the hook, so a match also shows that the browser was really
  // pictured.
  EXPECT_EQ(browser->ShowDataSet(orders, true, true), mrOk);
}

TEST_F(DialogScreenshotTest, ManagerScreenshot) {
  auto* dataModule = Create<TFolDataModule>(owner_.get());
  dataModule->SetName("Sales");
  // Created in reverse alphabetical order, so the picture shows that the list is sorted. The
  // tables have names only and need no database.
  for (const char* name : {"Orders", "Customers"}) Create<TTable>(dataModule)->SetName(name);
  TObjectPtr<TfrmDbManager> manager = CreateUnique<TfrmDbManager>(Application);
  manager->SetDataOwner(dataModule);
  // Pictured directly, without a hook, as the manager is not run as a dialog here. It starts with
  // captions, so the first picture needs no switch.
  Shoot(*manager, "manager_captions");
  manager->SetCaptions(false);
  Shoot(*manager, "manager_glyphs");
  manager->SetDataOwner(nullptr);
}

// The manager on its Fields tab (the demo's customers made persistent, the
// company hidden) and on its Report tab (a report linking the datamodule).
TEST_F(DialogScreenshotTest, ManagerTabsScreenshot) {
  auto* dataModule = Create<TFolDataModule>(owner_.get());
  dataModule->SetName("Sales");
  auto* customers = Create<TTable>(dataModule);
  customers->SetName("Customers");
  customers->SetDatabaseName("FolianDemo");
  customers->SetTableName("CUSTOMER");
  Create<TDataSource>(dataModule)->SetDataSet(customers);
  TObjectPtr<TfrmDbManager> manager = CreateUnique<TfrmDbManager>(Application);
  manager->SetDataOwner(dataModule);
  manager->Pages()->SetActivePage(manager->FieldsPage());
  // Changing the page in code is followed by the handler call, so the tab is filled before it is
  // used.
  manager->PagesChange();
  TFieldsPage* fields = manager->FieldsTab();
  // Hides the second field, the company, then selects the first one again, so the picture shows
  // the hidden entry without the selection on it.
  fields->Fields()->SetItemIndex(1);
  fields->HideClick();
  fields->Fields()->SetItemIndex(0);
  fields->FieldsClick();
  Shoot(*manager, "manager_fields");

  TObjectPtr<TfrmFolDesign> window = CreateUnique<TfrmFolDesign>(Application);
  // Lives on the stack and is destroyed before the window, which was declared earlier; hence the
  // detaching at the end.
  TCustomFolDesigner designer;
  designer.SetForm(window.get());
  window->SetDesigner(&designer);
  window->SetCaption("Invoices.FTX");
  Create<TFolDataModuleLink>(window.get())->SetDataModule(dataModule);
  // At this point the table sits in the manager's working form. The pointer stays good when the
  // next call sends it home, because components are moved and not copied.
  window->Report()->SetDataSet(customers);
  manager->SetDataOwner(window.get());
  manager->Pages()->SetActivePage(manager->ReportPage());
  manager->PagesChange();
  Shoot(*manager, "manager_report");
  // The manager lets go of the window first; then window and designer are unhooked from each other
  // in both directions, so neither keeps a pointer to the other when they are destroyed.
  manager->SetDataOwner(nullptr);
  window->SetDesigner(nullptr);
  designer.SetForm(nullptr);
}

}  // namespace
}  // namespace folian::test
