/*
 * Supplies a main window, design windows with a report, and mouse clicks, and guards the global
 * designer settings. SetUp copies the settings once the shell fixture is ready. TearDown writes
 * them back last, after the windows are freed, so changes made while closing are undone too. The
 * main window is made on first use, and NewReportWindow makes sure it exists first.
 */
#include "tests/shell/small_dialogs_fixture.h"

#include "designer/texts/designer_settings.h"
#include "engine/model/report.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/user_input.h"
#include "tests/shell/user_clicks.h"

namespace folian::test {

void TReportWindow::AfterConstruction() {
  TCustomFolDesignForm::AfterConstruction();
  if (Report() != nullptr) return;
  auto* report = Create<TQRReport>(this);
  report->SetName("QRReport");
  report->SetParent(this);
  SetReport(report);
}

void SmallDialogsTest::SetUp() {
  ShellTest::SetUp();
  gridX_ = GridX, gridY_ = GridY, gridOn_ = GridOn, showBandNames_ = ShowBandNames;
  autoHide_ = AutoHide, keepInParent_ = KeepInParent, defCharSet_ = DefCharSet;
}

void SmallDialogsTest::TearDown() {
  ShellTest::TearDown();
  // Created without an owner, so the base's loop over the application's components does not free
  // it; it outlives the design windows freed there.
  mainForm_.reset();
  GridX = gridX_, GridY = gridY_, GridOn = gridOn_, ShowBandNames = showBandNames_;
  AutoHide = autoHide_, KeepInParent = keepInParent_, DefCharSet = defCharSet_;
}

TQuietMainForm& SmallDialogsTest::MainForm() {
  if (!mainForm_) {
    mainForm_.reset(Create<TQuietMainForm>(nullptr));
    mainForm_->SetBounds(0, 0, 1024, 120);
  }
  return *mainForm_;
}

TReportWindow* SmallDialogsTest::NewReportWindow(const std::string& title, const std::string& fileName) {
  MainForm();
  auto* window = Create<TReportWindow>(Application);
  window->Report()->SetReportTitle(title);
  window->SetFileName(fileName);
  return window;
}

void SmallDialogsTest::ShowForInput(TForm& window) {
  window.Show();
  Pump();
}

void SmallDialogsTest::ClickOn(TControl& control) {
  UserClick(control);
  Pump();
}

void SmallDialogsTest::ClickBox(TCheckBox& box) {
  // Aims near the left edge at half the height, because the middle of the control, where ClickOn
  // aims, can fall on the caption.
  DeliverClick(box, {6, box.Height() / 2});
  Pump();
}

}  // namespace folian::test
