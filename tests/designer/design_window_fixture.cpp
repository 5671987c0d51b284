/*
 * Builds design windows on top of the base fixture's main window. Setup copies the designer's
 * global settings and switches three of them off; teardown frees the windows and writes the copies
 * back. Bands and labels are owned by the window but sit inside its report.
 */
#include "tests/designer/design_window_fixture.h"

#include "designer/base/fol_designer.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/band.h"
#include "engine/model/component_names.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/application.h"
#include "platform/controls/message_queue.h"

namespace folian::test {

void DesignWindowTest::SetUp() {
  DesignerBaseTest::SetUp();
  gridX_ = GridX;
  gridY_ = GridY;
  gridOn_ = GridOn;
  showBandNames_ = ShowBandNames;
  autoHide_ = AutoHide;
  GridOn = false;
  ShowBandNames = false;
  AutoHide = false;
  MainForm();
}

void DesignWindowTest::TearDown() {
  // Runs backwards because each freed window leaves the application's list. This must come before
  // the base teardown frees the main window whose designer the windows use.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* window = ObjectAs<TfrmFolDesign>(Application->Components(i))) window->Free();
  GridX = gridX_;
  GridY = gridY_;
  GridOn = gridOn_;
  ShowBandNames = showBandNames_;
  AutoHide = autoHide_;
  DesignerBaseTest::TearDown();
}

TfrmFolDesign* DesignWindowTest::NewWindow(bool show) {
  auto* window = Create<TfrmFolDesign>(Application);
  TFolDesigner* designer = MainForm().FolDesigner();
  // The main window has one designer for all windows, so each new window takes it over from the
  // one before.
  designer->SetForm(window);
  window->SetDesigner(designer);
  window->PrepareDesignControls();
  if (show) {
    window->Show();
    Application->ProcessMessages();
  }
  return window;
}

TQRBand* DesignWindowTest::AddBand(TCustomFolDesignForm& window, Integer height) {
  auto* band = Create<TQRBand>(&window);
  band->SetName(UniqueComponentName(&window, "QRBand"));
  band->SetBandType(rbDetail);
  band->SetParent(window.Report());
  band->SetHeight(height);
  SetControlDesigning(band);
  return band;
}

TQRLabel* DesignWindowTest::AddLabel(TCustomFolDesignForm& window, TQRCustomBand& band, Integer left, Integer top,
                                     const std::string& name) {
  auto* label = Create<TQRLabel>(&window);
  label->SetName(name);
  label->SetParent(&band);
  label->SetBounds(left, top, 60, 17);
  SetControlDesigning(label);
  return label;
}

void DesignWindowTest::Pump() {
  // Posted messages go first, so that whatever they cause is processed in the same call.
  DeliverPostedMessages();
  Application->ProcessMessages();
}

}  // namespace folian::test
