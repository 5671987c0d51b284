#pragma once
// Shared by the report-model tests: the start-up the model needs, the
// screen pinned at 96 pixels per inch with metric defaults, a form that
// owns the report and its bands, and a recorder of message boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/object.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"

class TQRReport;

namespace folian::test {

class ReportModelTest : public ::testing::Test {
 protected:
  // The engine started (message boxes go through the application's hook).
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  TForm& Form() { return *form_; }
  // A new report on Form(), owned by it.
  TQRReport& NewReport();

 private:
  TObjectPtr<TForm> form_;
};

// Answers every message box with OK and keeps its text, while alive.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  TMessageBoxHook previous_;
};

}  // namespace folian::test
