#pragma once
// The run-time query parameters: before a report runs, the parameters to be
// asked of every query of the report and of its linked datamodules.
#include <memory>

#include "platform/rtl/string_list.h"

class TComponent;

// Asks for the parameters of `root`'s queries and keeps them in `list`
// (entries "Query Param" with the parameter as object; made when null,
// owned by the caller). True when the report may run.
bool AskQueryParams(TComponent* root, std::unique_ptr<TStringList>& list);
