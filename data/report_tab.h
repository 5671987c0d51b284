#pragma once
// The Report and Datamodule tabs of the database manager. The Report tab
// (a report's design window being edited) chooses the report's primary
// dataset among the window's datasets and those of its linked datamodules,
// and lists the window's datamodule links: add them through the link
// dialog, remove one, or double click one to edit that datamodule. The
// Datamodule tab renames the edited datamodule.
#include "platform/classes/component.h"

class TComboBox;
class TCustomFolDesignForm;
class TEdit;
class TFolButton;
class TfrmDbManager;
class TListBox;

class TReportTab : public TComponent {
  FOLIAN_CLASS(TReportTab, TComponent)

 public:
  explicit TReportTab(TComponent* owner) : TComponent(owner) {}

  // Builds both tabs' controls on the manager's sheets.
  void Build(TfrmDbManager& manager);
  void SetTexts();

  // Fills the Report tab from the edited design window.
  void FillReportTab();
  // The Datamodule tab's name box shows the edited datamodule's name.
  void ShowDataModuleName();

  // The handlers of the controls.
  void DataSetChosen();
  void DataModulesClick();
  void DataModulesDblClick();
  void DeleteClick();
  void AddClick();
  void DataModuleNameChanged();

  // The controls, by their names.
  TComboBox* DataSetBox() const;
  TListBox* DataModules() const;
  TFolButton* AddButton() const;
  TFolButton* DeleteButton() const;
  TEdit* DataModuleName() const;

 private:
  TfrmDbManager& Manager() const { return *manager_; }
  // The edited design window; null for another owner.
  TCustomFolDesignForm* DesignWindow() const;

  TfrmDbManager* manager_ = nullptr;
  bool filling_ = false;
};
