#pragma once
// The fixture of the shell's small dialogs: the shell fixture with the
// designer settings restored after each test, a main window at (0, 0),
// 1024 pixels wide, design windows with a report, and the user's mouse on
// a window that is really shown.
#include <string>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/widgets/window_layout.h"
#include "tests/shell/shell_fixture.h"

class TCheckBox;

namespace folian::test {

// A main window that does nothing of the shell's own.
class TQuietMainForm : public TCustomFolForm {
  FOLIAN_CLASS(TQuietMainForm, TCustomFolForm)

 public:
  explicit TQuietMainForm(TComponent* owner) : TCustomFolForm(owner) {}
  void AddSpeedButton(const std::string&, Integer, Integer) override {}
  void RemoveSpeedButton(const std::string&) override {}
  void DisableReportCommands() override {}
  void DisableCommands(const TCommandSet&) override {}
  void EnableReportCommands() override {}
  void EnableCommands(const TCommandSet&) override {}
  bool HasPaletteSelection() override { return false; }
  TComponent* CreatePaletteComponent(TComponent*, TWinControl*, Integer, Integer) override { return nullptr; }
};

// A design window with a report "QRReport" (its own when the base makes
// none).
class TReportWindow : public TCustomFolDesignForm {
  FOLIAN_CLASS(TReportWindow, TCustomFolDesignForm)

 public:
  explicit TReportWindow(TComponent* owner) : TCustomFolDesignForm(owner) {}
  void AfterConstruction() override;
};

class SmallDialogsTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  TQuietMainForm& MainForm();
  // A design window owned by the application, with that report title and
  // file name.
  TReportWindow* NewReportWindow(const std::string& title, const std::string& fileName = "");

  template <typename T>
  static T& On(const TComponent& window, const std::string& name) {
    return *LayoutControl<T>(window, name);
  }
  // Shows the window (without waiting) so that it takes real input.
  static void ShowForInput(TForm& window);
  // The user's left click in the middle of the control; a control without
  // a window of its own gets it through its parent.
  static void ClickOn(TControl& control);
  // The user's click on a check box's box.
  static void ClickBox(TCheckBox& box);

 private:
  TObjectPtr<TQuietMainForm> mainForm_;
  Integer gridX_ = 0, gridY_ = 0;
  bool gridOn_ = false, showBandNames_ = false, autoHide_ = false, keepInParent_ = false;
  std::string defCharSet_;
};

}  // namespace folian::test
