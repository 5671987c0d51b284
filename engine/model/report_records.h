#pragma once
// What a run tells the printables about the report's records.
#include "platform/rtl/types.h"

class TQRReport;

// The report level's record number (0 without a level).
Integer ReportRecordNumber(const TQRReport& report);
// The records of the report's data set when it is active, else 1 (also
// when the data set cannot tell).
Integer ReportRecordCount(TQRReport& report);
