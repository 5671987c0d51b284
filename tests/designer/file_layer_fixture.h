#pragma once
// The fixture of the file-layer tests: the designer started; message boxes answered and recorded; a temporary
// folder; report windows (a form owning the report "QRReport") and
// datamodules owned by the application, freed after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/object.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "tests/support/test_environment.h"

class TFolDataModule;
class TQRReport;

namespace folian::test {

struct RecordedBox {
  std::string text;
  std::string caption;
  Cardinal flags = 0;
};

class FileLayerTest : public ::testing::Test {
 public:
  static TQRReport* ReportOf(TForm& window);

 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A form named `name` owning an empty report "QRReport".
  static TObjectPtr<TForm> NewReportWindow(const std::string& name = "ReportWindow");
  // An application-owned datamodule with a table "Customers" and a data
  // source "CustomerSource"; written to `fileName` when one is given.
  TFolDataModule* NewDataModule(const std::string& name, const std::string& fileName = "");

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  static std::string ReadBytes(const std::string& fileName);
  static void WriteBytes(const std::string& fileName, const std::string& bytes);

  // The answer to the next message boxes (IDOK by default).
  Integer boxAnswer_ = IDOK;
  std::vector<RecordedBox> boxes_;
  TempDir dir_;

 private:
  TMessageBoxHook previousBox_;
};

}  // namespace folian::test
