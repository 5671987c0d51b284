// The manager's Report and Datamodule tabs and the datamodule link dialog,
// on a design window that links the demo's (or the PostgreSQL server's)
// Sales datamodule.
#include "data/report_tab.h"

#include <string>
#include <vector>

#include "data/dm_link_dialog.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/widgets/fol_button.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/page_control.h"
#include "platform/controls/status_bar.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/data/manager_window_fixture.h"

namespace folian::test {
namespace {

// Drives the manager's tabs and the link dialog mostly by setting a selection and calling the
// handler that a click would reach, then checks the report, the links and the modified tag. The
// window built in SetUp has a table of its own, a link to the Sales datamodule and a text that
// points into that datamodule. The dialog's fixture builds on this one and adds two more
// datamodules. The modified tag is state shared by all steps, so it is cleared wherever a later
// check is to show who set it.
std::vector<std::string> Texts(const TStrings& items) {
  std::vector<std::string> texts;
  for (int i = 0; i < items.Count(); ++i) texts.push_back(items.Strings(i));
  return texts;
}

class ReportTabTest : public ManagerWindowTest {
 protected:
  void SetUp() override {
    ManagerWindowTest::SetUp();
    // The base SetUp may have skipped the test, and its return does not end this function.
    if (IsSkipped()) return;
    window_ = NewDesignWindow();
    local_ = Create<TTable>(window_);
    local_->SetName("Local");
    local_->SetDatabaseName(Alias());
    local_->SetTableName("ITEMS");
    link_ = Create<TFolDataModuleLink>(window_);
    link_->SetDataModule(SalesDataModule());
    text_ = Create<TQRDBText>(window_);
    // A reference from the window into the datamodule, which has to be cleared when the link is
    // removed.
    text_->SetDataSet(customers_);
    // Cleared last, after all components are made, so a tag found later comes from the test's own
    // steps.
    SetModifiedTag(window_, false);
  }
  // The manager edits the window with the Report tab in front.
  void OpenReportTab() {
    // The owner is set before the page is brought to the front, and PagesChange is then called by
    // hand to fill the tab for that owner.
    Manager().SetDataOwner(window_);
    Manager().Pages()->SetActivePage(Manager().ReportPage());
    Manager().PagesChange();
  }
  void Choose(const std::string& text) {
    TComboBox* box = ReportTab().DataSetBox();
    // Setting the index is the selection alone; the handler is called after it, as when the user
    // picks an entry.
    box->SetItemIndex(box->Items()->IndexOf(text));
    box->OnChange(box);
  }
  void SelectLink(int index) {
    ReportTab().DataModules()->SetItemIndex(index);
    ReportTab().DataModulesClick();
  }
  TQRReport* Report() const { return window_->Report(); }

  TfrmFolDesign* window_ = nullptr;
  TTable* local_ = nullptr;
  TFolDataModuleLink* link_ = nullptr;
  TQRDBText* text_ = nullptr;
};

TEST_P(ReportTabTest, ThePrimaryDataSetIsChosenAmongTheWindowsAndTheLinkedDataModulesDataSets) {
  OpenReportTab();
  TComboBox* box = ReportTab().DataSetBox();
  // The window's own dataset is listed by its name, those of a linked datamodule with the
  // datamodule's name in front. The data source CustomerSource is no dataset and is left out.
  EXPECT_EQ(Texts(*box->Items()), (std::vector<std::string>{"[ None ]", "Local", "Sales.Customers", "Sales.Orders"}));
  EXPECT_EQ(box->ItemIndex(), 0);
  EXPECT_EQ(Texts(*ReportTab().DataModules()->Items()), std::vector<std::string>{"Sales"});
  EXPECT_FALSE(ReportTab().DeleteButton()->Enabled());
  // Filling the tab must not count as a change to the report.
  EXPECT_FALSE(IsModifiedTag(window_));

  Choose("Sales.Customers");
  EXPECT_EQ(Report()->DataSet(), customers_);
  EXPECT_TRUE(window_->Modified());
  EXPECT_EQ(Manager().StatusBar()->Panels()->Items(0)->Text(), "Modified");

  // Cleared again, so that choosing no dataset has to set it by itself.
  SetModifiedTag(window_, false);
  Choose("[ None ]");
  EXPECT_EQ(Report()->DataSet(), nullptr);
  EXPECT_TRUE(IsModifiedTag(window_));

  // A dataset that is not offered selects nothing.
  auto* elsewhere = Create<TTable>(owner_.get());
  // This table belongs neither to the window nor to a linked datamodule, so the box has no entry
  // for it and shows no selection.
  Report()->SetDataSet(elsewhere);
  Manager().PagesChange();
  EXPECT_EQ(box->ItemIndex(), -1);
  // Taken back, so the report does not go into the teardown pointing at another owner's table.
  Report()->SetDataSet(nullptr);
}

TEST_P(ReportTabTest, RemovingALinkAsksClearsWhatPointedIntoTheDataModuleAndMarksTheReport) {
  Report()->SetDataSet(orders_);
  OpenReportTab();
  SelectLink(0);
  EXPECT_TRUE(ReportTab().DeleteButton()->Enabled());
  std::vector<std::string> asked;
  // The hook reads this variable by reference, so changing it to mrYes further down changes the
  // answer of the same hook.
  TModalResult answer = mrNo;
  const TDialogHookScope hook([&](TObject& shown) -> TModalResult {
    asked.push_back(dynamic_cast<TMessageDialog&>(shown).Message());
    return answer;
  });
  ReportTab().DeleteClick();
  EXPECT_EQ(asked, std::vector<std::string>{"Remove datamodule : Sales"});
  // After No the link, the dataset and the tag must all be as they were.
  EXPECT_TRUE(HoldsLinkTo(*window_, sales_));
  EXPECT_EQ(Report()->DataSet(), orders_);
  EXPECT_FALSE(IsModifiedTag(window_));

  answer = mrYes;
  ReportTab().DeleteClick();
  EXPECT_TRUE(ReportTab().DataModules()->Items()->Count() == 0);
  EXPECT_FALSE(HoldsLinkTo(*window_, sales_));
  // Both references into Sales are cleared, the report's and the text's, and its datasets leave
  // the box below.
  EXPECT_EQ(Report()->DataSet(), nullptr);
  EXPECT_EQ(text_->DataSet(), nullptr);
  EXPECT_EQ(customerSource_->DataSet(), customers_);  // the datamodule's own links stay
  EXPECT_TRUE(IsModifiedTag(window_));
  EXPECT_EQ(Texts(*ReportTab().DataSetBox()->Items()), (std::vector<std::string>{"[ None ]", "Local"}));
}

TEST_P(ReportTabTest, ADoubleClickOnALinkSwitchesTheManagerToThatDataModule) {
  OpenReportTab();
  SelectLink(0);
  ReportTab().DataModulesDblClick();
  // The datamodule is now what the manager edits, so the Report page gives way to the Datamodule
  // page.
  EXPECT_EQ(Manager().DataOwner(), sales_);
  EXPECT_FALSE(Manager().ReportPage()->TabVisible());
  EXPECT_TRUE(Manager().DataModulePage()->TabVisible());
  EXPECT_EQ(ReportTab().DataModuleName()->Text(), "Sales");
  EXPECT_EQ(Manager().Caption(), "Datamodule : Sales");
  // Switching also fills the name box, whose changes rename the datamodule; that filling must not
  // mark it as modified.
  EXPECT_FALSE(IsModifiedTag(sales_));
}

TEST_P(ReportTabTest, TheDataModuleNameBoxRenamesAndRefusesWhatCannotBeAName) {
  Manager().SetDataOwner(sales_);
  TEdit* box = ReportTab().DataModuleName();
  // The change of the text is enough to rename, with no button or key to confirm it.
  box->SetText("Sales2");
  EXPECT_EQ(sales_->Name(), "Sales2");
  EXPECT_TRUE(IsModifiedTag(sales_));
  EXPECT_EQ(Manager().Caption(), "Datamodule : Sales2");

  // Set to zero here, so the count below is that of the refused name.
  beeps_ = 0;
  // A name cannot start with a digit or hold a space; the component keeps the name it had.
  box->SetText("2 Bad");
  EXPECT_EQ(sales_->Name(), "Sales2");
  EXPECT_EQ(beeps_, 1);

  box->SetText("");
  // An emptied box gives a generated name, the class name without its T and a number, and the
  // window's link follows it.
  EXPECT_EQ(sales_->Name(), "FolDataModule1");
  EXPECT_EQ(link_->DmName(), "FolDataModule1");
}

INSTANTIATE_TEST_SUITE_P(Databases, ReportTabTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

// The link dialog over two datamodules the application holds, Stock and
// Depot; the window links Sales and Depot.
class DmLinkDialogTest : public ReportTabTest {
 protected:
  void SetUp() override {
    ReportTabTest::SetUp();
    if (IsSkipped()) return;
    for (const char* name : {"Stock", "Depot"})
      held_.emplace_back(CreateUnique<TFolDataModule>(Application))->SetName(name);
    // Index 1 is Depot, so Stock is the one datamodule left for the dialog to offer.
    Create<TFolDataModuleLink>(window_)->SetDataModule(held_[1].get());
    dialog_ = CreateUnique<TfrmDmLink>(Application);
    dialog_->SetForm(window_);
  }
  // Also runs after a skipped SetUp, when both members are still empty and releasing them does
  // nothing. The dialog goes before the datamodules it lists.
  void TearDown() override {
    dialog_.reset();
    held_.clear();
    ReportTabTest::TearDown();
  }
  std::vector<TObjectPtr<TFolDataModule>> held_;
  TObjectPtr<TfrmDmLink> dialog_;
};

TEST_P(DmLinkDialogTest, OffersOnlyWhatIsNotLinkedAndMovesLinksBothWays) {
  Report()->SetDataSet(customers_);
  EXPECT_EQ(Texts(*dialog_->FormList()->Items()), (std::vector<std::string>{"Sales", "Depot"}));
  EXPECT_EQ(Texts(*dialog_->AppList()->Items()), std::vector<std::string>{"Stock"});
  EXPECT_FALSE(dialog_->ToAppButton()->Enabled());
  EXPECT_FALSE(dialog_->ToFormButton()->Enabled());

  dialog_->AppList()->SetSelected(0, true);
  // Selecting in code does not update the buttons here; the click handler does.
  dialog_->AppListClick();
  EXPECT_TRUE(dialog_->ToFormButton()->Enabled());
  dialog_->ToFormClick();
  EXPECT_TRUE(HoldsLinkTo(*window_, held_[0].get()));
  // A new link is added at the end, so Stock becomes entry 2, which the next step relies on.
  EXPECT_EQ(Texts(*dialog_->FormList()->Items()), (std::vector<std::string>{"Sales", "Depot", "Stock"}));
  EXPECT_EQ(dialog_->AppList()->Items()->Count(), 0);
  EXPECT_FALSE(dialog_->ToFormButton()->Enabled());
  EXPECT_TRUE(IsModifiedTag(window_));

  SetModifiedTag(window_, false);
  dialog_->FormList()->SetSelected(0, true);
  // Entries 0 and 2 are Sales and Stock. Both go in one step, and Depot between them must stay
  // linked.
  dialog_->FormList()->SetSelected(2, true);
  dialog_->FormListClick();
  dialog_->ToAppClick();
  EXPECT_FALSE(HoldsLinkTo(*window_, sales_));
  EXPECT_FALSE(HoldsLinkTo(*window_, held_[0].get()));
  EXPECT_TRUE(HoldsLinkTo(*window_, held_[1].get()));
  // Sales is unlinked too but does not turn up in this list.
  EXPECT_EQ(Texts(*dialog_->AppList()->Items()), std::vector<std::string>{"Stock"});
  // Unlinking through the dialog clears references into Sales just as removing the link on the tab
  // does.
  EXPECT_EQ(Report()->DataSet(), nullptr);
  EXPECT_EQ(text_->DataSet(), nullptr);
  EXPECT_TRUE(IsModifiedTag(window_));
}

TEST_P(DmLinkDialogTest, TheAddButtonRunsTheDialogAndRefillsTheTab) {
  OpenReportTab();
  const TDialogHookScope hook([](TObject& shown) -> TModalResult {
    auto& dialog = dynamic_cast<TfrmDmLink&>(shown);
    // Stock is looked up by its text, so the step does not depend on its place in the list.
    dialog.AppList()->SetSelected(dialog.AppList()->Items()->IndexOf("Stock"), true);
    dialog.ToFormClick();
    return mrOk;
  });
  // By the time this returns the dialog has been answered, and the tab shows the new link without
  // being opened again.
  ReportTab().AddClick();
  EXPECT_EQ(Texts(*ReportTab().DataModules()->Items()), (std::vector<std::string>{"Sales", "Depot", "Stock"}));
  EXPECT_EQ(Manager().StatusBar()->Panels()->Items(0)->Text(), "Modified");
}

INSTANTIATE_TEST_SUITE_P(Demo, DmLinkDialogTest, ::testing::Values(Database::Demo), DatabaseRowName);

}  // namespace
}  // namespace folian::test
