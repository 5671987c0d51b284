#pragma once
// TfrmYNC: the yes/no/cancel question asked before a document is closed
// ("Report has changed ! / Save report now ?" by default). Make it with
// the application as owner and ask once: every instance frees itself after
// its question (and a QueryCloseDataModule that asks nothing frees it too),
// so it must not be owned by anything else.
//
// The question goes through the dialog hook (dialog_hook.h): a test's hook
// gets the window and answers mrYes, mrNo or mrCancel as the user would.
#include "platform/controls/form.h"

class TButton;
class TFolDataModule;
class TImage;
class TLabel;

class TfrmYNC : public TForm {
  FOLIAN_CLASS(TfrmYNC, TForm)

 public:
  explicit TfrmYNC(TComponent* owner) : TForm(owner) {}

  // Shows the question modally: mrYes, mrNo or mrCancel (closing the window
  // otherwise counts as mrCancel).
  TModalResult Execute();
  // For closing a datamodule: mrYes to go on closing, mrCancel to keep it.
  // A modified datamodule is asked about ("Datamodule <name> has changed.",
  // "Save ?" on the next line): Yes saves it (asking for a file name when
  // it has none) and gives mrCancel when nothing was saved or the save
  // failed (its message is shown); No closes without saving. An unmodified
  // one is not asked about. Either way mrCancel while a design window still
  // links the datamodule.
  Integer QueryCloseDataModule(TFolDataModule* dataModule);

  // The controls, by their names Text, Image1, btnYes, btnNo, btnCancel.
  TLabel* TextLabel() const;
  TImage* QuestionImage() const;
  TButton* YesButton() const;
  TButton* NoButton() const;
  TButton* CancelButton() const;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  TModalResult Ask();
  void FreeAfterQuestion();

  bool released_ = false;
};
