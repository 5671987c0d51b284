/*
 * Builds and takes down the windows, shop tables and datamodule link that the text panel tests
 * work on. Set-up goes from the database alias to the tables that read it, with the editor window
 * last. Tear-down runs the other way, so nothing outlives what it uses.
 */
#include "tests/designer/text_panels_fixture.h"

#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/panels/text_panels.h"
#include "designer/widgets/fol_panel.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "tests/designer/shop_database.h"

namespace folian::test {
namespace {

constexpr const char* kAlias = "TextPanelsShop";

}  // namespace

void TextPanelsTest::SetUp() {
  DesignerBaseTest::SetUp();
  MakeShopAlias(kAlias, PathOf("shop.db"));
  MainForm();
  form_ = NewDesignForm("Report1");
  band_ = AddBand(*form_);
  for (const char* name : {"SubDetail1", "SubDetail2"}) {
    auto* subDetail = Create<TQRSubDetail>(form_);
    subDetail->SetName(name);
    subDetail->SetParent(form_->Report());
  }
  table1_ = NewShopTable(form_, kAlias, "Table1", "cust");
  sales_ = Create<TFolDataModule>(Application);
  sales_->SetName("Sales");
  NewShopTable(sales_, kAlias, "Orders", "ord");
  Create<TFolDataModuleLink>(form_)->SetDataModule(sales_);
  editors_ = CreateUnique<TfrmFolEditors>(nullptr);
  AddTextPanels(*editors_);
}

// The selection is emptied while its controls still exist, and form_ goes before sales_ because
// its TFolDataModuleLink refers to that module.
void TextPanelsTest::TearDown() {
  form_->Selection().Clear();
  editors_.reset();
  form_->Free();
  sales_->Free();
  folian::db::RemoveAlias(kAlias);
  DesignerBaseTest::TearDown();
}

TFolPanel& TextPanelsTest::Panel(const std::string& name) const { return On<TFolPanel>(name); }

// Drops the class name's first letter and takes the lowest free number: TQRLabel gives QRLabel1,
// then QRLabel2.
std::string TextPanelsTest::UniqueName(const std::string& className) const {
  const std::string stem = className.substr(1);
  for (int n = 1;; ++n) {
    const std::string name = stem + std::to_string(n);
    if (form_->FindComponent(name) == nullptr) return name;
  }
}

}  // namespace folian::test
