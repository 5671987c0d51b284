/*
 * Builds the windows for the panel tests in order of dependence, main window, design window, then
 * editor window with its panels, and takes them down in reverse. Select and Press drive a panel as
 * a user would, while Answer replies to its dialogs.
 */
#include "tests/designer/band_panels_fixture.h"

#include "designer/base/palette_registry.h"
#include "designer/panels/band_panels.h"
#include "designer/widgets/fol_button.h"

namespace folian::test {

void BandPanelsTest::SetUp() {
  DesignerBaseTest::SetUp();
  MainForm();
  form_ = NewDesignForm("Report1");
  editors_ = CreateUnique<TfrmFolEditors>(nullptr);
  AddBandPanels(*editors_);
}

void BandPanelsTest::TearDown() {
  hook_.reset();
  // The selection is emptied while the design window and the editors both still exist.
  form_->Selection().Clear();
  editors_.reset();
  DesignerBaseTest::TearDown();
}

void BandPanelsTest::Select(TControl* control) {
  form_->Selection().Clear();
  form_->Selection().Add(control);
  // Init is called directly, so the panel has read the control when Select returns.
  PaletteRegistry().GetClassEditPanel(control->ClassName())->Init();
}

void BandPanelsTest::Answer(std::function<TModalResult(TObject& dialog)> answer) {
  hook_.reset();
  hook_.emplace([this, answer = std::move(answer)](TObject& dialog) {
    ++dialogs_;
    return answer(dialog);
  });
}

void BandPanelsTest::Press(const std::string& name, bool down) {
  auto& button = On<TFolButton>(name);
  // The position is set first, so the click handler already finds the new one.
  button.SetDown(down);
  button.Click();
}

}  // namespace folian::test
