// The table and query edit panels, worked as a user would inside the
// manager window, on the demo database and on PostgreSQL.
#include <cstdlib>
#include <functional>
#include <string>

#include "data/db_manager.h"
#include "data/master_detail_dialog.h"
#include "data/query_panel.h"
#include "data/sql_params_dialog.h"
#include "data/table_panel.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/base/fol_designer_base.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/user_input.h"
#include "platform/db/data_source.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "tests/data/data_fixture.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Adds nothing to TTable; it exists to show that the panel lookup goes by exact class and does not
// fall back to an ancestor.
class DerivedTable : public TTable {
  FOLIAN_CLASS(DerivedTable, TTable)

 public:
  explicit DerivedTable(TComponent* owner) : TTable(owner) {}
};

// The manager editing a datamodule "Sales" (or a report window), with every
// change the panels report counted.
class DataSetPanelsTest : public DataManagerDbTest {
 protected:
  void SetUp() override {
    DataManagerDbTest::SetUp();
    // A skip in the base SetUp returns only from there, so without this check the manager would be
    // built for a test that will not run.
    if (IsSkipped()) return;
    // The manager is reached through a global as well, so the test's own instance takes its place
    // until TearDown.
    savedManager_ = frmDbManager;
    manager_ = CreateUnique<TfrmDbManager>(Application);
    frmDbManager = manager_.get();
    for (TFolEditPanel* panel : manager_->Panels()) {
      TFolDsgnPanel* dsgn = FindDsgnPanel(panel);
      // The handler already installed is copied into the lambda before it is replaced, and is
      // called after counting. A change therefore counts as soon as a panel reports it, even when
      // the manager then refuses to apply it.
      dsgn->OnChange = [this, report = dsgn->OnChange](TObject* sender) {
        ++changes_;
        report(sender);
      };
    }
    dm_ = Create<TFolDataModule>(owner_.get());
    dm_->SetName("Sales");
  }
  void TearDown() override {
    // The manager goes first, while the datamodule and the window it edits still exist. The window
    // then lets go of the designer, which is a member of this fixture, before it is freed itself.
    // The base class comes last because it frees owner_, and dm_ with it.
    manager_.reset();
    if (window_) window_->SetDesigner(nullptr);
    window_.reset();
    frmDbManager = savedManager_;
    DataManagerDbTest::TearDown();
  }

  // Finds the manager's own panel of a class, or gives nullptr when it has none.
  template <typename Panel>
  Panel* PanelOf() const {
    for (TFolEditPanel* panel : manager_->Panels())
      if (auto* found = ObjectAs<Panel>(panel)) return found;
    return nullptr;
  }
  TTablePanel* Tables() const { return PanelOf<TTablePanel>(); }
  TQueryPanel* Queries() const { return PanelOf<TQueryPanel>(); }

  // A table or query of the datamodule, made before the manager opens it.
  TTable* ModuleTable(const std::string& name, const std::string& tableName) {
    auto* table = Create<TTable>(dm_);
    table->SetName(name);
    table->SetDatabaseName(Alias());
    table->SetTableName(tableName);
    return table;
  }
  // A dataset is offered as a master only through a data source, so tests make one for each
  // dataset they want to see in a master box.
  TDataSource* ModuleSource(const std::string& name, TDataSet* dataSet) {
    auto* source = Create<TDataSource>(dm_);
    source->SetName(name);
    source->SetDataSet(dataSet);
    return source;
  }
  TQuery* ModuleQuery(const std::string& name, const std::string& sql) {
    auto* query = Create<TQuery>(dm_);
    query->SetName(name);
    query->SetDatabaseName(Alias());
    query->SQL()->SetText(sql);
    return query;
  }

  // A report window "Invoices" with a designer of the data manager's kind.
  TForm* Window() {
    // Made on first use, so tests that stay on the datamodule never create a window. Window and
    // designer are told of each other, since a panel finds its designer through the window it
    // edits.
    if (!window_) {
      window_ = CreateUnique<TForm>(nullptr);
      window_->SetName("Invoices");
      window_->SetDesigner(&designer_);
      designer_.SetForm(window_.get());
    }
    return window_.get();
  }
  TTable* WindowTable(const std::string& name, const std::string& tableName) {
    auto* table = Create<TTable>(Window());
    table->SetName(name);
    table->SetDatabaseName(Alias());
    table->SetTableName(tableName);
    return table;
  }
  TDataSource* WindowSource(const std::string& name, TDataSet* dataSet) {
    auto* source = Create<TDataSource>(Window());
    source->SetName(name);
    source->SetDataSet(dataSet);
    return source;
  }

  // Opens the datamodule in the manager and selects the dataset.
  void Edit(TDataSet* dataSet) {
    // Opening the owner again is left out when it is already open, so a test can call Edit
    // repeatedly and only change the selection.
    if (manager_->DataOwner() != dm_) manager_->SetDataOwner(dm_);
    Select(dataSet);
  }
  // Stands for a click in the dataset list: the index is set and the click handler called
  // directly. Tests pass nullptr to leave the current dataset, so that selecting it again loads it
  // afresh. The counter is cleared last, which makes changes_ count only what a test does after
  // its latest selection.
  void Select(TDataSet* dataSet) {
    TListBox* list = manager_->DataSets();
    list->SetItemIndex(list->Items()->IndexOfObject(dataSet));
    manager_->DataSetsClick();
    changes_ = 0;
  }
  // Needs a selected entry, as the index is used without a check.
  TDataSet* Selected() const {
    TListBox* list = manager_->DataSets();
    return static_cast<TDataSet*>(list->Items()->Objects(list->ItemIndex()));
  }

  // The user's hands: focus moves as a click into the control moves it.
  static void Enter(TWinControl& control) { control.SetFocus(); }
  static void Type(TComboBox& box, const std::string& text) { box.UserTyped(text); }
  // A whole text put into an edit at once, as a paste over all of it.
  static void Type(TCustomEdit& edit, const std::string& text) { edit.SetText(text); }
  // The text must match an entry of the list, so a box that lists on entry has to be entered
  // first. A failed ASSERT_GE records the failure and leaves only this helper; the calling test
  // runs on.
  static void Choose(TComboBox& box, const std::string& text) {
    const int index = box.Items()->IndexOf(text);
    ASSERT_GE(index, 0) << text << " in " << box.Items()->CommaText();
    box.UserChose(index);
  }
  // Focus somewhere harmless, so that the box being edited is left.
  void Leave() { Enter(*manager_->DataSets()); }

  int changes_ = 0;
  TFolDataModule* dm_ = nullptr;
  TCustomFolDesigner designer_;
  TObjectPtr<TForm> window_;
  TObjectPtr<TfrmDbManager> manager_;

 private:
  TfrmDbManager* savedManager_ = nullptr;
};

TEST_P(DataSetPanelsTest, TheRegistryHoldsBothPanelsForTheirExactClassesInOrder) {
  EXPECT_EQ(FindFolEditor(TTable::StaticClass()), TTablePanel::StaticClass());
  EXPECT_EQ(FindFolEditor(TQuery::StaticClass()), TQueryPanel::StaticClass());
  // A class derived from TTable gets no panel, although TTable itself has one.
  EXPECT_EQ(FindFolEditor(DerivedTable::StaticClass()), nullptr);
  TMenuItem* items = manager_->AddMenu()->Items();
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->Items(0)->Caption(), "&A  Table");
  EXPECT_EQ(items->Items(1)->Caption(), "&B  Query");
}

TEST_P(DataSetPanelsTest, ThePanelsAreLaidOutWithTheirTexts) {
  TTablePanel* tables = Tables();
  TQueryPanel* queries = Queries();
  manager_->SetDataOwner(dm_);
  // Made at their outer sizes; the window grew so that both fit.
  EXPECT_GE(manager_->PropertiesPage()->Width(), 249 - 8);
  EXPECT_GE(manager_->PropertiesPage()->Height(), 234 - 27);
  struct Text {
    TFolEditPanel* panel;
    const char* control;
    const char* caption;
    const char* hint;
  };
  for (const Text& text : {Text{tables, "lbName", "Name", "Unike Name"}, Text{tables, "lbDataBase", "Database", ""},
                           Text{tables, "lbTableName", "Tablename", ""}, Text{tables, "lbIndex", "Index", ""},
                           Text{tables, "lbMaster", "Master dataset", ""},
                           Text{tables, "btnMasterDetail", "Master Detail ...", ""},
                           Text{queries, "lbName", "Name", "Unike Name"},
                           Text{queries, "Parameters", "Parameters", "Configure the parameters"},
                           Text{queries, "SqlMemo", "", "S.Q.L. script"}}) {
    SCOPED_TRACE(std::string(text.panel->ClassName()) + "." + text.control);
    auto* control = ObjectAs<TControl>(text.panel->FindComponent(text.control));
    ASSERT_NE(control, nullptr);
    // An empty text in a row switches that check off: SqlMemo is checked for its hint alone,
    // lbIndex for its caption alone.
    if (!std::string(text.caption).empty()) {
      EXPECT_EQ(control->Caption(), text.caption);
    }
    if (!std::string(text.hint).empty()) {
      EXPECT_EQ(control->Hint(), text.hint);
    }
  }
  EXPECT_EQ(LayoutControl<TLabel>(*tables, "lbIndex")->Alignment(), taRightJustify);
  EXPECT_TRUE(tables->TableBox()->Sorted());
  EXPECT_FALSE(tables->IndexBox()->Sorted());
  EXPECT_FALSE(queries->DatabaseBox()->Sorted());

  // The Parameters button follows its panel's size.
  TPanel* bar = queries->ParametersPanel();
  // The button stays 4 narrower and 2 lower than its panel, so a height of 31 gives 29.
  bar->SetHeight(31);
  bar->SetWidth(200);
  EXPECT_EQ(queries->ParametersButton()->Width(), bar->Width() - 4);
  EXPECT_EQ(queries->ParametersButton()->Height(), 29);
}

TEST_P(DataSetPanelsTest, NewDataSetsAndTheirDataSourcesAreNamedInTwoSeries) {
  manager_->SetDataOwner(dm_);
  // Menu entry 0 adds a table and entry 1 a query. Datasets are numbered within their own class,
  // while the data sources share one series, so the query is plain SQL but its source is already
  // Ds2.
  manager_->AddTDataSetClick(0);
  manager_->AddTDataSetClick(0);
  manager_->AddTDataSetClick(1);
  TComponent* work = manager_->WorkForm();
  ASSERT_EQ(work->ComponentCount(), 6);
  const char* names[] = {"Table", "Ds", "Table1", "Ds1", "SQL", "Ds2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(work->Components(i)->Name(), names[i]);
  // Each dataset is followed directly by its data source: components 0, 2 and 4 are datasets, and
  // 1, 3 and 5 are the sources linked to them.
  for (int i = 0; i < 6; i += 2)
    EXPECT_EQ(static_cast<TDataSource*>(work->Components(i + 1))->DataSet(), work->Components(i));
  EXPECT_EQ(manager_->DataSets()->Items()->CommaText(), "SQL,Table,Table1");
  // The dataset added last ends up selected, although the list shows its name first.
  EXPECT_EQ(Selected(), work->Components(4));
  EXPECT_EQ(manager_->CurrentPanel(), Queries());
  EXPECT_TRUE(Queries()->Visible());
  EXPECT_FALSE(Tables()->Visible());
  EXPECT_EQ(Queries()->NameBox()->Text(), "SQL");

  // The series goes on past names already taken.
  manager_->SetDataOwner(nullptr);
  // While the manager edits, the components live in its work form; taking the owner away moves
  // them into the datamodule, where the source is found under the same name.
  EXPECT_EQ(dm_->FindComponent("Ds2")->ClassName(), "TDataSource");
}

TEST_P(DataSetPanelsTest, DeletingFreesTheDataSetWithItsSourceAndClearsLinksToThem) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  TDataSource* source = ModuleSource("CustomerSource", customers);
  TTable* orders = ModuleTable("Orders", "ORDERS");
  orders->SetMasterSource(source);
  TTable* loose = ModuleTable("Loose", "ITEMS");
  Edit(customers);
  // Customers and its source are gone after this click, so the two local pointers must not be used
  // again. Orders survives with its link to the source cleared.
  manager_->DeleteClick();
  EXPECT_EQ(orders->MasterSource(), nullptr);
  EXPECT_EQ(manager_->DataSets()->Items()->CommaText(), "Loose,Orders");
  EXPECT_EQ(manager_->WorkForm()->FindComponent("CustomerSource"), nullptr);

  // Without a data source nothing goes, and the list keeps it.
  Select(loose);
  // Loose was made without a data source, and in that case the click leaves the dataset where it
  // is.
  manager_->DeleteClick();
  EXPECT_EQ(manager_->DataSets()->Items()->CommaText(), "Loose,Orders");
  EXPECT_EQ(manager_->WorkForm()->FindComponent("Loose"), loose);
}

TEST_P(DataSetPanelsTest, LoadingATableShowsItAndListsNothingYet) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  TTable* orders = ModuleTable("Orders", "ORDERS");
  orders->SetIndexName("ByCustNo");
  orders->SetMasterSource(ModuleSource("CustomerSource", customers));
  Edit(orders);
  TTablePanel* panel = Tables();
  EXPECT_EQ(manager_->CurrentPanel(), panel);
  EXPECT_EQ(panel->NameBox()->Text(), "Orders");
  EXPECT_EQ(panel->DatabaseBox()->Text(), Alias());
  EXPECT_EQ(panel->SavedDatabase(), Alias());
  EXPECT_EQ(panel->TableBox()->Text(), "ORDERS");
  EXPECT_EQ(panel->IndexBox()->Text(), "ByCustNo");
  EXPECT_EQ(panel->MasterBox()->Text(), "Customers");
  EXPECT_TRUE(panel->MasterDetailButton()->Enabled());
  // The boxes show the names stored in the table while their lists are still empty; the database
  // is not asked for tables or indexes until a box is entered.
  EXPECT_FALSE(panel->TablesListed());
  EXPECT_FALSE(panel->IndexesListed());
  EXPECT_EQ(panel->TableBox()->Items()->Count(), 0);
  EXPECT_GE(panel->DatabaseBox()->Items()->IndexOf(Alias()), 0);
  // The edited table is no master candidate of its own.
  EXPECT_EQ(panel->MasterBox()->Items()->CommaText(), "\"[ None ]\",Customers");
  // Filling the boxes from the dataset must not be reported as an edit.
  EXPECT_EQ(changes_, 0);

  Select(customers);
  EXPECT_EQ(panel->MasterBox()->Text(), "");
  EXPECT_FALSE(panel->MasterDetailButton()->Enabled());
  // Orders has no data source to link through.
  EXPECT_EQ(panel->MasterBox()->Items()->CommaText(), "\"[ None ]\"");
  EXPECT_FALSE(IsModifiedTag(dm_));
}

// Follows the two lists through a change of table. Entering a box reads its list; choosing ORDERS
// empties the index box and marks its list as unread, so the next entry reads the indexes of
// ORDERS instead of showing those of CUSTOMER. The table and the index choice make one change
// each, hence the final count of 2.
TEST_P(DataSetPanelsTest, TheTableAndIndexListsAreReadOnFirstEntry) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  Edit(customers);
  TTablePanel* panel = Tables();
  Enter(*panel->TableBox());
  EXPECT_TRUE(panel->TablesListed());
  TStrings* tables = panel->TableBox()->Items();
  // Only the presence of the names is checked, as the database may list further tables.
  EXPECT_GE(tables->IndexOf("CUSTOMER"), 0);
  EXPECT_GE(tables->IndexOf("ORDERS"), 0);
  EXPECT_EQ(panel->SavedTable(), "CUSTOMER");

  Enter(*panel->IndexBox());
  EXPECT_TRUE(panel->IndexesListed());
  EXPECT_EQ(panel->IndexBox()->Items()->CommaText(), "\"[ Primary ]\",ByCompany,ByCountry");

  // Another table: listed again on the next entry.
  Enter(*panel->TableBox());
  Choose(*panel->TableBox(), "ORDERS");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(customers->TableName(), "ORDERS");
  EXPECT_FALSE(panel->IndexesListed());
  EXPECT_EQ(panel->IndexBox()->Text(), "");
  Enter(*panel->IndexBox());
  EXPECT_EQ(panel->IndexBox()->Items()->CommaText(), "\"[ Primary ]\",ByCustNo,BySaleDate");
  Choose(*panel->IndexBox(), "BySaleDate");
  EXPECT_EQ(customers->IndexName(), "BySaleDate");
  EXPECT_EQ(changes_, 2);
  EXPECT_TRUE(IsModifiedTag(dm_));
  EXPECT_EQ(beeps_, 0);
}

// The two lists treat a failure differently. A failed index listing still counts as listed and
// leaves the box empty, while a failed table listing throws and stays unlisted, so every new entry
// asks the database again.
TEST_P(DataSetPanelsTest, ListingErrorsLeaveTheListsEmpty) {
  TTable* table = ModuleTable("Missing", "NO_SUCH_TABLE");
  Edit(table);
  TTablePanel* panel = Tables();
  // The index list's error is consumed.
  Enter(*panel->IndexBox());
  EXPECT_TRUE(panel->IndexesListed());
  EXPECT_EQ(panel->IndexBox()->Items()->Count(), 0);

  // The table list's error goes to the caller; the next entry tries again.
  Select(nullptr);
  // The alias is changed while the table is not selected, so the panel takes it over on the next
  // selection.
  table->SetDatabaseName("NoSuchAlias");
  Select(table);
  EXPECT_THROW(Enter(*panel->TableBox()), EDatabaseError);
  EXPECT_FALSE(panel->TablesListed());
  // Focus has to move away first, or the second Enter would not be a new entry into the box.
  Leave();
  EXPECT_THROW(Enter(*panel->TableBox()), EDatabaseError);
  EXPECT_EQ(panel->TableBox()->Text(), "NO_SUCH_TABLE");
}

TEST_P(DataSetPanelsTest, TheDatabaseBoxCommitsOnceTheTextLeavesTheCommittedOne) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  Edit(customers);
  TTablePanel* panel = Tables();
  TComboBox* box = panel->DatabaseBox();
  Enter(*box);
  const std::string alias = Alias();
  // Shortens the alias one character at a time. For DemoPg that is DemoP, Demo and so on down to
  // D; each is a start of the committed text and could still grow back into it, so none is
  // committed.
  for (std::size_t length = alias.size() - 1; length > 0; --length) Type(*box, alias.substr(0, length));
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(panel->TableBox()->Text(), "CUSTOMER");

  // With DemoPg this types Dx, which no longer starts the committed alias and is committed at
  // once. The table box is emptied only after the change has been applied.
  Type(*box, alias.substr(0, 1) + "x");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(panel->SavedDatabase(), alias.substr(0, 1) + "x");
  EXPECT_EQ(panel->TableBox()->Text(), "");
  // The change was applied with the table name still shown.
  EXPECT_EQ(customers->DatabaseName(), alias.substr(0, 1) + "x");
  EXPECT_EQ(customers->TableName(), "CUSTOMER");

  // Back to the alias: the text is no start of the committed one.
  Type(*box, alias);
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(customers->DatabaseName(), alias);
  // This second commit applies the table box that the first one emptied, so the table name is lost
  // only now.
  EXPECT_EQ(customers->TableName(), "");
  Leave();
  // Leaving the box commits nothing more, because its text is already the committed one.
  EXPECT_EQ(changes_, 2);
}

TEST_P(DataSetPanelsTest, ALoadedIndexSurvivesAnyOtherChange) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  customers->SetIndexName("ByCountry");
  Edit(customers);
  TTablePanel* panel = Tables();
  // Any edit applies the whole panel, and at this point the index list has not been read. The
  // loaded index name must be kept rather than taken for an unknown text, which would write the
  // primary index.
  Type(*panel->NameBox(), "Clients");
  EXPECT_EQ(customers->Name(), "Clients");
  EXPECT_EQ(customers->IndexName(), "ByCountry");

  // Entering the box lists the indexes; the loaded one still stands.
  Enter(*panel->IndexBox());
  Type(*panel->NameBox(), "Customers");
  EXPECT_EQ(customers->IndexName(), "ByCountry");

  struct Pick {
    const char* typed;
    const char* written;
  };
  // A typed text that equals an entry is that entry; any other gives the
  // primary index, as the Primary entry does.
  for (const Pick& pick : {Pick{"bycompany", "ByCompany"}, Pick{"[ Primary ]", ""}, Pick{"ByCountry", "ByCountry"},
                           Pick{"NoSuchIndex", ""}}) {
    // The first pick shows that case is ignored and the entry's own spelling is written: bycompany
    // becomes ByCompany. The last matches no entry and writes an empty IndexName, although an
    // index was set just before.
    SCOPED_TRACE(pick.typed);
    Type(*panel->IndexBox(), pick.typed);
    EXPECT_EQ(customers->IndexName(), pick.written);
  }
  Choose(*panel->IndexBox(), "ByCountry");
  EXPECT_EQ(customers->IndexName(), "ByCountry");
  Choose(*panel->IndexBox(), "[ Primary ]");
  EXPECT_EQ(customers->IndexName(), "");

  // With the list filled, an empty IndexName selects the Primary entry.
  Select(nullptr);
  Edit(customers);
  // The Primary entry is the first of the list.
  EXPECT_EQ(panel->IndexBox()->ItemIndex(), 0);
}

TEST_P(DataSetPanelsTest, ARejectedTableNameBeepsAndTheRestIsApplied) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  ModuleSource("CustomerSource", customers);
  TTable* orders = ModuleTable("Orders", "ORDERS");
  Edit(orders);
  TTablePanel* panel = Tables();
  Enter(*panel->TableBox());
  Choose(*panel->TableBox(), "ITEMS");
  Enter(*panel->MasterBox());
  Choose(*panel->MasterBox(), "Customers");
  EXPECT_TRUE(panel->MasterDetailButton()->Enabled());
  // The datamodule already has a component of this name, its data source, so the rename is refused
  // with one beep and the focus returns to the name box. The table and master chosen before stay
  // applied, and nothing is left pending. The query panel handles the same case differently.
  Type(*panel->NameBox(), "CustomerSource");
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(manager_->ActiveControl(), panel->NameBox());
  EXPECT_EQ(orders->Name(), "Orders");
  EXPECT_EQ(orders->TableName(), "ITEMS");
  EXPECT_EQ(orders->MasterSource()->Name(), "CustomerSource");
  EXPECT_FALSE(manager_->Pending());
}

TEST_P(DataSetPanelsTest, ARejectedQueryNameStopsTheApplyAndStaysPending) {
  TQuery* query = ModuleQuery("Listing", "SELECT * FROM CUSTOMER");
  ModuleTable("Customers", "CUSTOMER");
  Edit(query);
  TQueryPanel* panel = Queries();
  EXPECT_EQ(manager_->CurrentPanel(), panel);
  EXPECT_EQ(panel->SqlMemo()->Lines()->Text(), "SELECT * FROM CUSTOMER\r\n");
  // The name belongs to a table of the same datamodule. In this panel a refused name stops the
  // apply before the SQL is written, without a beep, so the later SQL edit is counted as a change
  // but waits with the name.
  Type(*panel->NameBox(), "Customers");
  Type(*panel->SqlMemo(), "SELECT * FROM ORDERS");
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(beeps_, 0);
  EXPECT_EQ(manager_->ActiveControl(), panel->NameBox());
  EXPECT_EQ(query->Name(), "Listing");
  EXPECT_EQ(query->SQL()->Text(), "SELECT * FROM CUSTOMER\r\n");
  EXPECT_TRUE(manager_->Pending());

  // A free name lets the apply run to its end, which also writes the SQL typed while the name was
  // refused.
  Type(*panel->NameBox(), "Listing2");
  EXPECT_EQ(query->Name(), "Listing2");
  EXPECT_EQ(query->SQL()->Text(), "SELECT * FROM ORDERS\r\n");
  EXPECT_FALSE(manager_->Pending());
  EXPECT_EQ(manager_->DataSets()->Items()->CommaText(), "Customers,Listing2");
}

TEST_P(DataSetPanelsTest, TheMasterBoxLinksRefusesCirclesAndForgetsUnknownTexts) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  TDataSource* customerSource = ModuleSource("CustomerSource", customers);
  TTable* orders = ModuleTable("Orders", "ORDERS");
  ModuleSource("OrderSource", orders);
  ModuleSource("AlphaSource", ModuleTable("Alpha", "ITEMS"));
  // Orders already takes Customers as its master, so choosing Orders as the master of Customers
  // would close a circle.
  orders->SetMasterSource(customerSource);
  Edit(customers);
  TTablePanel* panel = Tables();
  Enter(*panel->MasterBox());
  // Sorted after "[ None ]", the edited table left out.
  EXPECT_EQ(panel->MasterBox()->Items()->CommaText(), "\"[ None ]\",Alpha,Orders");
  Choose(*panel->MasterBox(), "Orders");
  EXPECT_EQ(changes_, 1);
  // The refused choice is counted as a change but not written. It stays pending, with the focus on
  // the master box, until another choice replaces it.
  EXPECT_EQ(customers->MasterSource(), nullptr);
  EXPECT_TRUE(manager_->Pending());
  EXPECT_EQ(manager_->ActiveControl(), panel->MasterBox());

  Choose(*panel->MasterBox(), "Alpha");
  EXPECT_EQ(customers->MasterSource()->Name(), "AlphaSource");
  // A text that names no candidate removes the link at once, but it stays in the box while the
  // user is typing and is cleared only when the box is left.
  Type(*panel->MasterBox(), "Nobody");
  EXPECT_FALSE(panel->MasterDetailButton()->Enabled());
  EXPECT_EQ(customers->MasterSource(), nullptr);
  Leave();
  EXPECT_EQ(panel->MasterBox()->Text(), "");
  Enter(*panel->MasterBox());
  // Typed names match without regard to case, as with the indexes.
  Type(*panel->MasterBox(), "alpha");
  EXPECT_EQ(customers->MasterSource()->Name(), "AlphaSource");
  Choose(*panel->MasterBox(), "[ None ]");
  EXPECT_EQ(customers->MasterSource(), nullptr);
  EXPECT_FALSE(panel->MasterDetailButton()->Enabled());
}

TEST_P(DataSetPanelsTest, AQueryListsItsMastersInTheDesignersOrder) {
  // Zulu is made before Alpha, so creation order and alphabetical order differ. The query panel
  // keeps the former, while the table panel sorts its masters.
  WindowSource("ZuluSource", WindowTable("Zulu", "CUSTOMER"));
  TDataSource* alphaSource = WindowSource("AlphaSource", WindowTable("Alpha", "ORDERS"));
  auto* query = Create<TQuery>(Window());
  query->SetName("Items");
  query->SetDatabaseName(Alias());
  query->SQL()->SetText("SELECT * FROM ITEMS WHERE OrderNo = :OrderNo");
  query->SetDataSource(alphaSource);
  // The window is opened directly, because Edit would open the datamodule.
  manager_->SetDataOwner(Window());
  Select(query);
  TQueryPanel* panel = Queries();
  EXPECT_EQ(panel->MasterBox()->Items()->CommaText(), "\"[ None ]\",Zulu,Alpha");
  EXPECT_EQ(panel->MasterBox()->Text(), "Alpha");
  Enter(*panel->MasterBox());
  Choose(*panel->MasterBox(), "Zulu");
  EXPECT_EQ(query->DataSource()->Name(), "ZuluSource");
}

TEST_P(DataSetPanelsTest, AReportOffersItsLinkedDataModulesByQualifiedName) {
  ModuleSource("OrderSource", ModuleTable("Orders", "ORDERS"));
  TTable* customers = WindowTable("Customers", "CUSTOMER");
  TTable* items = WindowTable("Items", "ITEMS");
  WindowSource("CustomerSource", customers);
  // The link component is what brings the datamodule's datasets into the report's list, with the
  // module's name in front to tell them from the report's own.
  Create<TFolDataModuleLink>(Window())->SetDataModule(dm_);
  manager_->SetDataOwner(Window());
  Select(items);
  TTablePanel* panel = Tables();
  EXPECT_EQ(panel->PanelDesigner(), &designer_);
  EXPECT_EQ(panel->MasterBox()->Items()->CommaText(), "\"[ None ]\",Customers,Sales.Orders");
  Enter(*panel->MasterBox());
  Choose(*panel->MasterBox(), "Sales.Orders");
  EXPECT_EQ(items->MasterSource()->Name(), "OrderSource");
  // Going to another table and back makes the panel build the qualified name from the stored link,
  // instead of showing what was just chosen.
  Select(customers);
  Select(items);
  EXPECT_EQ(panel->MasterBox()->Text(), "Sales.Orders");
  EXPECT_TRUE(IsModifiedTag(Window()));
  // The link points into the datamodule but is stored in the report's table, so only the window is
  // marked as modified.
  EXPECT_FALSE(IsModifiedTag(dm_));
}

TEST_P(DataSetPanelsTest, AfterTheMasterDetailDialogThePanelKeepsTheIndexItWrote) {
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  TTable* orders = ModuleTable("Orders", "ORDERS");
  orders->SetMasterSource(ModuleSource("CustomerSource", customers));
  Edit(orders);
  TTablePanel* panel = Tables();
  int shown = 0;
  // Plays the user in the master detail dialog: picks the index, pairs its first field with CustNo
  // and accepts. Any other dialog is cancelled, and the counter proves that the expected one was
  // really shown, exactly once.
  const TDialogHookScope hook([&](TObject& dialog) -> TModalResult {
    auto* link = dynamic_cast<TfrmMasterDetail*>(&dialog);
    if (link == nullptr) return mrCancel;
    ++shown;
    link->Indexes()->UserChose(link->Indexes()->Items()->IndexOf("ByCustNo"));
    link->DetailList()->SetItemIndex(0);
    link->MasterList()->SetItemIndex(link->MasterList()->Items()->IndexOf("CustNo"));
    link->AddButton()->Click();
    return mrOk;
  });
  panel->MasterDetailButton()->Click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(orders->IndexName(), "ByCustNo");
  EXPECT_EQ(orders->MasterFields(), "CustNo");
  // The dialog writes to the table behind the panel's back, so the panel has to read the index
  // again.
  EXPECT_EQ(panel->IndexBox()->Text(), "ByCustNo");
  EXPECT_TRUE(IsModifiedTag(dm_));
  // Renaming applies the whole panel; an outdated index box would overwrite here what the dialog
  // wrote.
  Type(*panel->NameBox(), "OrderLines");
  EXPECT_EQ(orders->IndexName(), "ByCustNo");
  EXPECT_EQ(orders->MasterFields(), "CustNo");
}

TEST_P(DataSetPanelsTest, TheParametersButtonFollowsTheSqlAndItsDialogMarksTheOwner) {
  TQuery* query = ModuleQuery("Orders", "SELECT * FROM ORDERS WHERE CustNo = :CustNo");
  TQuery* plain = ModuleQuery("Plain", "SELECT * FROM CUSTOMER");
  Edit(plain);
  TQueryPanel* panel = Queries();
  EXPECT_FALSE(panel->ParametersButton()->Enabled());
  Select(query);
  EXPECT_TRUE(panel->ParametersButton()->Enabled());
  // Type and Bound are set to values that can be recognised after the SQL has been changed around
  // the same parameter.
  query->ParamByName("CustNo")->SetDataType(ftInteger);
  query->ParamByName("CustNo")->SetBound(false);
  Type(*panel->SqlMemo(), "SELECT * FROM ORDERS WHERE CustNo = :CustNo ORDER BY OrderNo");
  EXPECT_TRUE(panel->ParametersButton()->Enabled());
  // The platform keeps a parameter's type and Bound across re-parsing.
  EXPECT_EQ(query->ParamByName("CustNo")->DataType(), ftInteger);
  EXPECT_FALSE(query->ParamByName("CustNo")->Bound());
  // Without SQL there are no parameters, so the button goes off; the next text brings the
  // parameter and the button back.
  Type(*panel->SqlMemo(), "");
  EXPECT_FALSE(panel->ParametersButton()->Enabled());
  Type(*panel->SqlMemo(), "SELECT * FROM ORDERS WHERE CustNo = :CustNo");
  EXPECT_TRUE(panel->ParametersButton()->Enabled());

  // The typing above has marked the datamodule and raised the counter; both are reset so that the
  // checks below see the dialog's effect alone.
  SetModifiedTag(dm_, false);
  changes_ = 0;
  const TDialogHookScope hook([&](TObject& dialog) -> TModalResult {
    auto* params = dynamic_cast<TfrmSQLParams*>(&dialog);
    if (params == nullptr) return mrCancel;
    EXPECT_EQ(params->Query(), query);
    params->DataTypeBox()->UserChose(params->DataTypeBox()->Items()->IndexOf("String"));
    return mrOk;
  });
  panel->ParametersButton()->Click();
  // Accepting the dialog counts as one change of the panel, and the new type is already in the
  // query itself.
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(IsModifiedTag(dm_));
  EXPECT_EQ(query->ParamByName("CustNo")->DataType(), ftString);
}

// The manager showing each panel, saved for a look when
// FOLIAN_SCREENSHOT_DIR names a folder (under a real X server:
// QT_QPA_PLATFORM=xcb xvfb-run -a).
TEST_P(DataSetPanelsTest, EditPanelsScreenshot) {
  const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the screenshots";
  TTable* customers = ModuleTable("Customers", "CUSTOMER");
  TTable* orders = ModuleTable("Orders", "ORDERS");
  orders->SetMasterSource(ModuleSource("CustomerSource", customers));
  orders->SetIndexName("ByCustNo");
  orders->SetMasterFields("CustNo");
  TQuery* query = ModuleQuery("Items", "SELECT *\nFROM ITEMS\nWHERE OrderNo = :OrderNo");
  query->SetDataSource(ModuleSource("OrderSource", orders));
  // The database name keeps the two runs apart, as in panels_Demo_table.png and
  // panels_PostgreSql_table.png.
  const std::string prefix = std::string(folder) + "/panels_" + DatabaseName(GetParam()) + "_";
  Edit(orders);
  // Pending messages are handled first, so the picture shows the panel after its layout and
  // painting.
  Pump();
  SaveWindowPicture(*manager_, prefix + "table.png");
  Select(query);
  Pump();
  SaveWindowPicture(*manager_, prefix + "query.png");
}

// Runs every test above once per database, with the database's name at the end of the test name.
// The PostgreSQL runs are skipped where its binaries are missing.
INSTANTIATE_TEST_SUITE_P(Databases, DataSetPanelsTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

}  // namespace
}  // namespace folian::test
