/*
 * Blanks repeated values of a database text by taking over OnPrint for a run: Prepare keeps the
 * old handler and installs CheckDuplicate, Unprepare puts it back, and installed_ keeps the two in
 * balance.
 */
#include "engine/printables/repeat_db_text.h"

#include "engine/expressions/utf8_text.h"
#include "platform/rtl/string_utils.h"

void TFolQrDbText::DefineClass(TPropertyBuilder<TFolQrDbText>& p) {
  p.Property("PrintDuplicates", &TFolQrDbText::PrintDuplicates, &TFolQrDbText::SetPrintDuplicates).Default(false);
}

namespace {

constexpr Int64 kComparedLength = 255;

}  // namespace

void TFolQrDbText::Prepare() {
  TQRDBText::Prepare();
  lastValue_.clear();
  // A second Prepare without Unprepare must not chain the check to itself.
  if (installed_) return;
  chainedOnPrint_ = OnPrint;
  OnPrint = [this](TObject* sender, std::string& value) { CheckDuplicate(sender, value); };
  installed_ = true;
}

// The kept handler runs first, so the text it leaves is what gets compared. "Oslo" followed by
// "OSLO" prints once; a blanked repeat leaves lastValue_ as it was.
void TFolQrDbText::CheckDuplicate(TObject* sender, std::string& value) {
  if (chainedOnPrint_) chainedOnPrint_(sender, value);
  const std::string compared = CopyCharacters(value, 1, kComparedLength);
  if (CompareText(compared, lastValue_) == 0 && !printDuplicates_)
    value.clear();
  else
    lastValue_ = compared;
}

void TFolQrDbText::Unprepare() {
  TQRDBText::Unprepare();
  lastValue_.clear();
  if (!installed_) return;
  OnPrint = chainedOnPrint_;
  chainedOnPrint_.Clear();
  installed_ = false;
}
