// Blank detail places before the first record, as a partly used label
// sheet needs them: the records follow the blanks, each once and in order,
// and the blanks break to a new column as a detail would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/controller.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "tests/engine/band_engine_support.h"
#include "tests/engine/memory_dataset.h"

namespace folian::test {
namespace {

class BlankDetailsTest : public BandEngineTest {
 protected:
  void SetUp() override {
    BandEngineTest::SetUp();
    AddBand(rbDetail, "Detail", 1000);
    data = AddDataSet("Data", {"V"}, {{"1"}, {"2"}, {"3"}});
    Report().SetDataSet(data);
    ProbeOf("Detail")->Value = [this] { return data->FieldByName("V")->AsString(); };
  }
  std::vector<std::string> Values() const {
    std::vector<std::string> values;
    for (const PrintRecord& record : PrintsOf("Detail")) values.push_back(record.value);
    return values;
  }
  TMemoryDataSet* data = nullptr;
};

TEST_F(BlankDetailsTest, TheRecordsFollowTheBlankPlacesEachOnce) {
  Run();
  const Integer firstTop = PrintsOf("Detail").at(0).y;
  log.clear();
  Report().Controller()->SetBlankDetails(1);
  Run();
  ASSERT_EQ(Values(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(PrintsOf("Detail")[0].page, 1);
  EXPECT_EQ(PrintsOf("Detail")[0].y, firstTop + 1000) << "one place left empty";
}

TEST_F(BlankDetailsTest, BlanksThatFillAColumnMoveTheFirstRecordToTheNext) {
  Report().Page()->SetColumns(2);
  Run();
  const PrintRecord first = PrintsOf("Detail").at(0);
  const Integer perColumn = static_cast<Integer>(
      (Report().Page()->Length() - Report().Page()->TopMargin() - Report().Page()->BottomMargin()) / 1000);
  log.clear();
  Report().Controller()->SetBlankDetails(perColumn);
  Run();
  ASSERT_EQ(Values(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(PrintsOf("Detail")[0].column, 2);
  EXPECT_EQ(PrintsOf("Detail")[0].y, first.y) << "at the top of the second column";
}

}  // namespace
}  // namespace folian::test
