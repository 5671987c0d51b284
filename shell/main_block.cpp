/*
 * Builds the program's windows behind a start-up picture and then runs the message loop.
 * RunMainBlock sets the title and help file, calls CreateLongLivedWindows while the picture is up,
 * and frees the picture before the loop starts.
 */
#include "shell/main_block.h"

#include <memory>

#include "data/db_manager.h"
#include "designer/panels/editor_panels.h"
#include "designer/panels/fol_editors.h"
#include "platform/controls/application.h"
#include "shell/align_palette.h"
#include "shell/clipboard_info_window.h"
#include "shell/debug_window.h"
#include "shell/main_window.h"
#include "shell/report_setup_window.h"
#include "shell/speed_bar_editor.h"
#include "shell/startup_window.h"
#include "shell/vcl_config.h"

void CreateLongLivedWindows() {
  Application->CreateForm(frmFolian);
  Application->CreateForm(frmFolEditors);
  // Dereferences frmFolEditors, so it has to follow that window's creation.
  AddEditorPanels(*frmFolEditors);
  Application->CreateForm(frmSpeedBarEditor);
  Application->CreateForm(FrmAlign);
  Tfrmtest* clipboardInfo = nullptr;
  Application->CreateForm(clipboardInfo);
  frmtest = clipboardInfo;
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
    // Paints the picture at once; the message loop that would otherwise do it is not running yet.
    startUp->Update();
    CreateLongLivedWindows();
    startUp->Hide();
  }
  Application->Run();
}
