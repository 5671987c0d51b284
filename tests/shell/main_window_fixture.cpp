/*
 * Points XDG_CONFIG_HOME at a folder under dir_ before the long-lived windows are made, so the
 * settings they read and write stay with the test. The helpers open that same store under kKey,
 * and config_ keeps the variable set until the base teardown is over.
 */
#include "tests/shell/main_window_fixture.h"

#include "designer/base/design_form.h"
#include "platform/registry/reg_ini_file.h"
#include "platform/registry/registry.h"
#include "shell/main_block.h"

namespace folian::test {

namespace {
constexpr char kKey[] = "Software\\Veltrane\\Folian";
}  // namespace

void MainWindowTest::SetUp() {
  ShellTest::SetUp();
  config_ = std::make_unique<EnvironmentVariable>("XDG_CONFIG_HOME", (dir_ / "config").string());
  CreateLongLivedWindows();
}

void MainWindowTest::TearDown() {
  ShellTest::TearDown();
  config_.reset();
}

TCustomFolDesignForm* MainWindowTest::NewReport() {
  Main().FolNewClick();
  return Main().ActiveForm();
}

void MainWindowTest::CloseMainWindow() {
  // Counts down because freeing a form takes it out of Application's components, and counting up
  // would skip the one after it.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
    if (auto* form = ObjectAs<TCustomFolDesignForm>(Application->Components(i))) form->Free();
  }
  if (frmFolian != nullptr) frmFolian->Free();
}

std::string MainWindowTest::Stored(const std::string& section, const std::string& value) {
  return TRegIniFile(kKey).ReadString(section, value, "");
}

bool MainWindowTest::SectionStored(const std::string& section) {
  TRegistry registry;
  return registry.KeyExists(std::string(kKey) + "\\" + section);
}

void MainWindowTest::Store(const std::string& section, const std::string& value, const std::string& text) {
  TRegIniFile(kKey).WriteString(section, value, text);
}

void MainWindowTest::Restart() {
  // Calls the base versions and leaves config_ alone, so the new windows read the folder that
  // Store wrote to.
  ShellTest::TearDown();
  ShellTest::SetUp();
  CreateLongLivedWindows();
}

}  // namespace folian::test
