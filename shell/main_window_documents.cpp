// The document commands: new, open by extension, reopen, save, close and
// the close query that runs on Close all and when the program ends.
#include <memory>
#include <span>

#include "data/db_manager.h"
#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/files/data_module_files.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/program_texts.h"
#include "engine/model/report.h"
#include "engine/output/preview.h"
#include "engine/output/report_printer.h"
#include "engine/output/standard_preview.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/menus.h"
#include "platform/controls/screen.h"
#include "platform/graphics/font.h"
#include "platform/rtl/files.h"
#include "platform/rtl/string_utils.h"
#include "shell/design_window_factory.h"
#include "shell/main_window.h"
#include "shell/question_window.h"
#include "shell/report_setup_window.h"

namespace {

// The document kinds by extension (any case).
struct TDocumentKind {
  const char* extension;
  // The extension arrives in upper case, whatever the file name's case, so the openers can compare
  // it with ==.
  void (*open)(TfrmFolian& window, const std::string& fileName, const std::string& extension);
};

// A new document kind needs a row here, and also a pattern in OpenFilter and a mention in
// FolOpenFile's last message, which do not read this table.
const TDocumentKind kDocumentKinds[] = {
    {".FTX", [](TfrmFolian& w, const std::string& f, const std::string& e) { w.OpenReportFile(f, e); }},
    {".FRP", [](TfrmFolian& w, const std::string& f, const std::string& e) { w.OpenReportFile(f, e); }},
    {".QR", [](TfrmFolian& w, const std::string& f, const std::string& e) { w.OpenReportFile(f, e); }},
    {".DFM", [](TfrmFolian& w, const std::string& f, const std::string& e) { w.OpenReportFile(f, e); }},
    {".FDM", [](TfrmFolian& w, const std::string& f, const std::string&) { w.OpenDataModuleFile(f); }},
    {".QRP", [](TfrmFolian& w, const std::string& f, const std::string&) { w.OpenPreparedReportFile(f); }},
};

void CannotOpen(const std::string& fileName, const std::string& reason) {
  Application->MessageBox("Cannot open " + fileName + ": " + reason);
}

// The reports and datamodules of the application, last first (the close
// query's order), taken before any of them goes.
template <typename T>
std::vector<T*> LastFirst() {
  std::vector<T*> found;
  // Components made in the order A, B, C come out as C, B, A. The callers free what they get,
  // which would shift the indexes if they walked Application's list directly.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
    if (auto* component = ObjectAs<T>(Application->Components(i))) found.push_back(component);
  }
  return found;
}

void DiscardWindow(TCustomFolDesignForm* window) {
  // The name is replaced before Close, so the window does not close under the name of a file that
  // gave no usable report.
  window->SetFileName("");
  window->Close();
}

}  // namespace

std::string TfrmFolian::OpenFilter() {
  const std::string& r = ReportFileTypeText;
  const std::string& d = DataModuleFileTypeText;
  const std::string& p = PreviewFileTypeText;
  const std::string& q = QrFileTypeText;
  const std::string& m = DfmFileTypeText;
  // The filter is a row of text|pattern pairs. The first pair joins the report, datamodule,
  // prepared report and .QR patterns; *.DFM is offered by the last pair alone.
  return r + " / " + d + " / " + p + " / " + q + "|*.FTX;*.FRP;*.FDM;*.QRP;*.QR|" + r + "|*.FTX;*.FRP|" + d +
         "|*.FDM|" + p + "|*.QRP|" + q + "|*.QR|" + m + "|*.DFM";
}

// Returns nothing: the callers pick up the new window through ActiveForm(), so creating it must
// also make it the active form.
void TfrmFolian::NewDesignForm() {
  TCustomFolDesignForm* window = CreateDesignWindow();
  window->SetDesigner(FolDesigner());
  Integer charset = 0;
  // The charset is set only when DefCharSet is a name IdentToCharset knows; otherwise the report's
  // font keeps the one it has.
  if (window->Report() != nullptr && IdentToCharset(DefCharSet, charset)) {
    window->Report()->Font()->SetCharset(static_cast<TFontCharset>(charset));
  }
}

void TfrmFolian::FolNewClick() {
  NewDesignForm();
  TCustomFolDesignForm* window = ActiveForm();
  window->AfterLoad();
  window->Show();
  window->UpdateCaption();
  if (frmReportSetUp != nullptr) frmReportSetUp->ApplyToReport(window->Report());
}

void TfrmFolian::FolNewDmClick() {
  // Application owns the datamodule, so it exists even when there is no database manager to show
  // it, and CloseDataModules finds it among Application's components.
  auto* dataModule = Create<TFolDataModule>(Application);
  if (frmDbManager == nullptr) return;
  frmDbManager->SetDataOwner(dataModule);
  frmDbManager->Show();
}

void TfrmFolian::FolOpenFile(const std::string& fileName) {
  // Looked up before the disk is: a document that is already open is shown even if its file has
  // gone, and is not loaded a second time.
  if (TComponent* document = FindDocument(fileName)) {
    if (auto* window = ObjectAs<TForm>(document)) {
      window->Show();
      window->SetFocus();
    }
    return;
  }
  if (!FileExists(fileName)) {
    CannotOpen(fileName, "the file does not exist.");
    return;
  }
  const std::string extension = ExtractFileExt(fileName);
  for (const TDocumentKind& kind : kDocumentKinds) {
    if (SameText(extension, kind.extension)) {
      // For "sales.ftx" the row ".FTX" matches because SameText ignores case, and the opener is
      // handed ".FTX".
      kind.open(*this, fileName, UpperCase(extension));
      return;
    }
  }
  CannotOpen(fileName, "it is no report, datamodule or prepared report (.FTX, .FRP, .QR, .DFM, .FDM, .QRP).");
}

void TfrmFolian::OpenReportFile(const std::string& fileName, const std::string& extension) {
  NewDesignForm();
  TCustomFolDesignForm* window = ActiveForm();
  if (!window->LoadFromFile(fileName)) {
    DiscardWindow(window);
    return;
  }
  if (extension == ".FTX" || extension == ".FRP") return;
  ImportReport(window, extension);
}

void TfrmFolian::ImportReport(TCustomFolDesignForm* window, const std::string& extension) {
  // An import must not take the name of an existing file. "list.qr" becomes list.FRP, or list.FTX
  // if list.FRP exists; if both exist the name is cleared.
  std::string name = ChangeFileExt(window->FileName(), ".FRP");
  if (FileExists(name)) name = ChangeFileExt(window->FileName(), ".FTX");
  if (FileExists(name)) name.clear();
  window->SetFileName(name);
  TQRReport* report = window->Report();
  // A stream without a report leaves only the report the window made for
  // itself, which stands on no parent.
  if (report == nullptr || report->Parent() == nullptr) {
    DiscardWindow(window);
    return;
  }
  // On a screen 1024 wide, a report of 1004 or more gets a window as wide as the screen; one of
  // 1003 gets a client area of exactly 1003.
  if (Screen->Width() <= report->Width() + 20) {
    window->SetWidth(Screen->Width());
  } else {
    window->SetClientWidth(report->Width());
  }
  window->UpdateCaption();
  report->SetBounds(0, 0, report->Width(), report->Height());
  if (extension == ".DFM") {
    // The left edge is set after PlaceWindow, so that 0 is the value that stays.
    window->PlaceWindow();
    window->SetLeft(0);
  }
  window->EnsureDataSources();
}

void TfrmFolian::OpenDataModuleFile(const std::string& fileName) {
  // Until release() the pointer frees the datamodule if reading the file throws. After that
  // Application, its owner, keeps it.
  auto dataModule = std::unique_ptr<TFolDataModule, TFreeDeleter>(Create<TFolDataModule>(Application));
  ReadDataModuleFile(dataModule.get(), fileName);
  // Kind 1 stands for datamodules, 0 for reports. An open file leaves the reopen list here, and
  // CloseDataModules passes false to put it back.
  UpdateReopenList(1, true, fileName);
  TFolDataModule* opened = dataModule.release();
  if (frmDbManager == nullptr) return;
  frmDbManager->SetDataOwner(opened);
  frmDbManager->Show();
}

void TfrmFolian::OpenPreparedReportFile(const std::string& fileName) {
  auto printer = std::make_unique<TQRPrinter>();
  printer->Load(fileName);
  // The preview is made on the printer, so it is declared after it and therefore destroyed before
  // it. ShowModal keeps both alive until the user closes the window.
  auto preview = std::unique_ptr<TQRStandardPreview, TFreeDeleter>(
      TQRStandardPreview::CreatePreview(Application, printer.get()));
  preview->QRPreview()->ZoomToWidth();
  RunDialog(*preview, [&preview] { return preview->ShowModal(); });
}

void TfrmFolian::FolOpenClick() {
  auto dialog = std::unique_ptr<TOpenDialog, TFreeDeleter>(Create<TOpenDialog>(Application));
  dialog->SetFilter(OpenFilter());
  TOpenOptions options = dialog->Options();
  // Added to the options the dialog already has. FolOpenFile still checks for the file itself,
  // since names also come from the command line and the reopen menu.
  options.Include(ofFileMustExist);
  dialog->SetOptions(options);
  if (dialog->Execute()) FolOpenFile(dialog->FileName());
}

void TfrmFolian::FolReOpenReport() {
  if (ReportFiles() == nullptr || ReportFiles()->Count() < 1) return;
  // Kept as a string of its own, because after a failed load the entry is removed from the list
  // and the name is still needed for that call.
  const std::string name = ReportFiles()->Strings(0);
  NewDesignForm();
  TCustomFolDesignForm* window = ActiveForm();
  if (window->LoadFromFile(name)) return;
  UpdateReopenList(0, true, name);
  DiscardWindow(window);
}

void TfrmFolian::miReOpenClick(TMenuItem* item) { FolOpenFile(item->Hint()); }

void TfrmFolian::FolSaveClick() {
  // The null check matters: with no window at all both sides would be null and equal. When the
  // database manager is the active window, the command goes to its datamodule instead; for other
  // windows nothing happens.
  if (ActiveWindow() != nullptr && ActiveWindow() == ActiveForm()) {
    ActiveForm()->Save();
  } else if (TFolDataModule* dataModule = ManagedDataModule()) {
    SaveDataModuleFile(dataModule);
  }
}

void TfrmFolian::FolSaveAsClick() {
  if (ActiveWindow() != nullptr && ActiveWindow() == ActiveForm()) {
    ActiveForm()->SaveAs();
  } else if (TFolDataModule* dataModule = ManagedDataModule()) {
    SaveDataModuleFileAs(dataModule);
  }
}

void TfrmFolian::FolCloseClick() {
  if (printBusy_) return;
  if (ActiveWindow() != nullptr && ActiveWindow() == ActiveForm()) {
    ActiveForm()->CloseDocument();
  } else if (ManagedDataModule() != nullptr) {
    frmDbManager->CloseDataModule();
  }
}

TFolDataModule* TfrmFolian::ManagedDataModule() const {
  if (frmDbManager == nullptr || ActiveWindow() != frmDbManager) return nullptr;
  return frmDbManager->CurrentDataModule();
}

void TfrmFolian::FolCloseAllClick() {
  bool canClose = true;
  FormCloseQuery(canClose);
}

void TfrmFolian::FormCloseQuery(bool& canClose) {
  if (printBusy_) {
    canClose = false;
    return;
  }
  // A Cancel among the design windows ends the query at once, and no datamodule is asked about.
  canClose = CloseDesignWindows() && CloseDataModules();
}

bool TfrmFolian::CloseDesignWindows() {
  for (TCustomFolDesignForm* window : LastFirst<TCustomFolDesignForm>()) {
    if (!window->CloseQuery()) return false;
    // The manager must let go of the window before it is freed, or it would keep pointing to a
    // data owner that is gone.
    if (frmDbManager != nullptr && frmDbManager->DataSetOwner() == window) frmDbManager->SetDataOwner(nullptr);
    window->Free();
  }
  return true;
}

bool TfrmFolian::CloseDataModules() {
  for (TFolDataModule* dataModule : LastFirst<TFolDataModule>()) {
    // A modified datamodule is brought up in the manager before the question, so the user can see
    // which one is meant.
    if (IsModifiedTag(dataModule) && frmDbManager != nullptr) frmDbManager->SetDataOwner(dataModule);
    if (Create<TfrmYNC>(Application)->QueryCloseDataModule(dataModule) == mrCancel) return false;
    if (frmDbManager != nullptr && frmDbManager->CurrentDataModule() == dataModule) {
      frmDbManager->SetDataOwner(nullptr);
    }
    // Copied before Free, because the reopen list is updated only once the datamodule is gone.
    const std::string name = dataModule->FileName;
    dataModule->Free();
    UpdateReopenList(1, false, name);
  }
  return true;
}

void TfrmFolian::OpenCommandLineDocuments() {
  for (int i = 1; i <= ParamCount(); ++i) {
    // The try stands inside the loop, so a file that fails shows its error and the next parameter
    // is still opened. Parameter 0 is the program itself and is skipped.
    try {
      FolOpenFile(ParamStr(i));
    } catch (const Exception& e) {
      Application->ShowException(e);
    }
  }
}
