#include "tests/designer/panels_fixture.h"

#include "platform/controls/screen.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/db/table.h"

namespace folian::test {
namespace {

// A persistent field of the dataset, owned by the dataset's owner.
template <typename F>
void AddField(TDataSet& dataSet, const char* name) {
  auto* field = Create<F>(dataSet.Owner());
  field->SetFieldName(name);
  field->SetDataSet(&dataSet);
}

}  // namespace

void PanelsTest::SetUpTestSuite() {
  FileLayerTest::SetUpTestSuite();
  Screen->SetSizeOverride(1024, 768);
}

void PanelsTest::SetUp() {
  FileLayerTest::SetUp();
  previousDataSetList_ = DataSetListHook;
  previousBeep_ = SetMessageBeepHook([this](Cardinal) { ++beeps_; });
  window_ = NewReportWindow();
  table1_ = Create<TTable>(window_.get());
  table1_->SetName("Table1");
  AddField<TIntegerField>(*table1_, "Id");
  AddField<TStringField>(*table1_, "Name");
}

void PanelsTest::TearDown() {
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialogs never came up";
  dialogHook_.reset();
  window_.reset();
  SetMessageBeepHook(previousBeep_);
  DataSetListHook = previousDataSetList_;
  FileLayerTest::TearDown();
}

void PanelsTest::Activate(TForm& dialog) { dialog.Perform(WM_ACTIVATE, WA_ACTIVE); }

void PanelsTest::Script(std::vector<DialogStep> steps) {
  steps_.assign(steps.begin(), steps.end());
  dialogHook_.emplace([this](TObject& dialog) -> TModalResult {
    if (auto* form = dynamic_cast<TForm*>(&dialog)) Activate(*form);
    if (steps_.empty()) {
      ADD_FAILURE() << "an unscripted " << dialog.ClassName();
      return mrCancel;
    }
    DialogStep step = std::move(steps_.front());
    steps_.pop_front();
    return step(dialog);
  });
}

}  // namespace folian::test
