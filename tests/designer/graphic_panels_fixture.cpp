/*
 * Builds a small report and the editor panels for tests that operate those panels as a user would.
 * SetUp creates the main form, a design form with a band and a table with two fields, and then the
 * panels. A test calls ShowPanelOf to fill the panel for a control and then works it through
 * Choose, Press and Spin. Dialogs are answered by steps that are scripted before the press that
 * opens them.
 */
#include "tests/designer/graphic_panels_fixture.h"

#include "designer/base/palette_registry.h"
#include "designer/panels/shape_panels.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/model/report.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/fields_text.h"
#include "platform/db/table.h"

namespace folian::test {

void GraphicPanelsTest::SetUp() {
  PanelsTest::SetUp();
  mainForm_.reset(Create<TRecordingMainForm>(nullptr, log_));
  // The application owns this form, so it outlives the fixture unless TearDown frees it. The band,
  // table and fields belong to the form and go with it.
  form_ = Create<TTestDesignForm>(Application);
  form_->SetName("Report1");
  band_ = Create<TQRBand>(form_);
  band_->SetName("DetailBand1");
  band_->SetParent(form_->Report());
  band_->SetHeight(40);
  auto* table = Create<TTable>(form_);
  table->SetName("Table1");
  for (const char* name : {"Id", "Name"}) {
    auto* field = Create<TStringField>(form_);
    field->SetFieldName(name);
    field->SetDataSet(table);
  }
  editors_ = CreateUnique<TfrmFolEditors>(nullptr);
  AddShapePanels(*editors_);
}

void GraphicPanelsTest::TearDown() {
  // The selection is emptied while the form and its controls still exist. The panels go next,
  // before the form they edit.
  form_->Selection().Clear();
  editors_.reset();
  form_->Free();
  mainForm_.reset();
  PanelsTest::TearDown();
}

TFolPanel& GraphicPanelsTest::ShowPanelOf(const TComponent& control) {
  // The panel is looked up by the control's class name, so controls of one class share a panel.
  // Init then fills it afresh for this use.
  TFolPanel* panel = PaletteRegistry().GetClassEditPanel(control.ClassName());
  EXPECT_NE(panel, nullptr) << "no panel for " << control.ClassName();
  panel->Init();
  return *panel;
}

void GraphicPanelsTest::Choose(const std::string& list, const std::string& text) { On<TDropDown>(list).SetText(text); }

void GraphicPanelsTest::Press(const std::string& button) {
  auto& pressed = On<TFolButton>(button);
  // A button with a group index keeps a pressed state. It is flipped before the click, so that the
  // click handler already reads the new state.
  if (pressed.GroupIndex() != 0) pressed.SetDown(!pressed.Down());
  pressed.Click();
}

void GraphicPanelsTest::Spin(const std::string& box, Integer value) { On<TSpinEdit>(box).SetValue(value); }

void GraphicPanelsTest::PressAnswering(const std::string& button, std::vector<DialogStep> steps) {
  Script(std::move(steps));
  Press(button);
}

GraphicPanelsTest::DialogStep GraphicPanelsTest::Answer(TColor color, TColor* offered) {
  return In<TColorDialog>([color, offered](TColorDialog& dialog) {
    // The dialog's colour is read before it is replaced, which gives the test the colour the panel
    // proposed. The pointer may be null; otherwise its target must live until the step has run.
    if (offered != nullptr) *offered = dialog.Color();
    dialog.SetColor(color);
    return mrOk;
  });
}

GraphicPanelsTest::DialogStep GraphicPanelsTest::PickerClick(int n) {
  return In<TForm>([n](TForm& picker) {
    PanelsTest::On<TSpeedButton>(picker, "Frame" + std::to_string(n)).Click();
    return picker.ModalResult();
  });
}

}  // namespace folian::test
