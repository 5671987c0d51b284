#pragma once
// TQueryPanel: the data manager's edit panel of a TQuery: its name,
// database, master dataset (its DataSource) and SQL, and the SQL parameter
// dialog. Unlike the table panel, a rejected name stops the apply.
#include "data/dataset_panel.h"

class TButton;
class TMemo;
class TPanel;
class TQuery;

class TQueryPanel : public TDataSetPanel {
  FOLIAN_CLASS(TQueryPanel, TDataSetPanel)

 public:
  explicit TQueryPanel(TComponent* owner) : TDataSetPanel(owner, "SQL", false) {}
  void AfterConstruction() override;

  TMemo* SqlMemo() const;
  TPanel* ParametersPanel() const;
  TButton* ParametersButton() const;

 protected:
  TDBDataSet* EditedDataSet() const override;
  void LoadDataSet() override;
  void ApplyDataSet() override;
  TDataSet* MakeDataSet(TComponent* owner) override;

 private:
  TQuery* Query() const;
  void SqlEdited();
  void ParametersClick();
};

// Gives the panel its layout and registers it for TQuery.
void RegisterQueryPanel();
