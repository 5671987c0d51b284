#pragma once
// TfrmParamSet: the run-time entry of query parameters, one labelled edit
// per entry of a parameter list (text: query name, a blank, parameter
// name; object: the TParam). What is typed into a row goes into its
// parameter when the row is left; an empty row leaves the parameter's
// value as it was.
//
// OK closes only when every row converts: otherwise the dialog stays open,
// the first row that does not is focused and the error box names it. A
// row whose text was refused keeps that text until the user mends it.
#include "platform/controls/form.h"

class TButton;
class TEdit;
class TLabel;
class TParam;
class TScrollBox;
class TStrings;

class TfrmParamSet : public TForm {
  FOLIAN_CLASS(TfrmParamSet, TForm)

 public:
  explicit TfrmParamSet(TComponent* owner) : TForm(owner) {}

  // The list being shown (not owned); null before SetParams.
  TStrings* Params() const { return params_; }
  // Builds one row per entry (replacing the rows there were) and fits the
  // dialog's height to them: 465 from 20 rows on, when the rows scroll.
  void SetParams(TStrings* list);

  // The controls, by their names, and the rows by number.
  TScrollBox* InputBox() const;
  TButton* OkButton() const;
  TButton* CancelButton() const;
  TButton* HelpButton() const;
  int RowCount() const;
  // Raise EListError for a row that is not there.
  TEdit* RowEdit(int row) const;
  TLabel* RowLabel(int row) const;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  TParam* ParamOfRow(const TEdit& edit) const;
  void RowEntered(TEdit& edit);
  void OkClicked();
  void TakeFocus(TButton& button);

  TStrings* params_ = nullptr;
};
