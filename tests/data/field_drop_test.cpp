// Fields dragged from the manager's field list onto the bands of a design
// window, through the platform's mouse messages: where the data text and
// its caption land for each drag type, which reports take the drop, and a
// dropped lookup field printing its looked-up value.
#include <algorithm>
#include <string>
#include <vector>

#include "data/fields_page.h"
#include "data/lookup_dialog.h"
#include "designer/base/design_form.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "engine/printables/label.h"
#include "engine/run/band_engine.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/user_input.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/data/manager_window_fixture.h"
#include "tests/support/pdf_files.h"

namespace folian::test {
namespace {

struct DropCase {
  std::string what;
  Integer dragType;
  bool onTitle;  // else on the detail band
  Integer y;
};

class FieldDropTest : public ManagerWindowTest {
 protected:
  void SetUp() override {
    ManagerWindowTest::SetUp();
    if (IsSkipped()) return;
    NewReportWindow();
  }
  // A design window with a title band of 40 and a detail band of 60
  // below it, and the table Customers.
  void NewReportWindow() {
    window_ = NewDesignWindow();
    title_ = AddBand(*window_, rbTitle, 40);
    detail_ = AddBand(*window_, rbDetail, 60);
    customers_ = Create<TTable>(window_);
    customers_->SetName("Customers");
    customers_->SetDatabaseName(Alias());
    customers_->SetTableName("CUSTOMER");
  }
  // The manager edits `owner` and shows the fields of `dataSet` on its
  // drag-and-drop sub-tab, with `field` selected; the window is to the
  // right of the design window and active.
  void ShowFieldsToDrag(TComponent* owner, const std::string& dataSet, const std::string& field) {
    Manager().SetDataOwner(owner);
    Manager().SetLeft(620);
    SelectDataSet(dataSet);
    OpenFieldsTab();
    FieldsTab().FieldSettings()->SetActivePage(FieldsTab().DragDropPage());
    FieldsTab().FieldSettingsChange();
    TListBox* list = FieldsTab().Fields();
    list->SetItemIndex(list->Items()->IndexOf(field));
    ASSERT_GE(list->ItemIndex(), 0) << field;
    Manager().Perform(WM_ACTIVATE, WA_ACTIVE);
    Pump();
  }
  // Drags `field` from the list (the press selects it) to a point of `band`.
  void DragTo(const std::string& field, TControl& band, TPoint point) {
    TListBox* list = FieldsTab().Fields();
    const TRect item = list->ItemRect(list->Items()->IndexOf(field));
    const TPoint from{item.Left + 5, item.Top + 3};
    DeliverDrag(*list, from, list->ScreenToClient(band.ClientToScreen(point)), 6);
    Pump();
  }
  // Drops Company by the case's drag type and checks what landed where.
  void DropAndCheck(const DropCase& c);
  template <typename T>
  static std::vector<T*> ControlsOf(TWinControl& parent) {
    std::vector<T*> found;
    for (Integer i = 0; i < parent.ControlCount(); ++i)
      if (auto* control = ObjectAs<T>(parent.Controls(i))) found.push_back(control);
    return found;
  }

  TfrmFolDesign* window_ = nullptr;
  TQRBand* title_ = nullptr;
  TQRBand* detail_ = nullptr;
};

const DropCase kDropCases[] = {
    {"no caption", 0, false, 8},
    {"top band caption", 1, false, 8},
    {"top band caption on the first band has no label", 1, true, 8},
    {"left side caption", 2, false, 8},
    {"top caption", 3, false, 8},
    {"top caption near the bottom grows the band", 3, false, 45},
};

TEST_P(FieldDropTest, TheFieldAndItsCaptionLandWhereTheDragTypeSays) {
  for (const DropCase& c : kDropCases) {
    SCOPED_TRACE(c.what);
    NewReportWindow();
    DropAndCheck(c);
  }
}

void FieldDropTest::DropAndCheck(const DropCase& c) {
  ShowFieldsToDrag(window_, "Customers", "Company");
  FieldsTab().DragType()->SetItemIndex(c.dragType);
  TQRBand* target = c.onTitle ? title_ : detail_;
  const Integer heightBefore = target->Height();
  SetModifiedTag(window_, false);
  DragTo("Company", *target, {10, c.y});

  const std::vector<TQRDBText*> texts = ControlsOf<TQRDBText>(*target);
  ASSERT_EQ(texts.size(), 1u);
  TQRDBText* text = texts[0];
  EXPECT_EQ(text->DataSet(), customers_);
  EXPECT_EQ(text->DataField(), "Company");
  EXPECT_EQ(text->Name(), "QRDBText1");
  EXPECT_TRUE(text->ComponentState().Contains(csDesigning));
  EXPECT_EQ(text->Owner(), window_);
  EXPECT_TRUE(window_->Modified());

  std::vector<TQRLabel*> labels = ControlsOf<TQRLabel>(*target);
  if (c.dragType == 1) labels = ControlsOf<TQRLabel>(*title_);
  const bool captioned = c.dragType != 0 && !(c.dragType == 1 && c.onTitle);
  ASSERT_EQ(labels.size(), captioned ? 1u : 0u);
  if (!captioned) {
    EXPECT_EQ(text->Left(), 10);
    EXPECT_EQ(text->Top(), c.y);
    EXPECT_EQ(target->Height(), heightBefore);
    return;
  }
  TQRLabel* label = labels[0];
  EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
  EXPECT_EQ(label->Name(), "QRLabel1");
  EXPECT_EQ(label->Left(), 10);
  switch (c.dragType) {
    case 1:
      EXPECT_EQ(label->Caption(), "Company");
      EXPECT_EQ(label->Top(), title_->Height() - label->Height() - 2);
      EXPECT_EQ(text->Left(), 10);
      EXPECT_EQ(text->Top(), c.y);
      break;
    case 2:
      EXPECT_EQ(label->Caption(), "Company : ");
      EXPECT_EQ(label->Top(), c.y);
      EXPECT_EQ(text->Left(), label->Left() + label->Width() + 2);
      EXPECT_EQ(text->Top(), c.y);
      break;
    default:
      EXPECT_EQ(label->Caption(), "Company");
      EXPECT_EQ(label->Top(), c.y);
      EXPECT_EQ(text->Left(), 10);
      EXPECT_EQ(text->Top(), c.y + label->Height() + 5);
      EXPECT_EQ(target->Height(), std::max(heightBefore, text->Top() + text->Height() + 2));
  }
}

TEST_P(FieldDropTest, ADataModulesFieldGoesOnlyOntoAReportThatLinksIt) {
  Manager().SetDataOwner(nullptr);
  TFolDataModule* sales = SalesDataModule();  // customers_ is its table from here on
  ShowFieldsToDrag(sales, "Customers", "Company");
  DragTo("Company", *detail_, {10, 8});
  EXPECT_TRUE(ControlsOf<TQRDBText>(*detail_).empty());

  Create<TFolDataModuleLink>(window_)->SetDataModule(sales);
  DragTo("Company", *detail_, {10, 8});
  const std::vector<TQRDBText*> texts = ControlsOf<TQRDBText>(*detail_);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->DataSet(), customers_);

  // An inactive manager takes no drops.
  Manager().Perform(WM_ACTIVATE, WA_INACTIVE);
  DragTo("Company", *detail_, {10, 30});
  EXPECT_EQ(ControlsOf<TQRDBText>(*detail_).size(), 1u);
}

TEST_P(FieldDropTest, ADroppedLookupFieldPrintsTheLookedUpCompany) {
  auto* source = Create<TDataSource>(window_);
  source->SetName("CustomerSource");
  source->SetDataSet(customers_);
  auto* orders = Create<TTable>(window_);
  orders->SetName("Orders");
  orders->SetDatabaseName(Alias());
  orders->SetTableName("ORDERS");
  window_->Report()->SetDataSet(orders);

  Manager().SetDataOwner(window_);
  SelectDataSet("Orders");
  OpenFieldsTab();
  {
    const TDialogHookScope hook([](TObject& shown) -> TModalResult {
      auto& dialog = dynamic_cast<TfrmLookUp&>(shown);
      dialog.NameEdit()->SetText("CompanyName");
      dialog.SizeEdit()->SetValue(30);
      return mrOk;
    });
    FieldsTab().LookUpClick();
  }
  const auto choose = [](TComboBox* box, const std::string& text) {
    box->SetItemIndex(box->Items()->IndexOf(text));
    box->OnChange(box);
  };
  choose(FieldsTab().KeyFieldsBox(), "CustNo");
  choose(FieldsTab().LookUpDataSetsBox(), "Customers");
  choose(FieldsTab().LookUpKeysBox(), "CustNo");
  choose(FieldsTab().ResultFieldBox(), "Company");
  ShowFieldsToDrag(window_, "Orders", "CompanyName");
  DragTo("CompanyName", *detail_, {10, 8});
  ASSERT_EQ(ControlsOf<TQRDBText>(*detail_).size(), 1u);

  // The run reads the looked-up value from the open customers.
  customers_->Open();
  orders->Open();
  const std::string first = orders->FieldByName("CompanyName")->AsString();
  orders->Close();
  ASSERT_FALSE(first.empty());

  PdfOutputFolder pdfs;
  window_->Report()->SetShowProgress(false);
  // A run as the shell's print makes it: the datasets open, the controls
  // out of design state.
  ASSERT_TRUE(window_->OpenDataSets());
  for (int i = 0; i < window_->ComponentCount(); ++i)
    if (auto* control = ObjectAs<TControl>(window_->Components(i))) ClearControlDesigning(control);
  PrintReport(*window_->Report());
  ASSERT_EQ(pdfs.Files().size(), 1u);
  EXPECT_NE(PdfPageText(pdfs.Files()[0], 1).find(first), std::string::npos) << PdfPageText(pdfs.Files()[0], 1);
}

INSTANTIATE_TEST_SUITE_P(Databases, FieldDropTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

}  // namespace
}  // namespace folian::test
