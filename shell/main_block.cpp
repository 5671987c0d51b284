#include "shell/main_block.h"

#include <memory>

#include "platform/controls/application.h"
#include "shell/main_window.h"
#include "shell/pending_windows.h"
#include "shell/speed_bar_editor.h"
#include "shell/startup_window.h"
#include "shell/vcl_config.h"

void CreateLongLivedWindows() {
  Application->CreateForm(frmFolian);
  Application->CreateForm(frmFolEditors);
  Application->CreateForm(frmSpeedBarEditor);
  Application->CreateForm(FrmAlign);
  Application->CreateForm(frmtest);
  Application->CreateForm(frmDebug);
  Application->CreateForm(frmVCLConfig);
  Application->CreateForm(frmReportSetUp);
  Application->CreateForm(frmDbManager);
}

void RunMainBlock() {
  Application->SetTitle("Folian");
  Application->SetHelpFile("Folian.hlp");
  {
    auto startUp = std::unique_ptr<TfrmStartUp, TFreeDeleter>(Create<TfrmStartUp>(Application));
    startUp->Show();
    startUp->Update();
    CreateLongLivedWindows();
    startUp->Hide();
  }
  Application->Run();
}
