#pragma once
// Opening and closing datasets masters first.
class TComponent;
class TDataSet;

// A table's MasterSource dataset or a query's DataSource dataset in
// `master` (null otherwise); true when one was found.
bool GetMasterDataSet(TDataSet* dataSet, TDataSet*& master);
// Opens the master chain (MasterDataSetHook) first, then `dataSet`. False
// for no dataset or when opening failed (the error has been shown).
bool OpenDataSetChain(TDataSet* dataSet);
// Opens every dataset among `root`'s components, and through its links
// those of the linked datamodules. False when one failed.
bool OpenAllDataSets(TComponent* root);
// Closes every open dataset among `root`'s components (not those of linked
// datamodules); a failure beeps, the loop goes on and the result is False.
bool CloseAllDataSets(TComponent* root);
