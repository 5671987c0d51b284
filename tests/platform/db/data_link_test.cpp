/*
 * Follows the notices that travel from a table through a data source to a data link. RecordingLink
 * writes each one down as text, so a test can compare the whole sequence and notice missing, extra
 * or misplaced entries.
 */
#include <gtest/gtest.h>

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "tests/platform/db/dataset_fixture.h"

namespace folian::test {
namespace {

// Records what a data link hears.
class RecordingLink : public TDataLink {
 public:
  std::vector<std::string> heard;

 protected:
  void ActiveChanged() override { heard.push_back(Active() ? "active" : "inactive"); }
  void DataSetChanged() override { heard.push_back("changed"); }
  void DataSetScrolled(int distance) override { heard.push_back("scrolled " + std::to_string(distance)); }
};

TEST_F(DatasetTest, DataLinksHearActiveRecordAndDataChanges) {
  auto* table = Make<TTable>();
  table->SetDatabaseName(kAlias);
  table->SetTableName("nums");
  auto* source = Make<TDataSource>();
  source->SetDataSet(table);
  RecordingLink link;
  link.SetDataSource(source);
  int dataChanges = 0;
  source->OnDataChange = [&](TObject*, TField* field) {
    EXPECT_EQ(field, nullptr);
    ++dataChanges;
  };

  table->Open();
  table->Next();
  table->MoveBy(3);
  table->Next();
  table->Prior();
  table->First();
  table->First();  // no move, no notice
  // The cursor goes 1, 2, 5, 6, 5, 1, and each number is the signed distance moved, so First from
  // record 5 gives -4.
  EXPECT_EQ(link.heard, (std::vector<std::string>{"active", "scrolled 1", "scrolled 3", "scrolled 1",
                                                  "scrolled -1", "scrolled -4"}));
  // One for each of the five moves; opening reaches the link as "active" but is not counted here.
  EXPECT_EQ(dataChanges, 5);

  link.heard.clear();
  // While controls are disabled the two moves pass unheard. Enabling them sends a single
  // "changed", without a distance.
  table->DisableControls();
  table->Next();
  table->Last();
  EXPECT_TRUE(link.heard.empty());
  table->EnableControls();
  EXPECT_EQ(link.heard, std::vector<std::string>{"changed"});  // once, when enabled again

  link.heard.clear();
  source->SetEnabled(false);
  table->First();
  source->SetEnabled(true);
  table->Close();
  // Disabling the source makes the link inactive though the table stays open, and the move to the
  // first record in between goes unheard. The last entry comes from Close.
  EXPECT_EQ(link.heard, (std::vector<std::string>{"inactive", "active", "inactive"}));
}

TEST_F(DatasetTest, ReferencesClearWhenComponentsGo) {
  auto* table = Make<TTable>();
  auto* source = Make<TDataSource>();
  source->SetDataSet(table);
  RecordingLink link;
  link.SetDataSource(source);
  table->Free();
  EXPECT_EQ(source->DataSet(), nullptr);
  source->Free();
  EXPECT_EQ(link.DataSource(), nullptr);
}

}  // namespace
}  // namespace folian::test
