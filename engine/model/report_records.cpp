#include "engine/model/report_records.h"

#include "engine/model/controller.h"
#include "engine/model/report.h"
#include "platform/db/dataset.h"
#include "platform/rtl/exceptions.h"

Integer ReportRecordNumber(const TQRReport& report) {
  const TQRController* level = report.Controller();
  return level != nullptr ? level->DetailNumber() : 0;
}

Integer ReportRecordCount(TQRReport& report) {
  TDataSet* dataSet = report.DataSet();
  if (dataSet == nullptr || !dataSet->Active()) return 1;
  try {
    return dataSet->RecordCount();
  } catch (const Exception&) {
    return 1;
  }
}
