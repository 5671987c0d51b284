#include "shell/design_window_factory.h"

#include <string>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/screen.h"
#include "shell/question_window.h"

namespace {

// A plain design window until the program's own lands: its report on the
// window, the close question for a modified report, freed on close, its
// name on the reopen list when it goes.
class TInterimDesignWindow : public TCustomFolDesignForm {
  FOLIAN_CLASS(TInterimDesignWindow, TCustomFolDesignForm)

 public:
  explicit TInterimDesignWindow(TComponent* owner) : TCustomFolDesignForm(owner) {}

  void AfterConstruction() override {
    TCustomFolDesignForm::AfterConstruction();
    FixupReport();
    Report()->SetParent(this);
    if (Screen->Width() > Report()->Width() + 20) {
      SetClientWidth(Report()->Width());
    } else {
      SetWidth(Screen->Width());
    }
    SetLeft(0);
    PlaceWindow();
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    OnCloseQuery = [this](TObject*, bool& canClose) { canClose = AskToSave(); };
  }

  // A closed report goes to the top of the reopen list.
  void BeforeDestruction() override {
    const std::string name = FileName();
    TCustomFolDesignForm::BeforeDestruction();
    if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(0, false, name);
  }

 private:
  bool AskToSave() {
    if (!Modified()) return true;
    const TModalResult answer = Create<TfrmYNC>(Application)->Execute();
    if (answer == mrCancel) return false;
    if (answer == mrYes) Save();
    return true;
  }
};

}  // namespace

TCustomFolDesignForm* CreateDesignWindow() { return Create<TInterimDesignWindow>(Application); }
