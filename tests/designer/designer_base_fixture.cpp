/*
 * Provides a main window that logs calls, design windows that count their changes, and a beep
 * counter. The main window writes into the fixture's log by reference, so the log must outlive it.
 */
#include "tests/designer/designer_base_fixture.h"

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"

namespace folian::test {

TRecordingMainForm::TRecordingMainForm(TComponent* owner, std::vector<std::string>& log)
    : TCustomFolForm(owner), log_(log) {}

void TRecordingMainForm::InitComponents() {
  // Records whether the global main form and the report lists were already set when OnCreate ran.
  OnCreate = [this](TObject*) {
    log_.push_back(std::string("OnCreate main form set: ") + (FolMainForm == this ? "1" : "0") +
                   ", lists: " + (ReportFiles() != nullptr ? "1" : "0"));
  };
}

void TRecordingMainForm::UpdateReopenList(Byte kind, bool remove, const std::string& fileName) {
  // The base does its work first, so an entry means that call returned.
  TCustomFolForm::UpdateReopenList(kind, remove, fileName);
  log_.push_back("UpdateReopenList");
}

TTestDesignForm::TTestDesignForm(TComponent* owner) : TCustomFolDesignForm(owner) {}

void TTestDesignForm::SetModified() {
  ++setModifiedCalls;
  TCustomFolDesignForm::SetModified();
}

void DesignerBaseTest::SetUp() {
  FileLayerTest::SetUp();
  previousBeep_ = SetMessageBeepHook([this](Cardinal) { ++beeps_; });
}

void DesignerBaseTest::TearDown() {
  // Counts down because freeing a form shortens the list. The forms go before the main window.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* form = ObjectAs<TTestDesignForm>(Application->Components(i))) form->Free();
  mainForm_.reset();
  SetMessageBeepHook(previousBeep_);
  FileLayerTest::TearDown();
}

TRecordingMainForm& DesignerBaseTest::MainForm() {
  // Made on first use and without an owner, so mainForm_ alone frees it.
  if (!mainForm_) mainForm_.reset(Create<TRecordingMainForm>(nullptr, log_));
  return *mainForm_;
}

TTestDesignForm* DesignerBaseTest::NewDesignForm(const std::string& name, const std::string& fileName) {
  auto* form = Create<TTestDesignForm>(Application);
  form->SetName(name);
  form->SetCaption(name);
  form->SetFileName(fileName);
  return form;
}

TQRBand* DesignerBaseTest::AddBand(TTestDesignForm& form, Integer height) {
  auto* band = Create<TQRBand>(&form);
  band->SetParent(form.Report());
  band->SetHeight(height);
  return band;
}

}  // namespace folian::test
