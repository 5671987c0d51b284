// The run-time parameter entry: its rows, labels and height, asking over a
// report window and its linked datamodules, keeping the list of a run, and
// OK refusing a value that does not convert; worked through the user's
// input on the demo database and on PostgreSQL.
#include "data/param_set_dialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ask_query_params.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/scrolling_control.h"
#include "platform/controls/user_input.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/data/data_fixture.h"
#include "tests/support/pg_server.h"

namespace folian::test {
namespace {

// Answers the parameter dialog in the user's place and records what it showed. The layout test
// hands a list straight to SetParams; the others call AskQueryParams, which collects the bound
// parameters into list_, shows the dialog and stores the typed values in the parameters. Since
// list_ lives as long as the test, a second call with it stands for the next run of the same
// report. A test must keep the scope returned by Answer in a variable for as long as dialogs are
// to be answered.
class ParamSetTest : public DataManagerTest {
 protected:
  void TearDown() override {
    // Freeing a component takes it out of its owner's list, so counting down keeps the indexes
    // still to come valid.
    for (int i = Application->ComponentCount() - 1; i >= 0; --i)
      if (auto* module = dynamic_cast<TDataModule*>(Application->Components(i))) module->Free();
    DataManagerTest::TearDown();
  }

  // Plays the user in every parameter dialog: shows it, runs `play` and
  // answers with the dialog's ModalResult.
  TDialogHookScope Answer(std::function<void(TfrmParamSet&)> play) {
    // The hook keeps its own copy of play, because the parameter is gone when Answer returns. What
    // play itself captured by reference must outlive the scope.
    return TDialogHookScope([this, play](TObject& dialog) -> TModalResult {
      auto* entry = dynamic_cast<TfrmParamSet*>(&dialog);
      // A dialog of another kind is cancelled and not counted.
      if (entry == nullptr) return mrCancel;
      ++dialogs_;
      // The rows are those of the latest dialog, while dialogs_ counts them all over the test.
      shownRows_.clear();
      for (int i = 0; i < entry->RowCount(); ++i) shownRows_.push_back(entry->RowLabel(i)->Caption());
      entry->Show();
      play(*entry);
      // The answer is whatever the played clicks have left in the dialog, so a refused OK would
      // return mrNone here.
      const TModalResult result = entry->ModalResult();
      entry->Hide();
      return result;
    });
  }
  static void Click(TButton& button) { DeliverClick(button, {10, 10}); }
  // Replaces a row's text as the user does: into the row (a delivered
  // click does not focus, so the focus moves as the click would), select
  // all, type.
  static void TypeInto(TEdit& edit, const std::string& text) {
    edit.SetFocus();
    edit.SelectAll();
    // There is no text to type for an empty row, so the selected text is removed with the Delete
    // key.
    if (text.empty())
      DeliverKey(edit, VK_DELETE);
    else
      DeliverText(edit, text);
  }

  int dialogs_ = 0;
  std::vector<std::string> shownRows_;
  // Null before the first run. An empty list is collected anew on the next call, and one with
  // entries is shown as it stands. Its objects point to parameters that belong to the queries.
  std::unique_ptr<TStringList> list_;
};

TEST_F(ParamSetTest, RowsAreLabelledAndTheDialogFitsThem) {
  struct Case {
    int count;
    const char* first;
    const char* last;
    Integer height;
  };
  // Up to nine rows are numbered with digits; from ten on all rows get letters, so the tenth is J.
  // The height is 69 plus 20 a row: 9 rows give 249 and 19 give 449. Twenty rows would give 469,
  // but the dialog stays at 465.
  for (const Case c : {Case{9, "&1 Q p0", "&9 Q p8", 249}, Case{10, "&A Q p0", "&J Q p9", 269},
                       Case{19, "&A Q p0", "&S Q p18", 449}, Case{20, "&A Q p0", "&T Q p19", 465}}) {
    TParams params(nullptr);
    TStringList list;
    for (int i = 0; i < c.count; ++i) {
      TParam* param = params.CreateParam(ftInteger, "p" + std::to_string(i));
      param->SetAsInteger(100 + i);
      // The list pairs the row's text with its parameter, and the dialog reads the value to show
      // from that object.
      list.AddObject("Q p" + std::to_string(i), param);
    }
    TObjectPtr<TfrmParamSet> dialog = CreateUnique<TfrmParamSet>(nullptr);
    dialog->SetParams(&list);
    EXPECT_EQ(dialog->Height(), c.height) << c.count;
    EXPECT_EQ(dialog->Width(), 333);
    EXPECT_EQ(dialog->Caption(), "Parameter setting");
    EXPECT_EQ(dialog->HelpContext(), 1155);
    EXPECT_EQ(dialog->RowLabel(0)->Caption(), c.first);
    EXPECT_EQ(dialog->RowLabel(c.count - 1)->Caption(), c.last);
    for (int i = 0; i < c.count; ++i) {
      // Rows are 20 apart and a label sits 4 lower than its edit: for row 2 the edit's top is 44
      // and the label's 48.
      EXPECT_EQ(dialog->RowEdit(i)->BoundsRect().TopLeft(), TPoint(170, 4 + 20 * i)) << i;
      EXPECT_EQ(dialog->RowEdit(i)->Width(), 150);
      EXPECT_EQ(dialog->RowLabel(i)->BoundsRect().TopLeft(), TPoint(4, 8 + 20 * i)) << i;
      EXPECT_EQ(dialog->RowEdit(i)->Text(), std::to_string(100 + i));
    }
    EXPECT_EQ(dialog->ActiveControl(), dialog->RowEdit(0));
    EXPECT_EQ(dialog->InputBox()->ControlCount(), 2 * c.count) << "the rows of before are gone";
    // Built again for a shorter list, the rows of before go.
    TStringList one;
    one.AddObject("Q p0", params[0]);
    dialog->SetParams(&one);
    // One row is a label and an edit; the height checked next follows the same rule, 69 + 20 = 89.
    EXPECT_EQ(dialog->InputBox()->ControlCount(), 2);
    EXPECT_EQ(dialog->Height(), 89);
  }
}

// A report window with a query, a table, a loaded and an unloaded
// datamodule link; the loaded datamodule holds a query with a parameter of
// the same name.
class AskOverReportTest : public ParamSetTest, public ::testing::WithParamInterface<Database> {
 protected:
  void SetUp() override {
    ParamSetTest::SetUp();
    // Without a PostgreSQL server the row is skipped with the reason, before any query is made on
    // it.
    if (GetParam() == Database::PostgreSql && !PgServer::MissingReason().empty())
      GTEST_SKIP() << PgServer::MissingReason();
    alias_ = AliasOf(GetParam());
    orders_ = NewQuery("Orders", alias_, "SELECT \"CustNo\" FROM \"ORDERS\" WHERE \"CustNo\" = :cust");
    orders_->ParamByName("cust")->SetDataType(ftInteger);
    // The bound flag decides whether a parameter is asked for.
    orders_->ParamByName("cust")->SetBound(true);
    fromMaster_ = NewQuery("Shipped", alias_, "SELECT \"OrderNo\" FROM \"ORDERS\" WHERE \"ShipVia\" = :ShipVia");
    fromMaster_->ParamByName("ShipVia")->SetAsString("Van");
    // The flag is cleared after the value is set, so it ends up false whatever storing the value
    // does to it.
    fromMaster_->ParamByName("ShipVia")->SetBound(false);
    customers_ = NewTable("Customers", alias_, "CUSTOMER");
    // The application owns the datamodule, not the report window, so the fixture's TearDown has to
    // free it.
    module_ = Create<TFolDataModule>(Application);
    module_->SetName("Sales");
    auto* items = Create<TQuery>(module_);
    items->SetName("Items");
    items->SetDatabaseName(alias_);
    // This parameter has the same name as the one in Orders, so the rows can be told apart by the
    // query's name alone.
    items->SQL()->SetText("SELECT \"ItemNo\" FROM \"ITEMS\" WHERE \"OrderNo\" = :cust");
    items->ParamByName("cust")->SetDataType(ftInteger);
    items->ParamByName("cust")->SetBound(true);
    Create<TFolDataModuleLink>(owner_.get())->SetDataModule(module_);
    Create<TFolDataModuleLink>(owner_.get());  // names no loaded datamodule
  }

  std::string alias_;
  TQuery* orders_ = nullptr;
  TQuery* fromMaster_ = nullptr;
  TTable* customers_ = nullptr;
  TFolDataModule* module_ = nullptr;
};

TEST_P(AskOverReportTest, AsksForTheBoundParametersOfTheReportAndItsDataModules) {
  // Opened on purpose: asking must close the datasets first, and the lambda checks that while the
  // dialog is up.
  customers_->Open();
  bool closedBeforeAsking = false;
  const auto hook = Answer([&](TfrmParamSet& dialog) {
    closedBeforeAsking = !customers_->Active();
    TypeInto(*dialog.RowEdit(0), "1221");
    TypeInto(*dialog.RowEdit(1), "1001");
    Click(*dialog.OkButton());
  });
  EXPECT_TRUE(AskQueryParams(owner_.get(), list_));
  EXPECT_EQ(dialogs_, 1);
  EXPECT_TRUE(closedBeforeAsking);
  EXPECT_EQ(shownRows_, (std::vector<std::string>{"&1 Orders cust", "&2 Items cust"}));
  ASSERT_EQ(list_->Count(), 2);
  // The entry is the query's own parameter, not a copy, which is how a typed value gets to the
  // query.
  EXPECT_EQ(list_->Objects(0), orders_->ParamByName("cust"));
  EXPECT_EQ(orders_->ParamByName("cust")->AsString(), "1221");
  EXPECT_EQ(dynamic_cast<TQuery*>(module_->FindComponent("Items"))->ParamByName("cust")->AsString(), "1001");
  EXPECT_EQ(fromMaster_->ParamByName("ShipVia")->AsString(), "Van") << "a parameter from the master is not asked";

  orders_->Open();
  EXPECT_FALSE(orders_->Eof());
  // The typed text has to work as an integer in the database too, so the rows fetched are compared
  // with it.
  for (; !orders_->Eof(); orders_->Next()) EXPECT_EQ(orders_->Fields()[0]->AsInteger(), 1221);
  orders_->Close();
}

TEST_P(AskOverReportTest, TheListOfARunIsShownAgainAsItIs) {
  {
    // This hook lives in a block of its own and is gone before the second run sets another.
    const auto hook = Answer([&](TfrmParamSet& dialog) {
      // The second row is left without a value, and OK accepts that.
      TypeInto(*dialog.RowEdit(0), "1221");
      Click(*dialog.OkButton());
    });
    ASSERT_TRUE(AskQueryParams(owner_.get(), list_));
  }
  // A query added during the run is not collected again; the rows show
  // the values of before; Cancel stops the run.
  TQuery* late = NewQuery("Late", alias_, "SELECT 1 AS \"One\" FROM \"CUSTOMER\" WHERE \"CustNo\" = :late");
  // Bound, so it would get a row if the parameters were collected again.
  late->ParamByName("late")->SetBound(true);
  std::string shownValue;
  const auto hook = Answer([&](TfrmParamSet& dialog) {
    shownValue = dialog.RowEdit(0)->Text();
    Click(*dialog.CancelButton());
  });
  EXPECT_FALSE(AskQueryParams(owner_.get(), list_));
  EXPECT_EQ(dialogs_, 2);
  EXPECT_EQ(shownRows_, (std::vector<std::string>{"&1 Orders cust", "&2 Items cust"}));
  EXPECT_EQ(shownValue, "1221");
}

TEST_P(AskOverReportTest, OkIsRefusedWhileARowDoesNotConvert) {
  std::vector<TModalResult> results;
  std::string keptText;
  bool rowFocused = false;
  const auto hook = Answer([&](TfrmParamSet& dialog) {
    TypeInto(*dialog.RowEdit(0), "12x1");
    Click(*dialog.OkButton());
    // The first click must leave mrNone, which keeps the dialog open; the second gives mrOk after
    // the text is mended.
    results.push_back(dialog.ModalResult());
    keptText = dialog.RowEdit(0)->Text();
    rowFocused = dialog.ActiveControl() == dialog.RowEdit(0);
    TypeInto(*dialog.RowEdit(0), "1221");
    Click(*dialog.OkButton());
    results.push_back(dialog.ModalResult());
  });
  EXPECT_TRUE(AskQueryParams(owner_.get(), list_));
  EXPECT_EQ(results, (std::vector<TModalResult>{mrNone, mrOk}));
  EXPECT_EQ(keptText, "12x1") << "the refused text stays for the user to mend";
  EXPECT_TRUE(rowFocused);
  EXPECT_GE(beeps_, 1);
  ASSERT_EQ(boxes_.size(), 1u);
  // The message starts with the row's text without the accelerator, so the user can see which row
  // is meant.
  EXPECT_EQ(boxes_[0], "Orders cust: '12x1' is not a valid integer value.");
  EXPECT_EQ(orders_->ParamByName("cust")->AsString(), "1221");
}

TEST_P(AskOverReportTest, AnEmptyRowKeepsTheValueThereWas) {
  orders_->ParamByName("cust")->SetAsInteger(1351);
  const auto hook = Answer([&](TfrmParamSet& dialog) {
    // The row is emptied and OK given; 1351 must remain, as an empty text means no change and not
    // null.
    TypeInto(*dialog.RowEdit(0), "");
    Click(*dialog.OkButton());
  });
  EXPECT_TRUE(AskQueryParams(owner_.get(), list_));
  EXPECT_EQ(orders_->ParamByName("cust")->AsString(), "1351");
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, AskOverReportTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

TEST_F(ParamSetTest, NothingToAskRunsWithoutADialog) {
  TQuery* query = NewQuery("Orders", "FolianDemo", "SELECT \"OrderNo\" FROM \"ORDERS\" WHERE \"CustNo\" = :CustNo");
  // Unbound, so nothing is left to ask for; the table made next has no parameters.
  query->ParamByName("CustNo")->SetBound(false);
  NewTable("Customers", "FolianDemo", "CUSTOMER");
  // This hook is here for its count: a dialog shown by mistake would raise dialogs_ above 0.
  const auto hook = Answer([](TfrmParamSet&) {});
  EXPECT_TRUE(AskQueryParams(owner_.get(), list_));
  EXPECT_EQ(dialogs_, 0);
  // A list is made even when there is nothing to ask for.
  ASSERT_NE(list_, nullptr);
  EXPECT_EQ(list_->Count(), 0);
  // The empty list of before is collected afresh.
  query->ParamByName("CustNo")->SetBound(true);
  // The earlier hook still stands, and the newer one has to answer: the run succeeds because its
  // lambda clicks OK.
  const auto answer = Answer([](TfrmParamSet& dialog) { Click(*dialog.OkButton()); });
  EXPECT_TRUE(AskQueryParams(owner_.get(), list_));
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(shownRows_, std::vector<std::string>{"&1 Orders CustNo"});
}

}  // namespace
}  // namespace folian::test
