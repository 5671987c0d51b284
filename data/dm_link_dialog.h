#pragma once
// TfrmDmLink: which loaded datamodules a report links. The left list holds
// the report's links, the right one the loaded datamodules it does not
// link; ">" takes the selected links out of the report, "<" links the
// selected datamodules. Each change marks the report modified. The caller
// makes it, calls SetForm, shows it modally and frees it.
#include "platform/controls/form.h"

class TButton;
class TCustomFolDesignForm;
class TListBox;

class TfrmDmLink : public TForm {
  FOLIAN_CLASS(TfrmDmLink, TForm)

 public:
  explicit TfrmDmLink(TComponent* owner) : TForm(owner) {}

  TCustomFolDesignForm* Form() const { return form_; }
  // The report window whose links are edited; null or the same window
  // change nothing.
  void SetForm(TCustomFolDesignForm* form);
  // Shows the dialog modally (through the dialog hook).
  void Execute();

  // The handlers of the controls.
  void FormListClick();
  void AppListClick();
  void ToAppClick();
  void ToFormClick();

  // The controls, by their names.
  TListBox* FormList() const;
  TListBox* AppList() const;
  TButton* ToAppButton() const;
  TButton* ToFormButton() const;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void FillLists();
  void FormResized();

  TCustomFolDesignForm* form_ = nullptr;
};
