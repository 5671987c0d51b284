#pragma once
// The fixture of the designer-base tests: the file layer's fixture with the
// edit-panel registry and the palette started, beeps counted, a main
// window that records what the base asks of the shell, and design windows
// with their report.
#include <string>
#include <vector>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "platform/controls/window_functions.h"
#include "tests/designer/file_layer_fixture.h"

class TQRBand;
class TQRReport;

namespace folian::test {

// A main window whose shell operations only write their names to a log
// that outlives the window.
class TRecordingMainForm : public TCustomFolForm {
  FOLIAN_CLASS(TRecordingMainForm, TCustomFolForm)

 public:
  TRecordingMainForm(TComponent* owner, std::vector<std::string>& log);

  void AddSpeedButton(const std::string& name, Integer x, Integer y) override {}
  void RemoveSpeedButton(const std::string& name) override {}
  void SaveSettings() override { log_.push_back("SaveSettings"); }
  void LoadSettings() override { log_.push_back("LoadSettings"); }
  void RebuildPalette() override { log_.push_back("RebuildPalette"); }
  void DisableReportCommands() override {}
  void DisableCommands(const TCommandSet& commands) override {}
  void EnableReportCommands() override {}
  void EnableCommands(const TCommandSet& commands) override {}
  bool HasPaletteSelection() override { return false; }
  TComponent* CreatePaletteComponent(TComponent*, TWinControl*, Integer, Integer) override { return nullptr; }
  void UpdateReopenList(Byte kind, bool remove, const std::string& fileName) override;
  void UpdateEditCommands() override { log_.push_back("UpdateEditCommands"); }

 protected:
  // OnCreate writes what it found: "OnCreate main form set: 0|1, lists: 0|1".
  void InitComponents() override;

 private:
  std::vector<std::string>& log_;
};

// A design window owned by the application, with a report "QRReport"; it
// counts its SetModified calls.
class TTestDesignForm : public TCustomFolDesignForm {
  FOLIAN_CLASS(TTestDesignForm, TCustomFolDesignForm)

 public:
  explicit TTestDesignForm(TComponent* owner);
  void SetModified() override;
  int setModifiedCalls = 0;
};

class DesignerBaseTest : public FileLayerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The main window (made once per test, freed at its end).
  TRecordingMainForm& MainForm();
  // A design window named `name` (owned by the application, freed at the
  // test's end unless the test frees it).
  TTestDesignForm* NewDesignForm(const std::string& name, const std::string& fileName = "");
  // A detail band of `height` in the window's report.
  static TQRBand* AddBand(TTestDesignForm& form, Integer height = 40);

  std::vector<std::string> log_;
  int beeps_ = 0;

 private:
  TObjectPtr<TRecordingMainForm> mainForm_;
  TMessageBeepHook previousBeep_;
};

}  // namespace folian::test
