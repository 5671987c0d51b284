#pragma once
// Asking for the run-time query parameters before a report runs.
#include <memory>

class TComponent;
class TStringList;

// The parameters to ask: for every TQuery among `root`'s components, and
// for every loaded datamodule that a TFolDataModuleLink of `root` names
// every TQuery of it (in component order), each Bound parameter, as the
// entry "<query name> <parameter name>" with the TParam as object.
// Parameters that take their value from the master are never asked.
//
// With no list yet (or an empty one), the list is collected into `list`;
// a list kept from an earlier call of the same run is shown again as it
// is. When the list has entries, the root's open datasets are closed and
// the entry dialog TfrmParamSet is shown modally (through the dialog
// hook). True when the report may run: the dialog closed with OK, or
// there was nothing to ask. The caller owns the list and drops it after
// the run.
bool AskQueryParams(TComponent* root, std::unique_ptr<TStringList>& list);
