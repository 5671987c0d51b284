#pragma once
// TTablePanel: the data manager's edit panel of a TTable: its name,
// database, table, index and master dataset, and the master-detail dialog.
// The table and index lists are read only when the user enters their box,
// once after each load or change of what they depend on.
//
// A loaded IndexName stays the table's index until the user picks another
// entry (the Primary entry gives an empty IndexName); a typed text that
// equals an entry stands for that entry.
#include <string>

#include "data/dataset_panel.h"

class TButton;
class TTable;

class TTablePanel : public TDataSetPanel {
  FOLIAN_CLASS(TTablePanel, TDataSetPanel)

 public:
  explicit TTablePanel(TComponent* owner) : TDataSetPanel(owner, "Table", true) {}
  void AfterConstruction() override;

  TComboBox* TableBox() const;
  TComboBox* IndexBox() const;
  TButton* MasterDetailButton() const;

  const std::string& SavedTable() const { return savedTable_; }
  bool TablesListed() const { return tablesListed_; }
  bool IndexesListed() const { return indexesListed_; }

 protected:
  void InitPanel() override;
  TDBDataSet* EditedDataSet() const override;
  void LoadDataSet() override;
  void ApplyDataSet() override;
  TDataSet* MakeDataSet(TComponent* owner) override;
  void DatabaseCommitted() override;
  void MasterShown() override;

 private:
  TTable* Table() const;
  // The IndexName the index box stands for.
  std::string IndexToWrite() const;
  void TableEntered();
  void TableCommitted();
  void IndexEntered();
  void MasterDetailClick();

  std::string savedTable_;
  std::string loadedIndex_;
  bool tablesListed_ = false;
  bool indexesListed_ = false;
};

// Gives the panel its layout and registers it for TTable.
void RegisterTablePanel();
