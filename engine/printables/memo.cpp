/*
 * Prints and paints a list of lines through the label code, emptying the caption first because
 * FormatLines prefers a caption to Lines.
 */
#include "engine/printables/memo.h"

#include "platform/rtl/string_list.h"

void TQRMemo::DefineClass(TPropertyBuilder<TQRMemo>& p) {
  PublishTextFlow(p);
  p.Property("Lines", &TQRCustomLabel::Lines);
  p.Property("TabStop", &TWinControl::TabStop, [](TQRMemo&, bool) {}).NotStored();
}

void TQRMemo::SetLines(TStrings* value) {
  Lines()->Assign(*value);
  // The lines are assigned first, so that formatting set off by the empty caption finds the new
  // ones.
  SetCaption("");
  SetLinesFormatted(false);
  Invalidate();
}

void TQRMemo::Paint() {
  if (Lines()->Count() > 0 && !Caption().empty()) SetCaption("");
  TQRCustomLabel::Paint();
}

void TQRMemo::Print(Integer ofsX, Integer ofsY) {
  SetCaption("");
  TQRCustomLabel::Print(ofsX, ofsY);
  SetCaption(Name());
}
