#pragma once
// TQRMemo: a text printable that prints its Lines, one paragraph per item.
// While it has no lines its caption holds its name for the design view; the
// caption is emptied whenever it has lines and before each print.
#include "engine/printables/label.h"

class TQRMemo : public TQRCustomLabel {
  FOLIAN_CLASS(TQRMemo, TQRCustomLabel)

 public:
  explicit TQRMemo(TComponent* owner) : TQRCustomLabel(owner) {}
  // AutoStretch, Lines, WordWrap; the old "TabStop" is read and dropped.
  static void DefineClass(TPropertyBuilder<TQRMemo>& p);
  // Copies the lines; the caption becomes empty.
  void SetLines(TStrings* value);
  // Prints the lines; afterwards the caption is the component's name again.
  void Print(Integer ofsX, Integer ofsY) override;

 protected:
  void Paint() override;
};
