/*
 * Builds the caption of a text from a prefix and a system value at the moment of printing, then
 * lets the label print it. The caption is shared between design and run: Print overwrites it, and
 * Unprepare restores the design text.
 */
#include "engine/printables/sys_data.h"

#include "engine/model/report.h"
#include "engine/model/report_records.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/string_table.h"

namespace {

// The names lie in the string table in the order of the enum, so qrsPageNumber, the fourth kind,
// is 36200 + 3 = 36203. Reordering the enum would mix up the names.
constexpr int kSysDataNames = 36200;

}  // namespace

std::string SysDataTypeName(TQRSysDataType type) { return LoadStr(kSysDataNames + static_cast<int>(type)); }

void TQRSysData::DefineClass(TPropertyBuilder<TQRSysData>& p) {
  p.Property("Data", &TQRSysData::Data, &TQRSysData::SetData);
  p.Property("Text", &TQRSysData::Prefix, &TQRSysData::SetPrefix);
  PublishOnPrint(p);
}

void TQRSysData::AfterConstruction() {
  TQRCustomLabel::AfterConstruction();
  ShowDesignCaption();
}

void TQRSysData::SetData(TQRSysDataType value) {
  data_ = value;
  ShowDesignCaption();
  Invalidate();
}

void TQRSysData::SetPrefix(const std::string& value) {
  prefix_ = value;
  ShowDesignCaption();
  Invalidate();
}

void TQRSysData::ShowDesignCaption() { SetCaption(prefix_ + "(" + SysDataTypeName(data_) + ")"); }

// Read anew at each print, so page and record numbers follow the run. The kinds that need a report
// give an empty text without one, which leaves the prefix alone: "Page " prints as "Page 3" on
// page 3.
std::string TQRSysData::Value() const {
  TQRReport* report = ParentReport();
  switch (data_) {
    case qrsTime:
      return FormatDateTime("t", Now());
    case qrsDate:
      return FormatDateTime("c", Date());
    case qrsDateTime:
      return FormatDateTime("c", Now());
    case qrsPageNumber:
      return report != nullptr ? IntToStr(report->RunState().PageNo) : std::string();
    case qrsReportTitle:
      return report != nullptr ? report->ReportTitle() : std::string();
    case qrsDetailCount:
      return report != nullptr ? IntToStr(ReportRecordCount(*report)) : std::string();
    case qrsDetailNo:
      return report != nullptr ? IntToStr(ReportRecordNumber(*report)) : std::string();
  }
  return {};
}

void TQRSysData::Print(Integer ofsX, Integer ofsY) {
  SetCaption(prefix_ + Value());
  TQRCustomLabel::Print(ofsX, ofsY);
}

void TQRSysData::Unprepare() {
  TQRCustomLabel::Unprepare();
  ShowDesignCaption();
}
