#pragma once
// TCustomFolForm: the base of the program's main window. The designer and
// the data manager reach the main window only through FolMainForm and the
// virtual operations below; the shell's main window supplies the abstract
// ones and widens the rest.
//
// Construction runs in two phases: the window is built and its OnCreate
// runs first (code reached from there sees no designer hook, no clipboard
// memo and no lists yet, and must cope); then AfterConstruction sets
// FolMainForm and makes the designer hook, the design-window list, the
// three reopen lists and the clipboard memo, and calls LoadSettings,
// RebuildPalette and UpdateReopenList(0, True, "") (the shell's reopen
// menu). Destruction saves the settings (SaveSettings) before anything is
// freed; FolMainForm is reset when the window goes.
//
// The references to other windows and controls (ActiveForm, ActiveWindow,
// the design-window list, SelectionEditPanel, ElementControl) are cleared
// when what they name goes.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/form.h"
#include "platform/rtl/string_list.h"

class TCustomFolDesignForm;
class TDataModule;
class TFolDesigner;
class TFolPanel;
class TMemo;
class TPopupMenu;

// Command numbers (0 to 255) of the shell's speed buttons and menu items.
using TCommandSet = std::set<Byte>;

class TCustomFolForm : public TForm {
  FOLIAN_CLASS(TCustomFolForm, TForm)

 public:
  explicit TCustomFolForm(TComponent* owner);
  ~TCustomFolForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The designer hook that all design windows share (the form's own
  // Designer() is the hook attached to the main window, which has none).
  TFolDesigner* FolDesigner() const { return folDesigner_.get(); }
  TCustomFolDesignForm* ActiveForm() const { return activeForm_; }
  // The document window last activated: a design window or the database
  // manager editing a datamodule.
  TForm* ActiveWindow() const { return activeWindow_; }
  // The open design windows in order of opening; empty while the list is
  // not made.
  std::vector<TCustomFolDesignForm*> DesignForms() const;
  // Reopen lists, newest first; null while they are not made.
  TStringList* ReportFiles() const { return reportFiles_.get(); }          // kind 0
  TStringList* DataModuleFiles() const { return dataModuleFiles_.get(); }  // kind 1
  TStringList* ProjectFiles() const { return projectFiles_.get(); }        // kind 2
  // The inline edit panel of the first selected control's class, or null.
  TFolPanel* SelectionEditPanel() const { return selectionEditPanel_; }
  // The hidden text buffer of the clipboard; the shell gives it a parent.
  TMemo* ClipMemo() const { return clipMemo_; }
  // The control last right-clicked on a design surface.
  TControl* ElementControl() const { return elementControl_; }
  void SetElementControl(TControl* control);

  // SetModified of the active design window.
  virtual void MarkActiveFormModified();
  virtual void AddSpeedButton(const std::string& name, Integer x, Integer y) = 0;
  virtual void RemoveSpeedButton(const std::string& name) = 0;
  virtual void SaveSettings() {}
  virtual void LoadSettings() {}
  // ProgramTitle, then " [report title]" or, without a title, " [design
  // window caption]" while a design window is active.
  virtual void UpdateCaption();
  virtual void RebuildPalette() {}
  // The design window or datamodule of that file (names compare as
  // SameFileName does), in the application's component order; null when
  // none, and null too when the design window of that name is being
  // destroyed.
  virtual TComponent* FindDocument(const std::string& fileName);
  // The report commands 21 to 29.
  virtual void DisableReportCommands() = 0;
  virtual void DisableCommands(const TCommandSet& commands) = 0;
  virtual void EnableReportCommands() = 0;
  virtual void EnableCommands(const TCommandSet& commands) = 0;
  // Appends the window (once), makes it active, updates the edit commands.
  virtual void AddDesignForm(TCustomFolDesignForm* form);
  // Takes the window out of the list; when it was active, no window is
  // active and the one opened last among the others comes to the front.
  // Updates the edit commands and the caption in any case.
  virtual void RemoveDesignForm(TCustomFolDesignForm* form);
  virtual void SetActiveForm(TCustomFolDesignForm* form);
  // Null makes the active design window the active document window.
  virtual void SetActiveWindow(TForm* window);
  virtual bool HasPaletteSelection() = 0;
  // An instance of the palette's chosen class, owned by `owner`, on
  // `parent` at (x, y) in the parent's coordinates; null when none is made.
  virtual TComponent* CreatePaletteComponent(TComponent* owner, TWinControl* parent, Integer x, Integer y) = 0;
  // SelectionEditPanel := the panel registered for the class of the active
  // window's first selected control (null without one).
  virtual void ShowSelectionEditor();
  virtual void HideSelectionEditor();
  // Kind 0 reports, 1 datamodules, 2 projects; nothing for another kind or
  // an empty name. Remove takes the name out; otherwise a name not listed
  // goes to the front (at most five are kept) and a listed one keeps its
  // place.
  virtual void UpdateReopenList(Byte kind, bool remove, const std::string& fileName);
  virtual void UpdateEditCommands() {}
  virtual void SelectionFirst();
  // The next selected control of the active window, or null.
  virtual TControl* SelectionNext();
  // The popup menu of a right click on a design surface; none here.
  virtual TPopupMenu* GetElementPopup() { return nullptr; }

  // Every design window that links `dataModule` has its dataset list marked
  // stale and is marked modified.
  void DataModuleChanged(TDataModule* dataModule);
  // Places the grab handles of the active window's selection again.
  void RefreshActiveSelection();

  void Notification(TComponent* component, TOperation operation) override;

 private:
  TStringList* ReopenList(Byte kind) const;
  // Remembers `component` so that its going clears the references to it.
  void Watch(TComponent* component);

  std::unique_ptr<TFolDesigner> folDesigner_;
  TCustomFolDesignForm* activeForm_ = nullptr;
  TForm* activeWindow_ = nullptr;
  std::optional<std::vector<TCustomFolDesignForm*>> designForms_;
  std::unique_ptr<TStringList> reportFiles_;
  std::unique_ptr<TStringList> projectFiles_;
  std::unique_ptr<TStringList> dataModuleFiles_;
  TFolPanel* selectionEditPanel_ = nullptr;
  TMemo* clipMemo_ = nullptr;
  TControl* elementControl_ = nullptr;
};

// The program's main window; null while there is none.
extern TCustomFolForm* FolMainForm;
