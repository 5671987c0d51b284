/*
 * Starts the program once for a suite, on a screen pinned to 1024 x 768, and gives each test 96
 * pixels per inch and a hook that records message boxes and answers OK. TearDown handles pending
 * messages before it frees the application's forms and data modules. The earlier hook comes back
 * only after that, so a box shown by a closing window is still recorded.
 */
#include "tests/shell/shell_fixture.h"

#include "platform/classes/data_module.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"
#include "platform/graphics/screen_metrics.h"
#include "shell/startup.h"

namespace folian::test {

void ShellTest::SetUpTestSuite() {
  StartFolian();
  Screen->SetSizeOverride(1024, 768);
}

void ShellTest::SetUp() {
  SetScreenPixelsPerInch(96);
  previousBox_ = SetMessageBoxHook([this](const std::string& text, const std::string&, Cardinal) {
    boxes_.push_back(text);
    return IDOK;
  });
}

void ShellTest::TearDown() {
  Pump();
  // Runs backwards because freeing a component takes it out of the list and moves those behind it.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
    TComponent* component = Application->Components(i);
    if (ObjectAs<TForm>(component) != nullptr || ObjectAs<TDataModule>(component) != nullptr) component->Free();
  }
  SetMessageBoxHook(previousBox_);
  SetScreenPixelsPerInch(0);
}

void ShellTest::Pump() {
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

}  // namespace folian::test
