#pragma once
// TfrmShowData, the data browser: a dataset and up to four of its masters
// in stacked grids, the outermost master at the top and the dataset's own
// grid filling the rest, with a splitter between each two grids. The
// caller makes it owned by the application, calls ShowDataSet once and
// frees it.
#include <vector>

#include "platform/controls/form.h"

class TButton;
class TDBGrid;
class TDataSet;
class TSplitter;

class TfrmShowData : public TForm {
  FOLIAN_CLASS(TfrmShowData, TForm)

 public:
  explicit TfrmShowData(TComponent* owner) : TForm(owner) {}

  // Builds the grids of the dataset's master chain (MasterDataSetHook, at
  // most five datasets), opens the chain masters first when `openFirst`,
  // shows the browser modally (through the dialog hook) and closes every
  // open dataset of the dataset's owner afterwards when `closeAfter`.
  // mrOk or mrCancel; mrCancel at once for no dataset.
  TModalResult ShowDataSet(TDataSet* dataSet, bool openFirst, bool closeAfter);

  // The grids made by ShowDataSet: entry 0 shows the dataset, the last one
  // its outermost master.
  const std::vector<TDBGrid*>& Grids() const { return grids_; }
  // The splitters from the top down.
  const std::vector<TSplitter*>& Splitters() const { return splitters_; }
  TButton* OkButton() const;
  TButton* CancelButton() const;

  static constexpr int kMostGrids = 5;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void BuildGrids(const std::vector<TDataSet*>& chain);

  std::vector<TDBGrid*> grids_;
  std::vector<TSplitter*> splitters_;
};
