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

// A plain window with a caption and help context; shown as it is. The
// long-lived ones clear their global when they go.
class TPendingWindow : public TForm {
  FOLIAN_CLASS(TPendingWindow, TForm)

 public:
  TPendingWindow(TComponent* owner, const std::string& caption, THelpContext helpContext);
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

extern TfrmDebug* frmDebug;
