#pragma once
// TfrmSQLParams: the design-time dialog that sets, for the parameters of one
// query, their data type and where their value comes from: "Value at
// runtime" (Bound: asked before the report runs) or "Field from master"
// (the master's field of the same name). Changes go into the query's
// parameter objects at once; there is no Cancel. The caller makes it,
// calls SetQuery, shows it modally and frees it.
//
// Showing a parameter in the controls changes nothing: the controls'
// handlers do not run while the dialog fills them.
#include <functional>

#include "platform/controls/form.h"

class TButton;
class TComboBox;
class TEdit;
class TListBox;
class TParam;
class TQuery;
class TRadioGroup;

class TfrmSQLParams : public TForm {
  FOLIAN_CLASS(TfrmSQLParams, TForm)

 public:
  explicit TfrmSQLParams(TComponent* owner) : TForm(owner) {}

  TQuery* Query() const { return query_; }
  // Lists the query's parameters (none for null) and shows the first.
  void SetQuery(TQuery* query);

  // Runs after the dialog changed a parameter's type, Bound flag or
  // value; the caller marks the query's owner modified.
  TNotifyEvent OnModified;

  // The controls, by their names.
  TListBox* ParamList() const;
  TComboBox* DataTypeBox() const;
  TRadioGroup* ValueSource() const;
  TEdit* ValueEdit() const;
  TButton* OkButton() const;
  TButton* HelpButton() const;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void ShowCurrent();
  void ClearControls();
  void DataTypeChosen();
  void ValueSourceClicked();
  void ValueEditLeft();
  // Runs `change` on every selected parameter, then OnModified when one of
  // them changed.
  void ChangeSelected(const std::function<void(TParam&)>& change);

  TQuery* query_ = nullptr;
  bool filling_ = false;
};
