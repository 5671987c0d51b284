#pragma once
// TfrmMasterDetail: links a detail table to its master dataset field by
// field. It lists the detail table's indexes ("Primary" for the first index
// definition, then the others by name), the fields of the chosen index in
// index order, the master's fields sorted by name, and the pairs made so
// far ("<detail field> -> <master field>"). OK writes the table's
// MasterFields (the pairs' master fields, in order, ";" separated) and
// IndexName ("" for "Primary").
//
// The caller makes it owned by the application, calls Execute and frees
// it. The dialog opens the master for its own use and closes it at the end.
#include "platform/controls/form.h"

class TButton;
class TComboBox;
class TDataSet;
class TListBox;
class TTable;

class TfrmMasterDetail : public TForm {
  FOLIAN_CLASS(TfrmMasterDetail, TForm)

 public:
  explicit TfrmMasterDetail(TComponent* owner) : TForm(owner) {}

  // Shows the dialog modally (through the dialog hook) for the two, or the
  // message "Master not assigned" when one is missing. True when the user
  // pressed OK and the table's link was written: the caller reloads what it
  // shows of the table. When the existing link could not be shown (the
  // master did not open, or the index definitions could not be read), OK
  // keeps it and the result is False.
  bool Execute(TDataSet* master, TTable* detail);

  // The controls, by their names.
  TComboBox* Indexes() const;
  TListBox* DetailList() const;
  TListBox* MasterList() const;
  TListBox* JoinedFields() const;
  TButton* AddButton() const;
  TButton* DeleteButton() const;
  TButton* ClearButton() const;
  TButton* OkButton() const;
  TButton* CancelButton() const;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  // Fills the index box, the field lists and the pairs of the existing
  // link; false when an error stopped the filling.
  bool FillFromTables();
  void FillFieldLists();
  void ShowExistingLink();
  void WriteLink();
  void IndexChanged();
  void DetailClicked();
  void MasterClicked();
  void AddPair();
  void DeletePair();
  void ClearPairs();
  void UpdateJoined();

  TDataSet* master_ = nullptr;
  TTable* detail_ = nullptr;
};
