/*
 * Searches the dataset's owner in component order and returns the first match, so a data source
 * under another owner is not found.
 */
#include "data/data_source_lookup.h"

#include "platform/db/data_source.h"

TDataSource* FindDataSource(const TDataSet* dataSet) {
  if (dataSet == nullptr || dataSet->Owner() == nullptr) return nullptr;
  const TComponent* owner = dataSet->Owner();
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (auto* source = dynamic_cast<TDataSource*>(owner->Components(i));
        source != nullptr && source->DataSet() == dataSet)
      return source;
  return nullptr;
}
