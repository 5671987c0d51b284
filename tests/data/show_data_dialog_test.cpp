// The data browser: the chain of grids (at most five, the outermost master
// at the top), their heights and splitters, opening and closing the chain,
// on the demo database and on PostgreSQL.
#include "data/show_data_dialog.h"

#include <string>
#include <vector>

#include "data/data_source_lookup.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/user_input.h"
#include "platform/db/data_source.h"
#include "platform/db/db_grid.h"
#include "platform/db/table.h"
#include "shell/splitter.h"
#include "tests/data/data_fixture.h"

namespace folian::test {
namespace {

// Builds chains of linked tables, runs the data browser on one dataset and compares what the
// dialog showed with expected values. Chain makes the tables with their data sources, and Show
// opens the dialog under a hook, hands it to a callback for reading and then clicks a button. The
// browser lives only as long as the call of Show, so the callbacks copy tops, heights and open
// states into local vectors, and the tests compare those after the dialog has ended.
class ShowDataTest : public DataManagerDbTest {
 protected:
  // Tables on CUSTOMER, each the detail of the one before on CustNo.
  std::vector<TTable*> Chain(int length) {
    std::vector<TTable*> tables;
    for (int i = 0; i < length; ++i) {
      TTable* table = NewTable("Customers" + std::to_string(i), Alias(), "CUSTOMER");
      if (i > 0) {
        // tables.back() is still the table of the round before, because this one is pushed at the
        // end. Its data source must exist by now, which is why NewSource runs in every round, also
        // for the first table that has no master.
        table->SetMasterSource(FindDataSource(tables.back()));
        table->SetMasterFields("CustNo");
      }
      NewSource("Source" + std::to_string(i), table);
      tables.push_back(table);
    }
    return tables;
  }
  // Shows the browser for `dataSet`; `look` sees it while it is shown, the
  // user ends it with `button`.
  TModalResult Show(TDataSet* dataSet, bool openFirst, bool closeAfter, const std::function<void(TfrmShowData&)>& look,
                    bool ok = true, Integer clientHeight = 0) {
    TObjectPtr<TfrmShowData> browser = CreateUnique<TfrmShowData>(Application);
    // Set before ShowDataSet, so the grids are laid out for this height and the expected pixels
    // can be calculated. With 0 the form keeps its own height.
    if (clientHeight > 0) browser->SetClientHeight(clientHeight);
    const TDialogHookScope hook([&](TObject& shown) -> TModalResult {
      auto& form = dynamic_cast<TfrmShowData&>(shown);
      // The callback runs before Show and the click, so it reads the layout as ShowDataSet left
      // it.
      look(form);
      form.Show();
      // The click sets ModalResult through the button itself. The hook passes that on instead of a
      // fixed answer, so a button with the wrong result fails the test.
      DeliverClick(ok ? *form.OkButton() : *form.CancelButton(), {10, 10});
      form.Hide();
      return form.ModalResult();
    });
    return browser->ShowDataSet(dataSet, openFirst, closeAfter);
  }
};

TEST_P(ShowDataTest, SevenLinkedTablesShowTheDatasetAndItsFourNearestMasters) {
  // Seven is two more than the browser has grids for: tables[6] down to tables[2] are shown,
  // tables[1] and tables[0] are not.
  std::vector<TTable*> tables = Chain(7);
  std::vector<TDataSource*> shown;
  std::vector<Integer> tops, heights, splitterTops;
  std::vector<bool> open;
  EXPECT_EQ(Show(
                tables[6], true, true,
                [&](TfrmShowData& browser) {
                  for (TDBGrid* grid : browser.Grids()) {
                    shown.push_back(grid->DataSource());
                    tops.push_back(grid->Top());
                    heights.push_back(grid->Height());
                    EXPECT_EQ(grid->Options(), (TDBGridOptions{dgTitles, dgIndicator, dgColumnResize, dgColLines,
                                                               dgRowLines, dgRowSelect, dgConfirmDelete}));
                  }
                  for (TSplitter* splitter : browser.Splitters()) {
                    splitterTops.push_back(splitter->Top());
                    EXPECT_EQ(splitter->Height(), 4);
                    EXPECT_EQ(splitter->Align(), alTop);
                    EXPECT_EQ(splitter->Cursor(), crVSplit);
                  }
                  // Asks all seven tables, so the two masters without a grid must be open as well.
                  for (TTable* table : tables) open.push_back(table->Active());
                  // Grids count from the dataset outwards: entry 0 is the dataset itself and fills
                  // the rest of the window, entry 4 is the outermost master shown.
                  EXPECT_EQ(browser.Grids()[0]->Align(), alClient);
                  EXPECT_EQ(browser.Grids()[4]->Align(), alTop);
                  EXPECT_EQ(browser.Caption(), "DataSet Visible");
                  EXPECT_EQ(browser.WindowState(), wsMaximized);
                },
                true, 240),
            mrOk);
  EXPECT_EQ(shown,
            (std::vector<TDataSource*>{FindDataSource(tables[6]), FindDataSource(tables[5]), FindDataSource(tables[4]),
                                       FindDataSource(tables[3]), FindDataSource(tables[2])}));
  // (240 - 4 * 5 - 29) div 5 = 38; from the top: the outermost master.
  EXPECT_EQ(tops, (std::vector<Integer>{168, 126, 84, 42, 0}));
  // The innermost grid takes what the division leaves: 191 div 5 is 38 with 1 over, and four steps
  // of 38 + 4 put its top at 168, so 43 remain for it.
  EXPECT_EQ(heights, (std::vector<Integer>{240 - 29 - 168, 38, 38, 38, 38}));
  // Splitters count from the top down, the other way round from the grids. The first lies under
  // the topmost grid at 38, and each next one is 42 lower.
  EXPECT_EQ(splitterTops, (std::vector<Integer>{38, 80, 122, 164}));
  EXPECT_EQ(open, (std::vector<bool>{true, true, true, true, true, true, true})) << "the chain opens masters first";
  // Read after Show has returned, when closeAfter has taken effect on the whole chain, the two
  // tables without a grid included.
  for (TTable* table : tables) EXPECT_FALSE(table->Active()) << table->Name() << " closed after";
}

TEST_P(ShowDataTest, FourEntriesShareTheHeightAndCancelIsAnswered) {
  std::vector<TTable*> tables = Chain(4);
  std::vector<Integer> heights;
  EXPECT_EQ(Show(
                tables[3], false, false,
                [&](TfrmShowData& browser) {
                  for (TDBGrid* grid : browser.Grids()) heights.push_back(grid->Height());
                },
                false, 240),
            mrCancel);
  // The share is (240 - 4 * 4 - 29) div 4 = 48: one splitter height is taken off for each of the
  // four grids, though only three splitters are placed. The innermost grid gets 240 - 29 - 156 =
  // 55.
  EXPECT_EQ(heights, (std::vector<Integer>{240 - 29 - 3 * (48 + 4), 48, 48, 48}));
  for (TTable* table : tables) EXPECT_FALSE(table->Active()) << "not opened when not asked";
}

TEST_P(ShowDataTest, ADatasetWithoutADataSourceGetsAnEmptyGrid) {
  TTable* alone = NewTable("Alone", Alias(), "ORDERS");
  std::vector<TDataSource*> shown;
  bool openWhileShown = false;
  EXPECT_EQ(Show(alone, true, false,
                 [&](TfrmShowData& browser) {
                   for (TDBGrid* grid : browser.Grids()) shown.push_back(grid->DataSource());
                   EXPECT_TRUE(browser.Splitters().empty());
                   // Recorded separately from the check after the dialog, so that opening before
                   // the display and staying open after it are both proved.
                   openWhileShown = alone->Active();
                 }),
            mrOk);
  // One null entry, not an empty list: the browser still makes a grid, with no source to feed it.
  EXPECT_EQ(shown, std::vector<TDataSource*>{nullptr});
  EXPECT_TRUE(openWhileShown);
  EXPECT_TRUE(alone->Active()) << "left open when not asked to close";
  // Without a dataset the answer is mrCancel, even with both flags set. The hook from Show went
  // out of scope with that call and does not answer here.
  EXPECT_EQ(TObjectPtr<TfrmShowData>(Create<TfrmShowData>(Application))->ShowDataSet(nullptr, true, true), mrCancel);
}

INSTANTIATE_TEST_SUITE_P(Databases, ShowDataTest, ::testing::Values(Database::Demo, Database::PostgreSql),
                         DatabaseRowName);

}  // namespace
}  // namespace folian::test
