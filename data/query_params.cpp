#include "data/query_params.h"

// Until the parameter entry exists no query asks anything.
bool AskQueryParams(TComponent* /*root*/, std::unique_ptr<TStringList>& /*list*/) { return true; }
