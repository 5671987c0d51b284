#pragma once
// TQRSysData: a text printable that prints a fixed prefix (Text) followed by
// the time, the date, the page number, the report title or a record count
// of the run. In the design view it shows the prefix and the kind's name in
// brackets.
#include <string>

#include "engine/printables/label.h"

FOLIAN_ENUM(TQRSysDataType, qrsTime, qrsDate, qrsDateTime, qrsPageNumber, qrsReportTitle, qrsDetailCount,
            qrsDetailNo);

// "Time", "Date", "Date/Time", "Page#", "Report title", "Detail count",
// "Detail no" (from the string table).
std::string SysDataTypeName(TQRSysDataType type);

class TQRSysData : public TQRCustomLabel {
  FOLIAN_CLASS(TQRSysData, TQRCustomLabel)

 public:
  explicit TQRSysData(TComponent* owner) : TQRCustomLabel(owner) {}
  // Data, OnPrint, Text.
  static void DefineClass(TPropertyBuilder<TQRSysData>& p);
  // Shows "(Time)" from the start.
  void AfterConstruction() override;
  // Prints Text and the value of the kind.
  void Print(Integer ofsX, Integer ofsY) override;
  // The design caption comes back after a run.
  void Unprepare() override;

  TQRSysDataType Data() const { return data_; }
  void SetData(TQRSysDataType value);
  // Published as "Text" (the control's own Text is its caption).
  const std::string& Prefix() const { return prefix_; }
  void SetPrefix(const std::string& value);

 private:
  void ShowDesignCaption();
  std::string Value() const;

  TQRSysDataType data_ = qrsTime;
  std::string prefix_;
};
