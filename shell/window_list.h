#pragma once
// TfrmSelectWindow: the window list. It lists the main window's design
// windows in their order (the report's title, else its file name, possibly
// an empty line), with the active one chosen, then the application's
// datamodules from its last component to its first ("name.fdm  :  Name",
// or "[ ???? ]" for one without a file). OK brings the chosen window to
// the front with the focus, or shows the chosen datamodule in the database
// manager; without a choice it does nothing. A double click on an item
// does the same and closes the list with OK.
//
// Controls by name: FormsAndModules (owner-drawn, each item's object is
// its document), the hidden pictures Report and DataModule, btnOk,
// btnCancel, btnHelp.
#include <functional>

#include "platform/controls/form.h"

class TFolDataModule;

class TfrmSelectWindow : public TForm {
  FOLIAN_CLASS(TfrmSelectWindow, TForm)

 public:
  explicit TfrmSelectWindow(TComponent* owner) : TForm(owner) {}

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void FormCreate();
  void FormsAndModulesDrawItem(Integer index, const TRect& rect);
  void btnOkClick();
};

// How the list shows a chosen datamodule: the database manager installs
// it (make it the manager's data owner, show the manager, focus its
// dataset list). Nothing happens for a datamodule while none is set.
using TShowDataModuleHook = std::function<void(TFolDataModule& dataModule)>;
extern TShowDataModuleHook ShowDataModuleHook;

// The Window list command: makes the list, shows it modally, frees it.
void ShowWindowList();
