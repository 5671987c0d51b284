#pragma once
// The fixture of the band and report panels: the recording main window, a
// design window "Report1" with its report, the editor window with the band
// and report panels, bands made by name, and the user's answers to the
// dialogs the panels open.
#include <functional>
#include <optional>
#include <string>

#include "designer/panels/fol_editors.h"
#include "designer/widgets/fol_panel.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/report.h"
#include "platform/controls/dialog_hook.h"
#include "tests/designer/designer_base_fixture.h"

namespace folian::test {

class BandPanelsTest : public DesignerBaseTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A component of class T named `name`, owned by the window and on its
  // report.
  template <typename T>
  T* Make(const std::string& name) {
    auto* made = Create<T>(form_);
    made->SetName(name);
    made->SetParent(form_->Report());
    return made;
  }
  // The control alone in the selection, and the panel of its class read.
  void Select(TControl* control);
  TFolPanel& Panel(const std::string& name) { return On<TFolPanel>(name); }
  template <typename T>
  T& On(const std::string& name) {
    return *LayoutControl<T>(*editors_, name);
  }
  // Every dialog from now on is answered by `answer`; it counts them.
  void Answer(std::function<TModalResult(TObject& dialog)> answer);
  // The user puts the switch down (or up) and clicks it.
  void Press(const std::string& name, bool down = true);

  TTestDesignForm* form_ = nullptr;
  TObjectPtr<TfrmFolEditors> editors_;
  int dialogs_ = 0;

 private:
  std::optional<TDialogHookScope> hook_;
};

}  // namespace folian::test
