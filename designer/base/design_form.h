#pragma once
// TCustomFolDesignForm: the logic of a design window, the top-level window
// that owns one report and every component of it. Here: what the main
// window and the selection rely on (the report, the file name, the
// modified flag, the selection and its iterator); the window's loading,
// saving and editing are built on it.
//
// The window joins the main window's design-window list when it is made
// and leaves it when it goes.
#include <string>

#include "designer/base/selection.h"
#include "platform/controls/form.h"

class TQRReport;

class TCustomFolDesignForm : public TForm {
  FOLIAN_CLASS(TCustomFolDesignForm, TForm)

 public:
  explicit TCustomFolDesignForm(TComponent* owner) : TForm(owner) {}
  // AddDesignForm of the main window, when there is one.
  void AfterConstruction() override;
  // Destroying, then RemoveDesignForm of the main window.
  void BeforeDestruction() override;

  // Set when the window's destruction began.
  bool Destroying() const { return destroying_; }
  TQRReport* Report() const { return report_; }
  // The report file; empty for a new report.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  bool Modified() const { return modified_; }
  TFolSelList& Selection() { return selection_; }

  // Modified, Tag bit 16, then UpdateCaption.
  virtual void SetModified();
  // UpdateCaption of the main window.
  virtual void UpdateCaption();
  // Restarts the selection iterator.
  virtual void SelectionFirst() { selectionIndex_ = -1; }
  // The next selected control; null past the end.
  virtual TControl* SelectionNext();
  // The dataset list is stale; the window is modified.
  void DataSetsChanged();
  bool DataSetsValid() const { return dataSetsValid_; }
  // Places the handles of every selected control again.
  void UpdateGrabHandles() { selection_.UpdateAll(); }

 protected:
  void SetReport(TQRReport* report) { report_ = report; }

 private:
  bool destroying_ = false;
  TQRReport* report_ = nullptr;
  bool modified_ = false;
  TFolSelList selection_;
  Integer selectionIndex_ = -1;
  bool dataSetsValid_ = false;
  std::string fileName_;
};
