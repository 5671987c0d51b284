// Pictures of the designer's dialogs, kept for a look. Runs only when
// FOLIAN_SCREENSHOT_DIR names a folder; meant for a real X server:
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//   folian_tests_designer --gtest_filter='*Screenshot*'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "designer/panels/expr_builder.h"
#include "designer/panels/frame_picker.h"
#include "designer/panels/properties_dialog.h"
#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/user_input.h"
#include "tests/designer/panels_fixture.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

class PanelsScreenshotTest : public PanelsTest {
 protected:
  // The base fixture is set up first because the test uses its window. Without a folder GTEST_SKIP
  // ends SetUp, and gtest then leaves out the test body, so Keep is never reached with an empty
  // path.
  void SetUp() override {
    PanelsTest::SetUp();
    folder_ = ScreenshotFolder();
    if (folder_.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  }
  void Keep(TForm& window, const std::string& name) { KeepWindowPicture(window, folder_, name); }

  std::filesystem::path folder_;
};

TEST_F(PanelsScreenshotTest, BuilderFramePickerAndPropertiesScreenshots) {
  DataSetListHook = DefaultDataSetList;
  TObjectPtr<TFolExprBuilder> builder(Create<TFolExprBuilder>(Application));
  builder->SetRoot(window_.get());
  builder->SetExpression("12 + Table1.Name");
  Activate(*builder);
  auto& functions = On<TListBox>(*builder, "AvailableFunc");
  // The function is found by its text, so the picture shows the same row if the list is reordered;
  // Click then plays the user's click on the selected row.
  functions.SetItemIndex(functions.Items()->IndexOf("FOLSET"));
  functions.Click();
  Keep(*builder, "expression_builder");

  TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  picker->SetMask(1 | 2 | 16);
  picker->UpdateButtons(TfrmFrame::kSidesAndLines);
  Keep(*picker, "frame_picker");

  TQRReport* report = ReportOf(*window_);
  // The detail band has to exist before FindBand is asked for it, because the result becomes the
  // label's parent.
  report->Bands()->SetHasDetail(true);
  auto* label = Create<TQRLabel>(window_.get());
  label->SetName("NameLabel");
  label->SetParent(report->FindBand(rbDetail));
  // Bit 4 is the can't-move bit, so that box is ticked in the picture.
  label->SetTag(4);
  TObjectPtr<TfrmProperties> properties(Create<TfrmProperties>(Application));
  properties->SetComponent(label);
  // Execute is modal: the scripted step closes it at once, and the picture is taken afterwards
  // from the dialog, which keeps its filled fields.
  Script({[](TObject&) { return mrCancel; }});
  properties->Execute();
  Keep(*properties, "properties_dialog");
}

}  // namespace
}  // namespace folian::test
