#pragma once
// TCustomFolDesignForm: the logic of a design window, the top-level window
// that owns one report and every band, printable, dataset, data source and
// datamodule link of it; in a report file the window is the stream's root.
// Declared here because the main-window base lists the design windows; the
// operations are defined by concern in designer/surface.
//
// The window joins the main window's design-window list when it is made
// and leaves it when it goes. Every control and component it remembers
// (the report, the datamodule of an old file, the controls of the
// selection) reads null once it is gone.
//
// Saving sets the status bar, the scroll box, the caption, the icon and
// the window's close and key handlers aside while the report is written
// and puts every one back however the write ends; a failed write leaves
// the window modified with its old file name. Loading reports a reader
// error once, as a message box, and gives false.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/base/drag_outline.h"
#include "designer/base/selection.h"
#include "platform/controls/form.h"
#include "platform/rtl/string_list.h"

class TComponent;
class TDataSet;
class TFolDataModule;
class TMemoryStream;
class TQRReport;

// Bits of GetEditState.
enum : Byte {
  kEditCopy = 1,
  kEditPaste = 2,
  kEditDelete = 4,
  kEditCut = 8,
  kEditSendToBack = 16,
  kEditBringToFront = 32,
};

// Operations of AlignSelection, as the alignment palette numbers them
// (its button number minus 1).
enum TAlignOp : Byte {
  alLeftEdges,
  alHorizontalCenters,
  alCenterHorizontallyInBand,
  alSpaceEquallyHorizontal,
  alRightEdges,
  alTops,
  alVerticalCenters,
  alCenterVerticallyInBand,
  alSpaceEquallyVertical,
  alBottoms,
  alSendToBack,
  alBringToFront,
};

class TCustomFolDesignForm : public TForm {
  FOLIAN_CLASS(TCustomFolDesignForm, TForm)

 public:
  explicit TCustomFolDesignForm(TComponent* owner);
  ~TCustomFolDesignForm() override;
  // The report, the size and place of the window, the main window's list.
  void AfterConstruction() override;
  // Leaves the data manager, the designer hook and the main window's list.
  void BeforeDestruction() override;

  // Set when the window's destruction began.
  bool Destroying() const { return destroying_; }
  TQRReport* Report() const { return report_; }
  // The report file; empty for a new report.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  bool Modified() const { return modified_; }
  // Set while a print or preview of the report is under way: the run has
  // the report out of design state, so the window is neither closed nor
  // saved until it ends.
  bool RunBusy() const { return runBusy_; }
  void SetRunBusy(bool value) { runBusy_ = value; }
  TFolSelList& Selection() { return selection_; }
  bool DataSetsOpen() const { return dataSetsOpen_; }
  bool DataSetsValid() const { return dataSetsValid_; }
  // The datamodule an older file names; used for nothing else.
  TFolDataModule* DataModule() const { return dataModule_; }
  // The query parameters asked before the last run, or null.
  TStringList* ParamList() const { return paramList_.get(); }
  // "Path.Field" entries with their datasets, as BuildDataSetList made them.
  const TStringList& DataSets() const { return *dataSets_; }

  // Top and height below the main bar; no taller than the report.
  virtual void PlaceWindow();
  // Modified, Tag bit 16, then UpdateCaption.
  virtual void SetModified();
  virtual void BeforeLoad() {}
  // Puts every component into design state.
  virtual void AfterLoad();
  // Closes the datasets; the report goes to (0, 0).
  virtual void BeforeSave();
  virtual void AfterSave() {}
  // Title and modified mark; the main window's caption follows.
  virtual void UpdateCaption();
  // Makes this window the data manager's owner and shows the manager;
  // nothing while RunBusy.
  virtual void ShowDataManager();
  virtual void CloseDocument();
  // SaveToFile(FileName), or SaveAs for a new report. False when nothing
  // was saved (Save As cancelled); a failed write raises, and so does a
  // save while RunBusy.
  virtual bool Save();
  // The save dialog, then SaveToFile; false when the user cancels.
  virtual bool SaveAs();
  // Writes the report (text or binary by the name's extension). Nothing for
  // an empty name. Raises when the write fails; the window keeps working
  // and stays modified.
  virtual void SaveToFile(const std::string& fileName);
  // Reads a report file into the window. False for an empty name and for a
  // file that cannot be read (its message is shown).
  virtual bool LoadFromFile(const std::string& fileName);
  // The open dialog, then LoadFromFile.
  virtual bool OpenWithDialog();
  // Frees the report and every other component of the window.
  virtual void ClearComponents();
  // Finds the report and adds or removes the band-name tags.
  virtual void FixupReport();
  // Selects as a click with the current Shift and Ctrl state would.
  virtual void SelectControl(TControl* control);
  virtual void BuildDataSetList();
  // A copy of DataSets, rebuilt first when it is stale.
  virtual void GetDataSetList(TStrings& list);
  // Restarts the selection iterator.
  virtual void SelectionFirst() { selectionIndex_ = -1; }
  // The next selected control; null past the end.
  virtual TControl* SelectionNext();
  virtual void CopyToClipboard();
  virtual void PasteFromClipboard();
  virtual void UpdateEditCommands();
  // Width and height of every selected control not locked for editing.
  virtual void SizeSelection(Integer dx, Integer dy);
  // Left and top of every selected control not locked in place.
  virtual void MoveSelection(Integer dx, Integer dy);
  virtual bool OpenDataSets();
  virtual void CloseDataSets();
  // The status-bar text for the control under the mouse; none here.
  virtual void ShowControlStatus(TControl* control) {}

  // The dataset list is stale; the window is modified.
  void DataSetsChanged();
  // "( None )", then every dataset of the window and its datamodules under
  // its qualified name.
  void GetDataSetNames(TStrings& list);
  // The run-time query parameters; false when the user cancels.
  bool AskParams();
  // Frees the parameter list (each parameter bound first).
  void ClearParamList();
  // A data source for every dataset of the window that none points at.
  void EnsureDataSources();

  // Frees the selection's controls that may be deleted and their handles.
  void DeleteSelection();
  // One of the twelve alignment operations; nothing above 11.
  void AlignSelection(Byte op);
  // The kEdit bits for the shell's edit commands.
  void GetEditState(Byte& state);
  // Places the handles of every selected control again.
  void UpdateGrabHandles();
  void SendSelectionToBack();
  void BringSelectionToFront();
  // Counted lock of the report's window updates.
  void BeginUpdate();
  void EndUpdate();
  // Uncounted lock of the whole window's drawing.
  void LockDrawing();
  void UnlockDrawing();
  // Every component but grab handles and the status bar into design state,
  // the drag events of every control to ControlDragOver and ControlDragDrop.
  void PrepareDesignControls();
  // Hand a field drag to the data manager's hooks; no hook, no drop.
  void ControlDragOver(TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept);
  void ControlDragDrop(TObject* sender, TObject* source, Integer x, Integer y);

  // Dragging the selection by screen offsets (the designer hook): outlines
  // at the start and on every move, then the drop, snapped to the grid.
  // The offsets are clamped in place.
  void BeginDrag(Integer& dx, Integer& dy);
  void DragTo(Integer& dx, Integer& dy);
  void DropSelection(Integer& dx, Integer& dy);

  // The stream property "DataModule", read only (older files).
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;
  void WndProc(TMessage& message) override;

 protected:
  void SetReport(TQRReport* report);
  // Re-applies the tags, attaches the designer hook, makes the window the
  // main window's active form.
  void WMActivate(TMessage& message);
  // The report's window: the parent whose updates BeginUpdate locks.
  TWinControl* ReportWindow() const;

 private:
  void ReadDataModule(const std::string& name);
  // Where a pasted object of that class goes.
  TWinControl* PasteParent(TClass cls);
  // Reads every object; the first failure removes what was read.
  void PasteObjects(const std::vector<std::unique_ptr<TMemoryStream>>& objects);
  // Changes every selected control without `lockBit` in its Tag, from the
  // last to the first, stopping at the report; modified when one changed.
  void ChangeSelection(Integer lockBit, const std::function<void(TControl&)>& change);
  // The selected controls a drag moves: from the first, up to the report,
  // without those locked in place.
  std::vector<TGrabHandles*> DraggedEntries();
  // Clamps the offsets for each dragged control and draws its outline.
  void DrawOutlines(Integer& dx, Integer& dy);
  // Erases the outlines drawn last, the last first.
  void EraseOutlines();

  bool destroying_ = false;
  Integer updateCount_ = 0;
  bool active_ = false;
  TQRReport* report_ = nullptr;
  bool dataSetsOpen_ = false;
  bool modified_ = false;
  bool runBusy_ = false;
  TFolSelList selection_;
  TOutlineContext outlineDC_;
  Integer selectionIndex_ = -1;
  bool dataSetsValid_ = false;
  std::string fileName_;
  TFolDataModule* dataModule_ = nullptr;
  std::unique_ptr<TStringList> paramList_;
  TStrings* dataSetNamesTarget_ = nullptr;
  bool dataSetNamesFlag_ = false;
  std::unique_ptr<TStringList> dataSets_;
  bool drawingLocked_ = false;
  bool reportLocked_ = false;
  // The screen rectangles of the outlines drawn last.
  std::vector<TRect> outlines_;
};

// Empty without a dataset; its name when Root owns it; else owner.name.
std::string GetDataSetPath(TComponent* root, TDataSet* dataSet);
// "Dataset.Field" among Root's components or "Owner.Dataset.Field" through
// the global lookup: the dataset and the rest (the field name); no dataset
// for any other path.
void FindDataSetByPath(TComponent* root, const std::string& path, TDataSet*& dataSet, std::string& rest);
// Every dataset of Root by name, then the datasets of every linked
// datamodule by their plain names; the expression builder's dataset list.
std::unique_ptr<TStringList> BuildDataSetNameList(TComponent* root, bool flag);

// Design state for a control and its children (grab handles stay out).
void SetControlDesigning(TControl* control);
void ClearControlDesigning(TControl* control);

// The auto-hide slide of the main window.
void ShowMainBar();
void HideMainBar();
