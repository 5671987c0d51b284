#pragma once
// The prepared-report file type as the file dialogs name it.
#include <string>

inline constexpr const char* kPreparedReportExtension = "QRP";

// "Prepared report file".
std::string PreparedReportFileTypeText();
// The open dialog's filter: "Prepared report file (*.QRP)|*.QRP" (with a
// blank, unlike the save dialog's first entry).
std::string PreparedReportOpenFilter();
