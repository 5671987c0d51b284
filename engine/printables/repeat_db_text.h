#pragma once
// TFolQrDbText: a database text that prints a value blank when it equals
// (ignoring case) the value it printed before in the same run, unless
// PrintDuplicates is set. Empty values are never compared and never
// remembered.
#include <string>

#include "engine/printables/db_text.h"

class TFolQrDbText : public TQRDBText {
  FOLIAN_CLASS(TFolQrDbText, TQRDBText)

 public:
  explicit TFolQrDbText(TComponent* owner) : TQRDBText(owner) {}
  // PrintDuplicates (default False).
  static void DefineClass(TPropertyBuilder<TFolQrDbText>& p);

  // Installs the duplicate check in front of the OnPrint handler of the run.
  void Prepare() override;
  // Puts the handler of before the run back.
  void Unprepare() override;

  bool PrintDuplicates() const { return printDuplicates_; }
  void SetPrintDuplicates(bool value) { printDuplicates_ = value; }
  // The last value printed in this run (at most 255 characters).
  const std::string& LastValue() const { return lastValue_; }

 private:
  void CheckDuplicate(TObject* sender, std::string& value);

  bool printDuplicates_ = false;
  std::string lastValue_;
  TQRLabelOnPrintEvent chainedOnPrint_;
  bool installed_ = false;
};
