#pragma once
// TfrmFolDesign: the design window made from its layout: a status bar at
// the bottom that names the control under the mouse and a scroll box that
// holds the report. Keys: Shift+arrow sizes, Ctrl+arrow moves the
// selection by one pixel; Delete deletes it; digits and letters go on in
// the main window's edit panel. Closing a modified window asks whether to
// save; a save that fails or is cancelled keeps it open. A closed window
// frees itself.
#include "designer/base/design_form.h"
#include "platform/controls/live_controls.h"

class TScrollBox;
class TStatusBar;

class TfrmFolDesign : public TCustomFolDesignForm {
  FOLIAN_CLASS(TfrmFolDesign, TCustomFolDesignForm)

 public:
  explicit TfrmFolDesign(TComponent* owner) : TCustomFolDesignForm(owner) {}
  // A new report goes into the scroll box.
  void AfterConstruction() override;

  void BeforeLoad() override {}
  void AfterLoad() override;
  void BeforeSave() override;
  void AfterSave() override;
  void ClearComponents() override;
  void ShowControlStatus(TControl* control) override;

  // Null while a save has them set aside.
  TStatusBar* Status() const;
  TScrollBox* ReportOwner() const;
  // The control whose status was shown last; null once it is gone.
  TControl* LastStatusControl() const { return lastStatusControl_.Get(); }

 protected:
  void InitComponents() override;

 private:
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void FormKeyDown(TObject* sender, Word& key, TShiftState shift);
  void MakeStatusAndReportOwner();

  folian::controls::TControlRef status_;
  folian::controls::TControlRef reportOwner_;
  folian::controls::TControlRef lastStatusControl_;
};
