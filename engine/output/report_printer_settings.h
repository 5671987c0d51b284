#pragma once
// The printing preferences a report keeps: TQRPrinterSettings holds them,
// TQRReportPrinterSettings (the class of the report's PrinterSettings)
// publishes them for streaming. Every published value is always written.
#include "engine/output/paper_bin.h"
#include "platform/classes/persistent.h"

class TQRPrinterSettings : public TPersistent {
  FOLIAN_CLASS(TQRPrinterSettings, TPersistent)

 public:
  TQRPrinterSettings() = default;

  void Assign(TPersistent* source) override;

  Integer Copies() const { return copies_; }
  void SetCopies(Integer value) { copies_ = value; }
  bool Duplex() const { return duplex_; }
  void SetDuplex(bool value) { duplex_ = value; }
  TQRBin OutputBin() const { return outputBin_; }
  void SetOutputBin(TQRBin value) { outputBin_ = value; }
  // -1: the system's default printer. Not streamed.
  Integer PrinterIndex() const { return printerIndex_; }
  void SetPrinterIndex(Integer value) { printerIndex_ = value; }
  // 0: no bound.
  Integer FirstPage() const { return firstPage_; }
  void SetFirstPage(Integer value) { firstPage_ = value; }
  Integer LastPage() const { return lastPage_; }
  void SetLastPage(Integer value) { lastPage_ = value; }

 private:
  Integer copies_ = 1;
  bool duplex_ = false;
  TQRBin outputBin_ = TQRBin::First;
  Integer printerIndex_ = -1;
  Integer firstPage_ = 0;
  Integer lastPage_ = 0;
};

class TQRReportPrinterSettings : public TQRPrinterSettings {
  FOLIAN_CLASS(TQRReportPrinterSettings, TQRPrinterSettings)

 public:
  TQRReportPrinterSettings() = default;
  // Copies, Duplex, FirstPage, LastPage, OutputBin.
  static void DefineClass(TPropertyBuilder<TQRReportPrinterSettings>& p);
};
