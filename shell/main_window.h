#pragma once
// TfrmFolian: the program's main window, a bar across the top of the
// screen with the menu, the speed bar, the component palette and the
// tool-panel strip whose first page hosts the selection's editor panel.
// It routes every command to the active document: report commands to
// ActiveForm, Save, Save as and Close to ActiveWindow.
//
// Its height is always the tool strip's height + 112. The menu's shortcuts
// work from every window of the program. Settings are read when the window
// is made and written when it goes (shell/main_window_settings.cpp);
// documents are opened and closed by shell/main_window_documents.cpp.
//
// While a print or preview run is under way (PrintBusy) no document can be
// closed and the program cannot end: the run finishes or is cancelled
// first.
#include <string>
#include <utility>
#include <vector>

#include "designer/base/main_form_base.h"

class TFolButton;
class TFolDataModule;
class TFolVCLBar;
class TLabel;
class TMainMenu;
class TMenuItem;
class TMPanel;
class TPageControl;
class TPanel;
class TPanelManager;
class TQRReport;
class TSpeedButton;
class TStringList;
class TWinControl;

class TfrmFolian : public TCustomFolForm {
  FOLIAN_CLASS(TfrmFolian, TCustomFolForm)

 public:
  explicit TfrmFolian(TComponent* owner) : TCustomFolForm(owner) {}
  ~TfrmFolian() override;

  // Overrides of the main-window base.
  void AddSpeedButton(const std::string& name, Integer x, Integer y) override;
  void RemoveSpeedButton(const std::string& name) override;
  void SaveSettings() override;
  void LoadSettings() override;
  void RebuildPalette() override;
  void DisableReportCommands() override;
  void DisableCommands(const TCommandSet& commands) override;
  void EnableReportCommands() override;
  void EnableCommands(const TCommandSet& commands) override;
  bool HasPaletteSelection() override;
  TComponent* CreatePaletteComponent(TComponent* owner, TWinControl* parent, Integer x, Integer y) override;
  void ShowSelectionEditor() override;
  void HideSelectionEditor() override;
  void UpdateReopenList(Byte kind, bool remove, const std::string& fileName) override;
  void UpdateEditCommands() override;
  TPopupMenu* GetElementPopup() override;

  // Components, by their names.
  TPanel* SpeedBar() const;
  TPanel* SpeedDummy() const;
  TPageControl* VCLPages() const;
  TPanelManager* PanelManager1() const;
  TMPanel* PnlEditors() const;
  TLabel* LbNoControls() const;
  TMenuItem* MenuItem(const std::string& name) const;
  TSpeedButton* SpeedButton(const std::string& name) const;
  // The palette page shown, or null.
  TFolVCLBar* ActivePalettePage() const;

  bool PrintBusy() const { return printBusy_; }
  void SetPrintBusy(bool value) { printBusy_ = value; }
  bool FirstShow() const { return firstShow_; }

  // Documents.
  void NewDesignForm();
  void FolNewClick();
  void FolNewDmClick();
  // Opens a document by its extension; an open one is only shown. A file
  // that does not exist or has an unknown kind gets a message box.
  void FolOpenFile(const std::string& fileName);
  void FolOpenClick();
  void FolReOpenReport();
  void FolSaveClick();
  void FolSaveAsClick();
  void FolCloseClick();
  void FolCloseAllClick();
  // Asks for every modified design window and then every datamodule; false
  // at the first Cancel (what was closed before stays closed).
  void FormCloseQuery(bool& canClose);
  // The Open dialog's filter.
  static std::string OpenFilter();
  // Opening by kind: a report (".FTX", ".FRP"; ".QR" and ".DFM" are
  // imported under a new name), a datamodule, a prepared report.
  void OpenReportFile(const std::string& fileName, const std::string& extension);
  void OpenDataModuleFile(const std::string& fileName);
  void OpenPreparedReportFile(const std::string& fileName);

  // Commands (the handlers of the menu items and speed buttons).
  void SetCommandsEnabled(const TCommandSet& commands, bool enabled);
  void FolWizardClick();
  void FolPrintClick();
  void FolPreviewClick();
  // The run of ActiveForm's report; nothing while a run is busy.
  void PrintOrPreview(bool preview);
  void FolPrtSetupClick();
  void ExitFolian();
  void miCutClick();
  void miCopyClick();
  void miPasteClick();
  void miDeleteClick();
  void FolSentToBackClick();
  void FolBringToFrontClick();
  void miZoomInClick() { ZoomBy(true); }
  void miZoomOutClick() { ZoomBy(false); }
  void ZoomBy(bool zoomIn);
  void FolDbFilesClick();
  void miWListClick();
  void miAlignClick();
  void FolConfigurationClick();
  void miSpdPropertiesClick();
  void miVCLPropertiesClick();
  void miRptSetupClick();
  void miNewReportClick();
  void miClipboardInfoClick();
  void miContentsClick();
  void miAssociateClick();
  void miAboutClick();
  void miSpdHintsClick();
  void miVCLHintsClick();
  // The properties dialog of ElementControl; on OK its settings go to
  // every selected control and the report is marked modified when one
  // changed.
  void FolPropertiesClick();
  void miReOpenClick(TMenuItem* item);
  // Height := the tool strip's height + 112.
  void ApplyHeightRule();

  // The speed-button categories (File, Edit, View, Tools) in order of first
  // use, each with its buttons' hints and buttons in pool order.
  struct TButtonCategory {
    std::string name;
    std::vector<std::pair<std::string, TFolButton*>> buttons;
  };
  const std::vector<TButtonCategory>& ButtonCategories() const { return buttonCategories_; }
  TPanel* SpeedBarPanel() const { return SpeedBar(); }

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void InitEvents();
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormDestroy();
  void PanelManager1PanelAction(Byte action, bool& canDo);
  void VCLPagesChange();
  void BringBarBack();
  void BuildMenus();
  void LayoutButtonPool();
  void RegisterButtonCategory(const std::string& category, TFolButton* button);
  void RebuildReopenMenu();
  void OpenCommandLineDocuments();

  void ImportReport(TCustomFolDesignForm* window, const std::string& extension);
  // The datamodule the database manager edits while it is the active
  // window, or null.
  TFolDataModule* ManagedDataModule() const;
  bool CloseDesignWindows();
  bool CloseDataModules();

  void EditCommand(void (*action)(TCustomFolDesignForm&));

  std::vector<TButtonCategory> buttonCategories_;
  TWinControl* savedPanelParent_ = nullptr;
  bool printBusy_ = false;
  bool firstShow_ = false;
};

extern TfrmFolian* frmFolian;
