/*
 * Gives each model test a known screen resolution, unit default and form, and lets a recorder
 * stand in for message boxes.
 */
#include "tests/engine/report_model_support.h"

#include "engine/engine_startup.h"
#include "engine/model/report.h"
#include "engine/model/units.h"
#include "platform/controls/form.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::test {

void ReportModelTest::SetUpTestSuite() { StartEngine(); }

void ReportModelTest::SetUp() {
  SetScreenPixelsPerInch(96);
  SetInchDefault(false);
  form_.reset(Create<TForm>(nullptr));
  form_->SetName("ReportForm");
}

void ReportModelTest::TearDown() {
  // The form goes first, with the components it owns, while the screen is still pinned.
  form_.reset();
  SetScreenPixelsPerInch(0);
}

TQRReport& ReportModelTest::NewReport() {
  auto* report = Create<TQRReport>(form_.get());
  report->SetName("QRReport");
  report->SetParent(form_.get());
  return *report;
}

MessageBoxRecorder::MessageBoxRecorder()
    : previous_(SetMessageBoxHook([this](const std::string& text, const std::string&, Cardinal) -> Integer {
        texts_.push_back(text);
        return IDOK;
      })) {}

// Nested recorders must end in reverse order, as each restores the hook it found.
MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxHook(previous_); }

}  // namespace folian::test
