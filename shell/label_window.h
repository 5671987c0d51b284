#pragma once
// TfrmEtiket: the label dialog shown before a label report runs. It draws
// one sheet of the report's labels (columns of rows, numbered down each
// column) and the click on a label picks the first free label of a partly
// used sheet; the labels before it show empty. Shown through the dialog
// hook (dialog_hook.h), so a test plays the user.
#include <string>

#include "platform/controls/form.h"
#include "platform/controls/shapes.h"

class TButton;
class TPanel;
class TQRReport;

// The report's Tag bit that makes it a label report.
constexpr Integer kLabelReportBit = 1 << 8;

// One label of the sheet picture; its Tag is its number.
class TEtikShape : public TShape {
  FOLIAN_CLASS(TEtikShape, TShape)

 public:
  explicit TEtikShape(TComponent* owner);
  // Whether the label will be printed; the labels before the start are not.
  bool Active() const { return active_; }
  void SetActive(bool value);

 protected:
  void Paint() override;

 private:
  bool active_ = true;
};

class TfrmEtiket : public TForm {
  FOLIAN_CLASS(TfrmEtiket, TForm)

 public:
  explicit TfrmEtiket(TComponent* owner) : TForm(owner) {}

  // Sizes the window to the report's sheet and draws its labels. Returns
  // "" or, when the sheet cannot be divided (no rows or columns, cells of
  // no size, a report of no size), why; then no labels are drawn.
  std::string SetReport(TQRReport* report);
  // Shows the dialog modally: true when the user pressed Ok.
  bool Execute();

  Integer StartLabel() const { return startLabel_; }
  void SetStartLabel(Integer number);
  Integer Rows() const { return rows_; }
  Integer Columns() const { return columns_; }

  TPanel* Paper() const;
  TButton* OkButton() const;
  // The label of that number; raises EComponentError when there is none.
  TEtikShape* LabelShape(Integer number) const;

 protected:
  void InitComponents() override;

 private:
  void ClearSheet();
  std::string BuildSheet();
  void SizeToSheet(Integer sheetWidth, Integer sheetHeight);
  void DrawLabels(Integer cellWidth, Integer cellHeight);
  void LabelDown(TObject* sender);

  TQRReport* report_ = nullptr;
  Integer startLabel_ = 1;
  Integer rows_ = 0;
  Integer columns_ = 0;
};
