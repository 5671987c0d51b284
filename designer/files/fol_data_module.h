#pragma once
// TFolDataModule: a datamodule read from (or written to) an FDM file. Its
// tables, queries and data sources come from the file; it has no layout of
// its own.
#include <string>

#include "platform/classes/data_module.h"

class TFolDataModule : public TDataModule {
  FOLIAN_CLASS(TFolDataModule, TDataModule)

 public:
  explicit TFolDataModule(TComponent* owner) : TDataModule(owner) {}

  // Full path of the FDM file; empty for a new datamodule. Not streamed.
  std::string FileName;
};
