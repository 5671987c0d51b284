#pragma once
// Stand-ins for the windows that the main window makes or opens and that
// are built elsewhere later: each has the class name, global and the few
// operations the main window calls, and opens as an empty window of its
// caption. The clipboard information window and the debug text window are
// complete here.
#include <string>

#include "platform/controls/form.h"

class TCheckBox;
class TEdit;
class TFolDataModule;
class TMemo;
class TQRReport;

// A plain window with a caption and help context; shown as it is. The
// long-lived ones clear their global when they go.
class TPendingWindow : public TForm {
  FOLIAN_CLASS(TPendingWindow, TForm)

 public:
  TPendingWindow(TComponent* owner, const std::string& caption, THelpContext helpContext);
};

// The control editor window: the owner of the selection's editor panels.
class TfrmFolEditors : public TPendingWindow {
  FOLIAN_CLASS(TfrmFolEditors, TPendingWindow)

 public:
  explicit TfrmFolEditors(TComponent* owner) : TPendingWindow(owner, "Control editors", 0) {}
  ~TfrmFolEditors() override;
};

class TFrmAlign : public TPendingWindow {
  FOLIAN_CLASS(TFrmAlign, TPendingWindow)

 public:
  explicit TFrmAlign(TComponent* owner) : TPendingWindow(owner, "Alignment", 1028) {}
  ~TFrmAlign() override;
};

// The clipboard information window; the design windows parent the
// clipboard text buffer into it.
class Tfrmtest : public TPendingWindow {
  FOLIAN_CLASS(Tfrmtest, TPendingWindow)

 public:
  explicit Tfrmtest(TComponent* owner) : TPendingWindow(owner, "Copied to clipboard", 1034) {}
  ~Tfrmtest() override;
};

// A debug text window that nothing shows.
class TfrmDebug : public TPendingWindow {
  FOLIAN_CLASS(TfrmDebug, TPendingWindow)

 public:
  explicit TfrmDebug(TComponent* owner) : TPendingWindow(owner, "Debug", 0) {}
  ~TfrmDebug() override;
  TMemo* M() const;

 protected:
  void InitComponents() override;
};

// The report setup window; the global one holds the defaults for new
// reports.
class TfrmReportSetUp : public TPendingWindow {
  FOLIAN_CLASS(TfrmReportSetUp, TPendingWindow)

 public:
  explicit TfrmReportSetUp(TComponent* owner) : TPendingWindow(owner, "Report setup", 1032) {}
  ~TfrmReportSetUp() override;
  void LoadFromReport(TQRReport* report) {}
  void ApplyToReport(TQRReport* report) {}
};

// The database manager: edits the datasets of one design window or
// datamodule, its data owner.
class TfrmDbManager : public TPendingWindow {
  FOLIAN_CLASS(TfrmDbManager, TPendingWindow)

 public:
  explicit TfrmDbManager(TComponent* owner) : TPendingWindow(owner, "Database manager", 1005) {}
  ~TfrmDbManager() override;
  void SetDataOwner(TComponent* owner);
  TComponent* DataSetOwner() const { return dataOwner_; }
  // The data owner when it is a datamodule.
  TFolDataModule* CurrentDataModule() const;
  void CloseDataModule() { SetDataOwner(nullptr); }
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* dataOwner_ = nullptr;
};

class TfrmReportWizard : public TPendingWindow {
  FOLIAN_CLASS(TfrmReportWizard, TPendingWindow)

 public:
  explicit TfrmReportWizard(TComponent* owner) : TPendingWindow(owner, "Report wizard", 0) {}
};

// The properties dialog of one control: its lock bits, print condition
// and sizes; an edit remembers whether the user changed it.
class TfrmProperties : public TPendingWindow {
  FOLIAN_CLASS(TfrmProperties, TPendingWindow)

 public:
  explicit TfrmProperties(TComponent* owner) : TPendingWindow(owner, "Properties", 0) {}
  TComponent* Component() const { return component_; }
  void SetComponent(TComponent* value) { component_ = value; }
  TCheckBox* CheckBox(const std::string& name) const;
  TEdit* Edit(const std::string& name) const;
  // Whether the edit of that name (edTop, edLeft, edWidth, edHeight) was
  // changed since the dialog opened.
  bool Changed(const std::string& name) const;

 protected:
  void InitComponents() override;

 private:
  TComponent* component_ = nullptr;
};

class TfrmSelectWindow : public TPendingWindow {
  FOLIAN_CLASS(TfrmSelectWindow, TPendingWindow)

 public:
  explicit TfrmSelectWindow(TComponent* owner) : TPendingWindow(owner, "Window list", 1027) {}
};

class TfrmConfig : public TPendingWindow {
  FOLIAN_CLASS(TfrmConfig, TPendingWindow)

 public:
  explicit TfrmConfig(TComponent* owner) : TPendingWindow(owner, "Configuration", 1029) {}
};

class TfrmAssociate : public TPendingWindow {
  FOLIAN_CLASS(TfrmAssociate, TPendingWindow)

 public:
  explicit TfrmAssociate(TComponent* owner) : TPendingWindow(owner, "Associate files", 0) {}
};

class TfrmAbout : public TPendingWindow {
  FOLIAN_CLASS(TfrmAbout, TPendingWindow)

 public:
  explicit TfrmAbout(TComponent* owner) : TPendingWindow(owner, "About", 0) {}
};

extern TfrmFolEditors* frmFolEditors;
extern TFrmAlign* FrmAlign;
extern Tfrmtest* frmtest;
extern TfrmDebug* frmDebug;
extern TfrmReportSetUp* frmReportSetUp;
extern TfrmDbManager* frmDbManager;
