// The manager window and its data-owner model: where a datamodule's
// components live while the manager edits it, the save hook, the pending
// change, the window caption and the toolbar's two modes.
#include "data/db_manager.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "designer/base/edit_panel_registry.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/fol_edit_panel.h"
#include "designer/files/data_module_files.h"
#include "designer/files/file_hooks.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/widgets/fol_button.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "platform/controls/designer.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/status_bar.h"
#include "platform/db/data_source.h"
#include "platform/db/fields_text.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "tests/data/data_fixture.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Stands for a table edit panel: larger than the Properties tab, makes
// tables, and writes its name box into the table; an apply fails while
// `failApply` is set.
class TProbePanel : public TFolEditPanel {
  FOLIAN_CLASS(TProbePanel, TFolEditPanel)

 public:
  explicit TProbePanel(TComponent* owner) : TFolEditPanel(owner) {}
  // The base call must come first: the design panel is looked up right after it and used without a
  // null check. It is there because the fixture registers kProbeLayout before a panel of this
  // class is made.
  void AfterConstruction() override {
    TFolEditPanel::AfterConstruction();
    // The growth test leans on this size: 408 by 327 has to push the Properties tab to at least
    // 400 by 300.
    SetBounds(0, 0, 408, 327);
    TFolDsgnPanel* dsgn = FindDsgnPanel(this);
    // The throw comes before the rename, so a failed apply leaves the component's name as it was.
    // With an empty `name` an apply succeeds and changes nothing.
    dsgn->OnPanelToComponent = [this, dsgn](TObject*) {
      if (failApply) throw EDatabaseError("Table name is not valid");
      if (!name.empty()) dsgn->Component()->SetName(name);
    };
    // The count is read after Create has added the table to its owner, so the first table in an
    // empty owner is "Table1", the name the add test expects.
    dsgn->OnCreateObj = [](TComponent* owner, TWinControl*, Integer, Integer, Integer, Integer, TComponent*& made) {
      made = Create<TTable>(owner);
      made->SetName("Table" + std::to_string(owner->ComponentCount()));
    };
    // Frees the component itself and reports that through the flag, since the caller's pointer is
    // dangling afterwards.
    dsgn->OnDeleteObj = [](TComponent* object, bool& deleted) {
      object->Free();
      deleted = true;
    };
  }
  bool failApply = false;
  std::string name;
};

constexpr TLayoutRow kProbeLayout[] = {
    {LayoutClass<TFolDsgnPanel>, "DsgnPanel1", "", 0, 0, 0, 0, nullptr, ""},
};

// Swaps two globals, the editor registry and the manager window, for private ones during each
// test. The raw component pointers stay null until LinkedDataModule has run, so ExpectLinks may be
// called only after it.
class DbManagerTest : public DataManagerTest {
 protected:
  void SetUp() override {
    DataManagerTest::SetUp();
    RegisterEditPanelLayout("TProbePanel", kProbeLayout);
    savedRegistry_ = EditManager;
    // A fresh registry has to be in place before the window is created below, as the window's
    // panels and Add menu come from it. That way it knows one class, TTable, whatever else the
    // program has registered.
    EditManager = Create<TFolEditManager>(nullptr);
    RegisterFolEditor<TTable, TProbePanel>();
    savedManager_ = frmDbManager;
    manager_ = CreateUnique<TfrmDbManager>(Application);
    frmDbManager = manager_.get();
  }
  void TearDown() override {
    // The window goes while the registry it was built from still exists. Then each global gets its
    // saved value back, so a later test sees the state from before SetUp.
    manager_.reset();
    frmDbManager = savedManager_;
    EditManager->Free();
    EditManager = savedRegistry_;
    DataManagerTest::TearDown();
  }

  // The cast is valid because TProbePanel is the one panel class registered here; front() also
  // needs the list not to be empty.
  TProbePanel* Panel() const { return static_cast<TProbePanel*>(manager_->Panels().front()); }

  // A datamodule whose members link each other and a report outside that
  // links into it.
  TFolDataModule* LinkedDataModule() {
    // Creation order is the order that the tests compare later: Customers, CustomerSource, Orders,
    // OrdersCompany, Listing, CompanyText. Each link points to a member made earlier, so moving
    // the members one at a time puts every link across two owners for a while.
    auto* dm = Create<TFolDataModule>(owner_.get());
    dm->SetName("Sales");
    customers_ = Create<TTable>(dm);
    customers_->SetName("Customers");
    customers_->SetDatabaseName(AliasOf(Database::Demo));
    customers_->SetTableName("CUSTOMER");
    source_ = Create<TDataSource>(dm);
    source_->SetName("CustomerSource");
    source_->SetDataSet(customers_);
    orders_ = Create<TTable>(dm);
    orders_->SetName("Orders");
    orders_->SetDatabaseName(AliasOf(Database::Demo));
    orders_->SetTableName("ORDERS");
    // Makes a chain of two links, from Orders through CustomerSource to Customers, both of which
    // must survive the moves.
    orders_->SetMasterSource(source_);
    lookup_ = Create<TStringField>(dm);
    lookup_->SetName("OrdersCompany");
    lookup_->SetFieldKind(fkLookup);
    lookup_->SetLookupDataSet(customers_);
    inReport_ = Create<TQRReport>(dm);
    inReport_->SetName("Listing");
    inReport_->SetDataSet(orders_);
    inText_ = Create<TQRDBText>(dm);
    inText_->SetName("CompanyText");
    inText_->SetDataSet(customers_);
    // Owned by the fixture's owner and not by the datamodule, so it stays put while the table it
    // links to changes owner.
    outReport_ = Create<TQRReport>(owner_.get());
    outReport_->SetDataSet(customers_);
    return dm;
  }

  // Compares pointers, not names: the same objects must still be linked, whether the members are
  // in the working form or back home.
  void ExpectLinks() const {
    EXPECT_EQ(source_->DataSet(), customers_);
    EXPECT_EQ(orders_->MasterSource(), source_);
    EXPECT_EQ(lookup_->LookupDataSet(), customers_);
    EXPECT_EQ(inReport_->DataSet(), orders_);
    EXPECT_EQ(inText_->DataSet(), customers_);
    EXPECT_EQ(outReport_->DataSet(), customers_);
  }

  // Gives the components in index order, so comparing two results checks identity, count and order
  // at once.
  static std::vector<TComponent*> Members(const TComponent* owner) {
    std::vector<TComponent*> members;
    for (int i = 0; i < owner->ComponentCount(); ++i) members.push_back(owner->Components(i));
    return members;
  }

  static std::string FileText(const std::string& fileName) {
    // Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string,
    // which makes the caller's text searches fail.
    std::ifstream file(fileName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  TempDir files_;
  TObjectPtr<TfrmDbManager> manager_;
  TTable* customers_ = nullptr;
  TDataSource* source_ = nullptr;
  TTable* orders_ = nullptr;
  TStringField* lookup_ = nullptr;
  TQRReport* inReport_ = nullptr;
  TQRDBText* inText_ = nullptr;
  TQRReport* outReport_ = nullptr;

 private:
  TFolEditManager* savedRegistry_ = nullptr;
  TfrmDbManager* savedManager_ = nullptr;
};

TEST_F(DbManagerTest, AttachAndReleaseKeepOrderAndEveryLink) {
  TFolDataModule* dm = LinkedDataModule();
  const std::vector<TComponent*> order = Members(dm);

  manager_->SetDataOwner(dm);
  ASSERT_NE(manager_->WorkForm(), nullptr);
  EXPECT_EQ(manager_->DataSetOwner(), manager_->WorkForm());
  // Attaching moves the components instead of copying them, so the datamodule is empty while the
  // working form holds them.
  EXPECT_EQ(dm->ComponentCount(), 0);
  EXPECT_EQ(manager_->WorkForm()->Designer()->Form(), manager_->WorkForm());
  ExpectLinks();

  manager_->SetDataOwner(nullptr);
  EXPECT_EQ(manager_->WorkForm(), nullptr);
  EXPECT_EQ(Members(dm), order);
  ExpectLinks();

  // The save hook's way: from the working form back home.
  manager_->SetDataOwner(dm);
  // Called without a release: the datamodule stays the data owner, yet its components are back in
  // it and in their old order.
  manager_->MoveComponentsToDataModule();
  EXPECT_EQ(Members(dm), order);
  ExpectLinks();
}

TEST_F(DbManagerTest, TheDataSetListShowsTheOwnersDataSetsSorted) {
  manager_->SetDataOwner(LinkedDataModule());
  TStrings* items = manager_->DataSets()->Items();
  // Of the six members just the two tables are listed; the source, the field, the report and the
  // text are not datasets.
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->Strings(0), "Customers");
  EXPECT_EQ(items->Strings(1), "Orders");
  // The first entry is selected by the attach itself, with no click, and its table is already in
  // the panel.
  EXPECT_EQ(manager_->DataSets()->ItemIndex(), 0);
  EXPECT_EQ(manager_->CurrentPanel(), Panel());
  EXPECT_EQ(FindDsgnPanel(Panel())->Component(), customers_);
  EXPECT_TRUE(manager_->DeleteButton()->Enabled());
  EXPECT_TRUE(manager_->DataModulePage()->TabVisible());
  EXPECT_FALSE(manager_->ReportPage()->TabVisible());
}

TEST_F(DbManagerTest, ADataModuleWithoutANameGetsOneFirst) {
  auto* dm = Create<TFolDataModule>(owner_.get());
  manager_->SetDataOwner(dm);
  // The made-up name is the class name without its T plus a number, and the caption already shows
  // it when SetDataOwner returns.
  EXPECT_EQ(dm->Name(), "FolDataModule1");
  EXPECT_EQ(manager_->Caption(), "Datamodule : FolDataModule1");
}

TEST_F(DbManagerTest, CaptionAndStatusFollowTheOwner) {
  EXPECT_EQ(manager_->Caption(), "");
  TFolDataModule* dm = LinkedDataModule();
  manager_->SetDataOwner(dm);
  EXPECT_EQ(manager_->Caption(), "Datamodule : Sales");
  EXPECT_EQ(manager_->StatusBar()->Panels()->Items(0)->Text(), "");
  // The tag is set behind the manager's back, so UpdateCaption is called to bring the status bar
  // up to date.
  SetModifiedTag(dm, true);
  manager_->UpdateCaption();
  EXPECT_EQ(manager_->StatusBar()->Panels()->Items(0)->Text(), "Modified");

  auto window = CreateUnique<TForm>(nullptr);
  window->SetCaption("Invoices.FTX");
  // Goes straight from the datamodule to a report window with no release in between. The title now
  // comes from the form's Caption, not its Name, and "Modified" disappears because the window
  // carries no such tag.
  manager_->SetDataOwner(window.get());
  EXPECT_EQ(manager_->Caption(), "Report : Invoices.FTX");
  EXPECT_EQ(manager_->StatusBar()->Panels()->Items(0)->Text(), "");
  EXPECT_TRUE(manager_->ReportPage()->TabVisible());
  EXPECT_FALSE(manager_->DataModulePage()->TabVisible());
  manager_->SetDataOwner(nullptr);
  EXPECT_EQ(manager_->Caption(), "");
  EXPECT_FALSE(manager_->AddButton()->Enabled());
}

TEST_F(DbManagerTest, CaptionModeAndGlyphModeLayOutTheToolbar) {
  struct Mode {
    bool captions;
    Integer width, height, toolbar;
    std::string caption;
  };
  // Taken before any switch. The loop ends in caption mode and the height must then equal this
  // value, so the window starts in caption mode.
  const Integer windowHeight = manager_->Height();
  for (const Mode& mode : {Mode{false, 27, 27, 34, ""}, Mode{true, 60, 50, 57, "&Add"}}) {
    SCOPED_TRACE(mode.captions ? "captions" : "glyphs");
    manager_->SetCaptions(mode.captions);
    // Buttons stand side by side without gaps from 2 on: at 2, 29 and 56 with glyphs, at 2, 62 and
    // 122 with captions.
    Integer x = 2;
    for (TFolButton* button : {manager_->AddButton(), manager_->DeleteButton(), manager_->ShowDataButton()}) {
      EXPECT_EQ(button->Left(), x);
      EXPECT_EQ(button->Top(), 2);
      EXPECT_EQ(button->Width(), mode.width);
      EXPECT_EQ(button->Height(), mode.height);
      EXPECT_TRUE(button->Flat());
      x += mode.width;
    }
    EXPECT_EQ(manager_->AddButton()->Caption(), mode.caption);
    EXPECT_EQ(manager_->Toolbar()->Height(), mode.toolbar);
  }
  EXPECT_EQ(manager_->Height(), windowHeight);
  manager_->SetCaptions(false);
  // The window gives up exactly what the toolbar loses, 57 - 34 = 23, so the pages below keep
  // their height.
  EXPECT_EQ(manager_->Height(), windowHeight - 23);
}

TEST_F(DbManagerTest, TheWindowGrowsToTheLargestPanelAndNeverShrinks) {
  TTabSheet* sheet = manager_->PropertiesPage();
  EXPECT_GE(sheet->Width(), 400);
  EXPECT_GE(sheet->Height(), 300);
  const Integer width = manager_->Width();
  const Integer height = manager_->Height();
  // The window has already grown when it was built, so calculating again must change nothing;
  // growth may not add up over repeated calls.
  manager_->CalcSize();
  EXPECT_EQ(manager_->Width(), width);
  EXPECT_EQ(manager_->Height(), height);
}

TEST_F(DbManagerTest, TheAddMenuNamesTheRegisteredClasses) {
  ASSERT_EQ(manager_->AddMenu()->Items()->Count(), 1);
  // The caption is a letter with its accelerator mark, two spaces and the class name without the
  // T.
  EXPECT_EQ(manager_->AddMenu()->Items()->Items(0)->Caption(), "&A  Table");
}

TEST_F(DbManagerTest, AddAndDeleteGoThroughThePanel) {
  auto* dm = Create<TFolDataModule>(owner_.get());
  dm->SetName("Empty");
  manager_->SetDataOwner(dm);
  // Index 0 is the sole registered class. The panel's OnCreateObj makes the table in the working
  // form, where it is the first component and so becomes "Table1".
  manager_->AddTDataSetClick(0);
  ASSERT_EQ(manager_->DataSets()->Items()->Count(), 1);
  EXPECT_EQ(manager_->DataSets()->Items()->Strings(0), "Table1");
  EXPECT_EQ(FindDsgnPanel(Panel())->Component(), manager_->WorkForm()->Components(0));
  EXPECT_TRUE(manager_->DeleteButton()->Enabled());

  // Deleting the last dataset leaves nothing to select, so the panel is put away and the Delete
  // button goes grey.
  manager_->DeleteClick();
  EXPECT_EQ(manager_->DataSets()->Items()->Count(), 0);
  EXPECT_EQ(manager_->WorkForm()->ComponentCount(), 0);
  EXPECT_EQ(manager_->CurrentPanel(), nullptr);
  EXPECT_FALSE(manager_->DeleteButton()->Enabled());
}

TEST_F(DbManagerTest, SwitchingDataSetsKeepsThePanelAndAFailedApplyKeepsTheSelection) {
  manager_->SetDataOwner(LinkedDataModule());
  TListBox* list = manager_->DataSets();
  list->SetItemIndex(1);
  // Setting the index does not switch the panel by itself; the click handler is called by hand, as
  // a user's click would do.
  manager_->DataSetsClick();
  // Both tables are of one class and share one panel, so the switch changes the panel's component
  // and not the panel.
  EXPECT_EQ(manager_->CurrentPanel(), Panel());
  EXPECT_TRUE(Panel()->Visible());
  EXPECT_EQ(FindDsgnPanel(Panel())->Component(), orders_);

  Panel()->failApply = true;
  list->SetItemIndex(0);
  // Leaving Orders applies its panel first. The probe throws, so the list goes from 0 back to 1
  // and the panel keeps Orders; otherwise the list would name one table while the panel edits
  // another.
  manager_->DataSetsClick();
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(FindDsgnPanel(Panel())->Component(), orders_);
}

TEST_F(DbManagerTest, ARenameShowsInTheListOnceApplied) {
  manager_->SetDataOwner(LinkedDataModule());
  Panel()->name = "Clients";
  // Applies at once when it can: after the call nothing is pending and both table and list have
  // the new name. "Clients" still sorts before "Orders", so the index stays 0.
  manager_->PanelModified();
  EXPECT_FALSE(manager_->Pending());
  EXPECT_EQ(customers_->Name(), "Clients");
  EXPECT_EQ(manager_->DataSets()->Items()->Strings(0), "Clients");
  EXPECT_EQ(manager_->DataSets()->ItemIndex(), 0);
}

// A change that cannot be applied stays pending; the save hook, the
// deactivation and the release never let the error out, and the
// components always go home.
TEST_F(DbManagerTest, AFailedApplyStaysPendingAndTheComponentsGoHome) {
  TFolDataModule* dm = LinkedDataModule();
  const std::vector<TComponent*> order = Members(dm);
  manager_->SetDataOwner(dm);
  // The window must be active here, since the hook's second call brings the components back to the
  // working form only then.
  ASSERT_TRUE(manager_->Active());
  Panel()->failApply = true;
  manager_->PanelModified();
  EXPECT_TRUE(manager_->Pending());
  // The datamodule counts as modified although the change has not reached the table.
  EXPECT_TRUE(IsModifiedTag(dm));

  ASSERT_TRUE(SaveProgressHook);
  // True announces a save: the components go home for the writing, even though the apply fails
  // again. False, below, ends it and fetches them back.
  EXPECT_NO_THROW(SaveProgressHook(true));
  EXPECT_EQ(Members(dm), order);
  EXPECT_TRUE(manager_->Pending());
  EXPECT_EQ(manager_->StatusBar()->Panels()->Items(0)->Text(), "Modified");
  EXPECT_NO_THROW(SaveProgressHook(false));
  EXPECT_EQ(dm->ComponentCount(), 0);

  manager_->Perform(WM_ACTIVATE, WA_INACTIVE);
  EXPECT_EQ(Members(dm), order);
  // One box in all: the failed applies in PanelModified and in the save hook stayed silent, and
  // the deactivation is the one that tells the user.
  EXPECT_EQ(boxes_, std::vector<std::string>{"Table name is not valid."});
  EXPECT_TRUE(manager_->Pending());
  // Inactive: after a save the components stay in the datamodule.
  SaveProgressHook(true);
  SaveProgressHook(false);
  EXPECT_EQ(Members(dm), order);

  // The probe still fails here, so the release has to drop the change in order to finish.
  EXPECT_NO_THROW(manager_->SetDataOwner(nullptr));
  EXPECT_EQ(manager_->DataOwner(), nullptr);
  EXPECT_EQ(Members(dm), order);
  ExpectLinks();
}

TEST_F(DbManagerTest, ASaveWritesTheDataModulesOwnComponentsWithTheirChange) {
  TFolDataModule* dm = LinkedDataModule();
  dm->FileName = (files_ / "Sales.FDM").string();
  manager_->SetDataOwner(dm);
  // Failing once is how the test gets a pending change. With the failure lifted, the new name
  // waits in the panel until the save applies it.
  Panel()->failApply = true;
  manager_->PanelModified();
  Panel()->failApply = false;
  Panel()->name = "Clients";
  WriteDataModuleFile(dm);
  const std::string text = FileText(dm->FileName);
  EXPECT_NE(text.find("object Clients: TTable"), std::string::npos) << text;
  // The source's reference must follow the rename and stay a plain name, as for a table in the
  // same datamodule.
  EXPECT_NE(text.find("DataSet = Clients"), std::string::npos) << text;
  EXPECT_FALSE(manager_->Pending());
}

TEST_F(DbManagerTest, ADataModuleFreedWhileAttachedIsLetGo) {
  TFolDataModule* dm = LinkedDataModule();
  manager_->SetDataOwner(dm);
  // The outside report would outlive the table it links to, so its link is cut before the
  // datamodule goes.
  outReport_->SetDataSet(nullptr);
  // Nobody tells the manager; it has to notice by itself and drop the owner, the working form and
  // the list.
  dm->Free();
  EXPECT_EQ(manager_->DataOwner(), nullptr);
  EXPECT_EQ(manager_->WorkForm(), nullptr);
  EXPECT_EQ(manager_->DataSets()->Items()->Count(), 0);
}

TEST_F(DbManagerTest, AReportWindowThatGoesLeavesNothingBehind) {
  auto window = CreateUnique<TForm>(nullptr);
  Create<TTable>(window.get())->SetName("Customers");
  manager_->SetDataOwner(window.get());
  ASSERT_EQ(manager_->DataSets()->Items()->Count(), 1);
  // The window dies while it is still the data owner, so the list and panel must let go of a table
  // that went with it.
  window.reset();
  EXPECT_EQ(manager_->DataOwner(), nullptr);
  EXPECT_EQ(manager_->DataSets()->Items()->Count(), 0);
  EXPECT_EQ(manager_->CurrentPanel(), nullptr);
  EXPECT_EQ(manager_->Caption(), "");
}

TEST_F(DbManagerTest, CloseAsksForAModifiedDataModuleAndClosesItOnNo) {
  TFolDataModule* dm = LinkedDataModule();
  outReport_->SetDataSet(nullptr);
  SetModifiedTag(dm, true);
  manager_->SetDataOwner(dm);
  std::vector<std::string> asked;
  // Answers the dialog in the user's place and notes its class, which proves that exactly one
  // question was asked.
  const TDialogHookScope hook([&](TObject& dialog) -> TModalResult {
    asked.push_back(dialog.ClassName());
    return mrNo;
  });
  manager_->CloseDataModule();
  EXPECT_EQ(asked, std::vector<std::string>{"TfrmYNC"});
  EXPECT_EQ(manager_->DataOwner(), nullptr);
  // Looks the name up in the owner, because `dm` itself may no longer be touched once it has been
  // closed.
  EXPECT_EQ(owner_->FindComponent("Sales"), nullptr);
}

TEST_F(DbManagerTest, CloseKeepsTheDataModuleOnCancel) {
  TFolDataModule* dm = LinkedDataModule();
  SetModifiedTag(dm, true);
  manager_->SetDataOwner(dm);
  const TDialogHookScope hook([](TObject&) -> TModalResult { return mrCancel; });
  // Cancel stops the close before anything is released, so the modified datamodule is still
  // attached.
  manager_->CloseDataModule();
  EXPECT_EQ(manager_->DataOwner(), dm);
}

}  // namespace
}  // namespace folian::test
