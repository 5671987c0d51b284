#pragma once
// TQRPage: the report's paper, margins and columns. Lengths are kept in
// 0.1 mm and read and written in the page's unit; every change that moves
// the bands re-lays them out on the report.
#include "engine/model/units.h"
#include "engine/output/paper_size.h"
#include "platform/printing/printer.h"

FOLIAN_ENUM_NAMES(TPrinterOrientation, poPortrait, poLandscape);

class TQRPage final : public TQRUnitBase {
  FOLIAN_CLASS(TQRPage, TQRUnitBase)

 public:
  // Indexes of GetValue/SetValue (Direction: the first three are vertical).
  static constexpr int kBottomMargin = 0, kLength = 1, kTopMargin = 2, kWidth = 3, kLeftMargin = 4, kRightMargin = 5,
                       kColumnSpace = 6;

  // Letter with 0.5-inch margins in Inches under InchDefault, else A4 with
  // 10 mm margins in MM; one column, ruler on.
  TQRPage();
  // The lengths only through "Values"; Columns, Orientation, PaperSize,
  // and Ruler when False.
  static void DefineClass(TPropertyBuilder<TQRPage>& p);

  // In the page's unit. Width and Length are written only while the paper
  // size is Custom.
  Extended GetValue(int index) const;
  void SetValue(int index, Extended value);
  Extended BottomMargin() const { return GetValue(kBottomMargin); }
  void SetBottomMargin(Extended value) { SetValue(kBottomMargin, value); }
  Extended Length() const { return GetValue(kLength); }
  void SetLength(Extended value) { SetValue(kLength, value); }
  Extended TopMargin() const { return GetValue(kTopMargin); }
  void SetTopMargin(Extended value) { SetValue(kTopMargin, value); }
  Extended Width() const { return GetValue(kWidth); }
  void SetWidth(Extended value) { SetValue(kWidth, value); }
  Extended LeftMargin() const { return GetValue(kLeftMargin); }
  void SetLeftMargin(Extended value) { SetValue(kLeftMargin, value); }
  Extended RightMargin() const { return GetValue(kRightMargin); }
  void SetRightMargin(Extended value) { SetValue(kRightMargin, value); }
  Extended ColumnSpace() const { return GetValue(kColumnSpace); }
  void SetColumnSpace(Extended value) { SetValue(kColumnSpace, value); }

  Integer Columns() const { return columns_; }
  // Only a changed value above 0 is taken.
  void SetColumns(Integer value);
  TPrinterOrientation Orientation() const { return orientation_; }
  // Writes the paper size again, so a named size swaps width and length.
  void SetOrientation(TPrinterOrientation value);
  TQRPaperSize PaperSize() const { return paperSize_; }
  // A named size writes the table's width and length (swapped in
  // landscape) in place of the current ones.
  void SetPaperSize(TQRPaperSize value);
  bool Ruler() const { return ruler_; }
  void SetRuler(bool value);

  // The stored value in 0.1 mm, whatever the unit.
  Extended NativeValue(int index) const { return values_[index]; }

  void SetUnits(TQRUnit value) override;
  // The report control takes the page size in pixels.
  void SetParentSizes() override;
  void ReadValues(TReader& reader) override;
  void WriteValues(TWriter& writer) override;

 private:
  static bool IsHorizontal(int index) { return index >= kWidth; }
  void StoreValue(int index, Extended value);
  void Relayout() const;
  void InvalidateReport() const;

  Extended values_[7] = {0, 0, 0, 0, 0, 0, 0};
  Integer columns_ = 1;
  TPrinterOrientation orientation_ = poPortrait;
  TQRPaperSize paperSize_ = TQRPaperSize::Default;
  bool ruler_ = true;
};
