#pragma once
// TDataSetPanel: what the table and the query edit panels share. Both have
// a name box (edName), a database box (cbDataBase), a master box (cbMaster)
// and the bridge to the manager (dsPnl); both report a change through
// dsPnl's DoChange, which the manager answers by applying the panel at once.
//
// The database box commits its text (reports the change and keeps it as
// SavedDatabase) as soon as the typed text is no longer the start of the
// committed one, and when the box is left. The master box lists the data
// sources the owner form's designer reports (its own and those of its
// linked datamodules), by their dataset's qualified name, after "[ None ]".
#include <functional>
#include <string>

#include "designer/base/fol_edit_panel.h"

class TComboBox;
class TCustomFolDesigner;
class TDataSet;
class TDataSource;
class TDBDataSet;
class TEdit;
class TFolDsgnPanel;
class TLabel;
class TStrings;

class TDataSetPanel : public TFolEditPanel {
  FOLIAN_CLASS(TDataSetPanel, TFolEditPanel)

 public:
  TFolDsgnPanel* DsgnPanel() const;
  TEdit* NameBox() const;
  TComboBox* DatabaseBox() const;
  TComboBox* MasterBox() const;

  const std::string& SavedName() const { return savedName_; }
  const std::string& SavedDatabase() const { return savedDatabase_; }
  bool Loading() const { return loading_; }
  // The designer of the form that owns the edited dataset; null when none.
  TCustomFolDesigner* PanelDesigner() const { return panelDesigner_; }

 protected:
  // `dataSetBase` names new datasets (Table, Table1, ...); the master
  // candidates follow "[ None ]" in name order when `sortedMasters`, else
  // in the order the designer reports them.
  TDataSetPanel(TComponent* owner, std::string dataSetBase, bool sortedMasters);
  // Sizes the panel (its outer size) and wires the shared events.
  void SetUpPanel(Integer width, Integer height);

  // The panel-init event's shared part: the alias list, the master list
  // and the name box emptied, nothing saved.
  virtual void InitPanel();
  // The edited dataset as the panel's class; null for none or another one.
  virtual TDBDataSet* EditedDataSet() const = 0;
  // Shows the edited dataset (`Loading` is set).
  virtual void LoadDataSet() = 0;
  // Writes the panel into the edited dataset (not while loading).
  virtual void ApplyDataSet() = 0;
  // A new dataset of the panel's class owned by `owner`, unnamed.
  virtual TDataSet* MakeDataSet(TComponent* owner) = 0;
  // After the database box committed a new text.
  virtual void DatabaseCommitted() {}
  // After the master box's text changed or the box was left.
  virtual void MasterShown() {}

  // Finds the designer, then shows the dataset's name and database.
  void LoadNameAndDatabase(const TDBDataSet& dataSet);
  // Fills the master list and shows the dataset of `master` (empty
  // without one).
  void LoadMaster(const TDataSource* master);
  // The data source of the master box's entry (selecting the entry of its
  // text when none is selected); null for "[ None ]", no entry or an
  // unknown text. `link` sets it; when that raises, the master box gets the
  // focus and the error goes on.
  void ApplyMaster(const std::function<void(TDataSource*)>& link);
  // Commits the box's text against `saved` when it differs from it
  // (case-insensitively): DoChange, `saved` := the text, then `after`.
  void CommitBox(const TComboBox& box, std::string& saved, const std::function<void()>& after);
  // An edit of a box that commits once the text is no longer the start of
  // `saved`.
  void BoxEdited(const TComboBox& box, std::string& saved, const std::function<void()>& after);
  // The index of the master box's text in its list; -1.
  int MasterEntry() const;
  // Runs `fill` on the box's list; the box's text stays as it was (a
  // cleared list would clear it).
  static void RefillList(TComboBox& box, const std::function<void(TStrings&)>& fill);
  static void FocusBox(TWinControl& box);
  // Applies the panel to the edited dataset, as the manager does.
  void ApplyNow();

 private:
  void FindDesigner();
  void FillMasterList();
  void NameEdited();
  void DatabaseEntered();
  void MasterLeft();
  void CreateObject(TComponent* owner, TComponent*& made);
  static void DeleteObject(TComponent* object, bool& deleted);

  std::string dataSetBase_;
  bool sortedMasters_;
  std::string savedName_;
  std::string savedDatabase_;
  bool loading_ = false;
  TCustomFolDesigner* panelDesigner_ = nullptr;
};

// Layout setups the panels share.
void RightAlignedLabel(TLabel& label);
void SortedComboBox(TComboBox& box);
