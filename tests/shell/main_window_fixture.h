#pragma once
// The shell tests that need the program's long-lived windows: a settings
// folder of their own, the windows made as the main block makes them,
// design windows made as the document commands make them.
#include <memory>
#include <string>

#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/environment_variable.h"

class TCustomFolDesignForm;

namespace folian::test {

class MainWindowTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TfrmFolian& Main() { return *frmFolian; }
  // A new report window, as New makes it.
  TCustomFolDesignForm* NewReport();
  // Frees the main window, which writes the settings.
  void CloseMainWindow();
  // A value in the settings store, "" when missing.
  std::string Stored(const std::string& section, const std::string& value);
  bool SectionStored(const std::string& section);
  void Store(const std::string& section, const std::string& value, const std::string& text);
  // Makes the windows again on what the store holds now.
  void Restart();

  std::unique_ptr<EnvironmentVariable> config_;
};

}  // namespace folian::test
