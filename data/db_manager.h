#pragma once
// TfrmDbManager: the one database manager window, which edits the datasets
// of one data owner at a time (a design window or a datamodule). A
// datamodule has no designer of its own, so while the manager is active its
// components live in a private working form that carries the manager's
// designer; they go back whenever anything else needs them in the
// datamodule (deactivation, every file save, release).
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/form.h"

class TCustomFolDesigner;
class TFolButton;
class TFolDataModule;
class TFieldsPage;
class TFolEditPanel;
class TListBox;
class TPageControl;
class TPanel;
class TPopupMenu;
class TReportTab;
class TStatusBar;
class TStringList;
class TTabSheet;

class TfrmDbManager : public TForm {
  FOLIAN_CLASS(TfrmDbManager, TForm)

 public:
  explicit TfrmDbManager(TComponent* owner);
  ~TfrmDbManager() override;

  // Makes a design window, a datamodule or null the edited owner.
  void SetDataOwner(TComponent* value);
  TComponent* DataOwner() const { return dataOwner_; }
  // The owner of the edited datasets: the working form while the owner is
  // a datamodule, else the owner; null when none.
  TComponent* DataSetOwner() const;
  // The owner when it is a datamodule.
  TFolDataModule* CurrentDataModule() const;
  TForm* WorkForm() const { return workForm_; }
  // Closes the edited datamodule as the window's close query does (asking
  // first when it is modified); the window stays.
  void CloseDataModule();

  // Hands the owner's datasets back: applies the pending change, moves a
  // datamodule's components home. Always finishes; a failed apply raises
  // afterwards.
  void MoveComponentsToDataModule();
  // Moves a datamodule's components into the working form while the window
  // is active.
  void MoveComponentsToWorkForm();
  // The save hook: before a file is written (Starting) the datamodule's
  // components go home with their pending change; afterwards they come
  // back. Never raises: a change that cannot be applied stays pending.
  static void MoveDataModuleComponents(bool starting);

  // The change event of every edit panel and of the tabs: marks the owner
  // modified and applies the change at once; a failure leaves it pending.
  void PanelModified();
  bool Pending() const { return pending_; }

  bool Captions() const { return captions_; }
  // Caption mode: 60 x 50 buttons with captions, else 27 x 27 glyphs.
  void SetCaptions(bool value);
  // Grows the window so that the largest edit panel fits the Properties tab.
  void CalcSize();
  // The status text and the window caption from the owner.
  void UpdateCaption();
  // The edit panel of the selected dataset; null when none.
  TFolEditPanel* CurrentPanel() const { return currentPanel_; }
  const std::vector<TFolEditPanel*>& Panels() const { return panels_; }

  TPanel* Toolbar() const;
  TFolButton* AddButton() const;
  TFolButton* DeleteButton() const;
  TFolButton* ShowDataButton() const;
  TListBox* DataSets() const;
  TPageControl* Pages() const;
  TTabSheet* ReportPage() const;
  TTabSheet* DataModulePage() const;
  TTabSheet* PropertiesPage() const;
  TTabSheet* FieldsPage() const;
  TStatusBar* StatusBar() const;
  TPopupMenu* AddMenu() const;
  TPopupMenu* SettingsMenu() const;
  // The contents of the Fields tab and of the Report and Datamodule tabs.
  TFieldsPage* FieldsTab() const { return fieldsPage_; }
  TReportTab* ReportTab() const { return reportTab_; }

  // The field drag hooks while the window is active: a field of the list
  // may be dropped on a band or report of the edited report, or of a
  // report that links the edited datamodule.
  void FieldsDragOver(TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept);
  void FieldsDragDrop(TObject* sender, TObject* source, Integer x, Integer y);

  // The selection change of the dataset list.
  void DataSetsClick();
  // The Add menu's items: adds a dataset of the item's class (by Tag).
  void AddTDataSetClick(Integer tag);
  void DeleteClick();
  void ShowDataClick();
  // The tab change, also run at the end of SetDataOwner.
  void PagesChange();
  // Applies the panel, then closes the edited datamodule when the user
  // agrees; false (and the message shown) when that raises.
  bool FormCloseQuery();

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void InitComponents() override;
  void Activate() override;
  void Deactivate() override;

 private:
  void FormCreate();
  void Language1Init();
  void FillAddMenu();
  void CreateEditPanels();
  void AttachDataModule();
  void ReleaseDataOwner();
  // Moves every component of `from` into `to`, last to first, telling only
  // components outside the moving set.
  static void MoveAllComponents(TComponent* from, TComponent* to);
  void FillDataSets();
  void ShowEditPanel(TClass panelClass);
  void HideCurrentPanel();
  void ClearPending();
  void RefreshDataSetNames();
  void ApplyPending();
  void ShowTabsFor(TComponent* owner);
  // Closes the datamodule when QueryCloseDataModule answers mrYes.
  void QueryCloseDataModule();

  bool captions_ = false;
  bool pending_ = false;
  TComponent* dataOwner_ = nullptr;
  std::unique_ptr<TCustomFolDesigner> workDesigner_;
  std::vector<TFolEditPanel*> panels_;
  std::vector<TFolEditPanel*> initializedPanels_;
  std::unique_ptr<TStringList> editorClasses_;
  std::string addCaption_, deleteCaption_, showDataCaption_;
  TFolEditPanel* currentPanel_ = nullptr;
  TForm* workForm_ = nullptr;
  TNotifyEvent savedOnDestroy_;
  TFieldsPage* fieldsPage_ = nullptr;
  TReportTab* reportTab_ = nullptr;
};

// The program's manager; null until the main block makes it.
extern TfrmDbManager* frmDbManager;
