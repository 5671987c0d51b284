#pragma once
// The fixture of the designer's dialogs: the file layer's fixture with a
// pinned 1024 x 768 screen, the dataset-list hook restored after each
// test, recorded beeps, a report window "ReportWindow" holding the table
// Table1 with the persistent fields Id and Name, and scripted dialogs.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "designer/panels/dataset_list_hook.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/window_functions.h"
#include "tests/designer/file_layer_fixture.h"

class TTable;

namespace folian::test {

class PanelsTest : public FileLayerTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The window system's part when a dialog comes up: it becomes active.
  static void Activate(TForm& dialog);

  // What the user does in one dialog; returns the button pressed.
  using DialogStep = std::function<TModalResult(TObject& dialog)>;
  // Every dialog that comes up from now on, nested ones too, is activated
  // and takes the next step; the test fails when one comes up unscripted or
  // a step is left over.
  void Script(std::vector<DialogStep> steps);
  template <typename T, typename F>
  static DialogStep In(F play) {
    return [play](TObject& dialog) { return play(dynamic_cast<T&>(dialog)); };
  }
  // The control of that name on the window.
  template <typename T>
  static T& On(const TComponent& window, const std::string& name) {
    return *LayoutControl<T>(window, name);
  }

  TObjectPtr<TForm> window_;
  TTable* table1_ = nullptr;
  int beeps_ = 0;

 private:
  std::deque<DialogStep> steps_;
  std::optional<TDialogHookScope> dialogHook_;
  TDataSetListHook previousDataSetList_;
  TMessageBeepHook previousBeep_;
};

}  // namespace folian::test
