/*
 * Gives the file-layer tests fixed surroundings and undoes them afterwards: SetUp sets 96 pixels
 * per inch and routes message boxes into a recorder that replies with boxAnswer_, and TearDown
 * puts the previous hook back. The component helpers differ in ownership: a report window belongs
 * to the caller's pointer, a datamodule to the application until TearDown frees it. The byte
 * helpers work in binary mode, so contents compare exactly.
 */
#include "tests/designer/file_layer_fixture.h"

#include <fstream>
#include <iterator>

#include "designer/designer_startup.h"
#include "designer/files/data_module_files.h"
#include "designer/files/fol_data_module.h"
#include "engine/model/report.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/graphics/screen_metrics.h"

namespace folian::test {

void FileLayerTest::SetUpTestSuite() { StartDesigner(); }

void FileLayerTest::SetUp() {
  SetScreenPixelsPerInch(96);
  previousBox_ = SetMessageBoxHook([this](const std::string& text, const std::string& caption, Cardinal flags) {
    boxes_.push_back({text, caption, flags});
    return boxAnswer_;
  });
}

void FileLayerTest::TearDown() {
  // Counts down because freeing a component removes it from the application's list, which would
  // shift the indices still to be visited.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
    TComponent* component = Application->Components(i);
    if (dynamic_cast<TDataModule*>(component) != nullptr) component->Free();
  }
  SetMessageBoxHook(previousBox_);
  SetScreenPixelsPerInch(0);
}

TObjectPtr<TForm> FileLayerTest::NewReportWindow(const std::string& name) {
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  window->SetName(name);
  auto* report = Create<TQRReport>(window.get());
  report->SetName("QRReport");
  report->SetParent(window.get());
  return window;
}

TQRReport* FileLayerTest::ReportOf(TForm& window) {
  return dynamic_cast<TQRReport*>(window.FindComponent("QRReport"));
}

TFolDataModule* FileLayerTest::NewDataModule(const std::string& name, const std::string& fileName) {
  auto* module = Create<TFolDataModule>(Application);
  module->SetName(name);
  auto* table = Create<TTable>(module);
  table->SetName("Customers");
  table->SetTableName("cust");
  auto* source = Create<TDataSource>(module);
  source->SetName("CustomerSource");
  source->SetDataSet(table);
  if (!fileName.empty()) {
    // Set before the write, since the writer is handed the module alone.
    module->FileName = fileName;
    WriteDataModuleFile(module);
  }
  return module;
}

std::string FileLayerTest::ReadBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void FileLayerTest::WriteBytes(const std::string& fileName, const std::string& bytes) {
  std::ofstream(fileName, std::ios::binary) << bytes;
}

}  // namespace folian::test
