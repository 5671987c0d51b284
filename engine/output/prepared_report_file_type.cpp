/*
 * Builds the open dialog's filter from string-table text and the extension, with the text before
 * the bar and the pattern after.
 */
#include "engine/output/prepared_report_file_type.h"

#include "platform/rtl/string_table.h"

namespace {

constexpr int kPreparedReportText = 36248;

}  // namespace

std::string PreparedReportFileTypeText() { return LoadStr(kPreparedReportText); }

std::string PreparedReportOpenFilter() {
  return PreparedReportFileTypeText() + " (*." + kPreparedReportExtension + ")|*." + kPreparedReportExtension;
}
