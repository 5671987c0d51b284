#pragma once
// The registry of export filter classes, in registration order; it also
// builds the file-type list of the preview's save dialog, whose first entry
// is the prepared-report file and each further entry one filter.
#include <memory>
#include <string>
#include <vector>

#include "engine/output/export_filter.h"

struct TQRExportFilterLibraryEntry {
  TQRExportFilterClass FilterClass = nullptr;
  // Taken once, at registration.
  std::string Name;
  std::string FileExtension;
};

class TQRExportFilterLibrary {
 public:
  // Makes a filter of the class with an empty file name to read its Name
  // and FileExtension, then appends an entry.
  void AddFilter(TQRExportFilterClass filterClass);
  const std::vector<TQRExportFilterLibraryEntry>& Filters() const { return filters_; }
  // "Prepared report file(*.QRP)|*.QRP", then "|<Name> (*.<ext>)|*.<ext>"
  // per filter.
  std::string SaveDialogFilter() const;
  // A filter of the class at `dialogIndex` of SaveDialogFilter (2 is the
  // first filter) for `fileName`; null for any other index.
  std::unique_ptr<TQRExportFilter> CreateForDialogIndex(Integer dialogIndex, const std::string& fileName) const;

 private:
  std::vector<TQRExportFilterLibraryEntry> filters_;
};

// The one library; made by InitExportFilterLibrary.
extern std::unique_ptr<TQRExportFilterLibrary> ExportFilterLibrary;

// Start-up step: a fresh, empty ExportFilterLibrary.
void InitExportFilterLibrary();
