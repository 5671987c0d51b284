/*
 * Shows a dataset together with its masters in a modal form of stacked grids. ShowDataSet collects
 * the chain of masters, builds a grid for each dataset, optionally opens the chain, runs the
 * dialog and optionally closes datasets afterwards. The chain and grids_ share one order, the
 * dataset at entry 0 and its outermost master last, while the screen order is the reverse.
 */
#include "data/show_data_dialog.h"

#include "data/data_source_lookup.h"
#include "data/dialog_parts.h"
#include "designer/files/dataset_chain.h"
#include "designer/files/file_hooks.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/dialog_hook.h"
#include "platform/db/db_grid.h"
#include "platform/rtl/scope_guard.h"
#include "shell/splitter.h"

namespace {

constexpr int kOkText = 32237;
constexpr int kCancelText = 32239;
constexpr Integer kBarHeight = 29;
constexpr Integer kSplitterHeight = 4;
constexpr TDBGridOptions kGridOptions{dgTitles,   dgIndicator, dgColumnResize, dgColLines,
                                      dgRowLines, dgRowSelect, dgConfirmDelete};

using folian_data::ButtonBar;
using folian_data::ModalButton;

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, ButtonBar>, "pnlButtons", "", 0, 0, 458, kBarHeight, "", ""},
    {LayoutClass<TButton, ModalButton<mrOk>>, "btnOk", "pnlButtons", 296, 2, 75, 25, "&Ok", ""},
    {LayoutClass<TButton, ModalButton<mrCancel>>, "btnCancel", "pnlButtons", 376, 2, 75, 25, "&Cancel", ""},
};

// The dataset, then its masters, at most kMostGrids.
std::vector<TDataSet*> MasterChain(TDataSet* dataSet) {
  std::vector<TDataSet*> chain;
  // The limit also ends a chain that loops: two datasets that are each other's master give A, B,
  // A, B, A and then stop.
  while (dataSet != nullptr && static_cast<int>(chain.size()) < TfrmShowData::kMostGrids) {
    chain.push_back(dataSet);
    TDataSet* master = nullptr;
    // When the hook is unset or returns false the chain ends here, whatever was written to master.
    if (!MasterDataSetHook || !MasterDataSetHook(dataSet, master)) master = nullptr;
    dataSet = master;
  }
  return chain;
}

}  // namespace

void TfrmShowData::InitComponents() {
  SetCaption("DataSet Visible");
  SetWidth(466);
  SetHeight(267);
  SetPosition(poScreenCenter);
  SetWindowState(wsMaximized);
  BuildLayout(*this, kLayout);
  folian_data::AddLanguage(*this, [this] { Language1Init(); });
}

void TfrmShowData::Language1Init() {
  SetControlCaptionHint(OkButton(), kOkText);
  SetControlCaptionHint(CancelButton(), kCancelText);
}

TButton* TfrmShowData::OkButton() const { return LayoutControl<TButton>(*this, "btnOk"); }
TButton* TfrmShowData::CancelButton() const { return LayoutControl<TButton>(*this, "btnCancel"); }

// The chain must not be empty, since the height is divided by its size; ShowDataSet turns a null
// dataset away beforehand.
void TfrmShowData::BuildGrids(const std::vector<TDataSet*>& chain) {
  const auto count = static_cast<Integer>(chain.size());
  // With a client height of 300 and three datasets this is (300 - 12 - 29) / 3 = 86. The rounding
  // does not matter, as the grid of entry 0 takes the space left over.
  const Integer height = (ClientHeight() - kSplitterHeight * count - kBarHeight) / count;
  grids_.assign(chain.size(), nullptr);
  // Holds back alignment until the grids and splitters are placed; the scope guard turns it on
  // again even when a step throws.
  DisableAlign();
  const auto realign = ScopeExit([this] { EnableAlign(); });
  Integer top = 0;
  // Counts down so that the outermost master is created first and lands at the top.
  for (Integer entry = count - 1; entry >= 0; --entry) {
    auto* grid = Create<TDBGrid>(this);
    grid->SetOptions(kGridOptions);
    grid->SetBounds(0, top, ClientWidth(), height);
    grid->SetParent(this);
    grid->SetAlign(entry == 0 ? alClient : alTop);
    grid->SetDataSource(FindDataSource(chain[static_cast<std::size_t>(entry)]));
    grids_[static_cast<std::size_t>(entry)] = grid;
    top += height;
    // Entry 0 is the bottom grid, so no splitter follows it.
    if (entry == 0) break;
    auto* splitter = Create<TSplitter>(this);
    splitter->SetBounds(0, top + kSplitterHeight, ClientWidth(), kSplitterHeight);
    splitter->SetCursor(crVSplit);
    splitter->SetParent(this);
    splitter->SetAlign(alTop);
    splitters_.push_back(splitter);
    top += kSplitterHeight;
  }
}

// Meant for one call per form: a second would replace the entries in grids_ while the earlier
// grids stay on the form, and would append to splitters_.
TModalResult TfrmShowData::ShowDataSet(TDataSet* dataSet, bool openFirst, bool closeAfter) {
  if (dataSet == nullptr) return mrCancel;
  BuildGrids(MasterChain(dataSet));
  if (openFirst) OpenDataSetChain(dataSet);
  const TModalResult result = RunDialog(*this, [this] { return ShowModal(); });
  if (closeAfter) CloseAllDataSets(dataSet->Owner());
  return result;
}
