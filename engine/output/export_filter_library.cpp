/*
 * Keeps the registered filter classes and ties them to the save dialog: the order of registration
 * fixes both the text of the file-type list and the index that picks a filter from it.
 */
#include "engine/output/export_filter_library.h"

#include "engine/output/prepared_report_file_type.h"

std::unique_ptr<TQRExportFilterLibrary> ExportFilterLibrary;

void InitExportFilterLibrary() { ExportFilterLibrary = std::make_unique<TQRExportFilterLibrary>(); }

void TQRExportFilterLibrary::AddFilter(TQRExportFilterClass filterClass) {
  if (filterClass == nullptr) return;
  // The texts are copied and the probe is freed on return, so a class must bear being made without
  // a file name.
  const std::unique_ptr<TQRExportFilter> probe = filterClass("");
  filters_.push_back({filterClass, probe->Name(), probe->FileExtension()});
}

std::string TQRExportFilterLibrary::SaveDialogFilter() const {
  // The prepared-report entry has no blank before its bracket.
  std::string filter = PreparedReportFileTypeText() + "(*." + kPreparedReportExtension + ")|*." +
                       kPreparedReportExtension;
  for (const TQRExportFilterLibraryEntry& entry : filters_)
    filter += "|" + entry.Name + " (*." + entry.FileExtension + ")|*." + entry.FileExtension;
  return filter;
}

std::unique_ptr<TQRExportFilter> TQRExportFilterLibrary::CreateForDialogIndex(Integer dialogIndex,
                                                                              const std::string& fileName) const {
  // Index 2 gives entry 0; index 1, the prepared report, gives -1 and so null.
  const Integer filterIndex = dialogIndex - 2;
  if (filterIndex < 0 || filterIndex >= static_cast<Integer>(filters_.size())) return nullptr;
  return filters_[static_cast<std::size_t>(filterIndex)].FilterClass(fileName);
}
