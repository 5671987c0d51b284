// TQRCustomRichText during a run: the range output onto the page canvas,
// growing the band in 5 mm steps with AutoStretch.
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/rich_text.h"
#include "platform/graphics/gdi.h"

namespace {

constexpr Extended kGrowthStep = 50.0L;
constexpr Integer kTwipsPerInch = 1440;

// The range output of one print: the request in twips of the current page
// canvas, kept in step as the band grows and breaks.
class TRichTextPrint {
 public:
  TRichTextPrint(TQRPrinter& printer, TCustomRichEdit& editor) : printer_(printer), editor_(editor) {
    TakeCanvas();
    oldMapMode_ = SetMapMode(canvas_->Handle(), MM_TEXT);
  }
  ~TRichTextPrint() {
    if (canvas_ != nullptr) SetMapMode(canvas_->Handle(), oldMapMode_);
    editor_.ReleaseFormatRange();
  }
  TRichTextPrint(const TRichTextPrint&) = delete;
  TRichTextPrint& operator=(const TRichTextPrint&) = delete;

  void SetArea(Extended left, Extended top, Extended right, Extended bottom) {
    request_.Rect = TRect{HorizontalTwips(printer_.XPos(left)), VerticalTwips(printer_.YPos(top)),
                          HorizontalTwips(printer_.XPos(right)), VerticalTwips(printer_.YPos(bottom))};
    request_.Page = request_.Rect;
  }
  void SetBottom(Extended bottom) {
    request_.Rect.Bottom = VerticalTwips(printer_.YPos(bottom));
    request_.Page = request_.Rect;
  }
  // After a break: the new top and bottom, and the column's move.
  void MoveTo(Extended top, Extended bottom, Extended xShift) {
    const Integer shift = HorizontalTwips(printer_.XSize(xShift));
    request_.Rect = TRect{request_.Rect.Left + shift, VerticalTwips(printer_.YPos(top)), request_.Rect.Right + shift,
                          VerticalTwips(printer_.YPos(bottom))};
    request_.Page = request_.Rect;
  }
  void StartAt(Integer position) { request_.FirstChar = position; }
  // The first character that did not fit.
  Integer Measure() { return editor_.FormatRange(*canvas_, request_, false); }
  Integer Render() { return editor_.FormatRange(*canvas_, request_, true); }
  // The printer's page canvas after a break.
  void TakeCanvas() {
    canvas_ = printer_.Canvas();
    dpiX_ = GetDeviceCaps(canvas_->Handle(), LOGPIXELSX);
    dpiY_ = GetDeviceCaps(canvas_->Handle(), LOGPIXELSY);
    request_.DpiX = dpiX_;
    request_.DpiY = dpiY_;
  }

 private:
  Integer HorizontalTwips(Integer pixels) const { return pixels * kTwipsPerInch / dpiX_; }
  Integer VerticalTwips(Integer pixels) const { return pixels * kTwipsPerInch / dpiY_; }

  TQRPrinter& printer_;
  TCustomRichEdit& editor_;
  TCanvas* canvas_ = nullptr;
  TRichTextRangeRequest request_;
  Integer dpiX_ = 96;
  Integer dpiY_ = 96;
  Integer oldMapMode_ = MM_TEXT;
};

}  // namespace

void TQRCustomRichText::Print(Integer ofsX, Integer ofsY) {
  TQRReport* report = ParentReport();
  TQRPrinter* printer = QRPrinter();
  if (report == nullptr || printer == nullptr || printer->Canvas() == nullptr) return;
  if (!report->RunState().CanvasOutput) return;
  TCustomRichEdit& editor = *PrintedEditor();
  const Integer textLength = editor.Document().TextLength();
  const Extended left = Size()->Left() + ofsX;
  const Extended width = Size()->Width();
  Extended y = Size()->Top() + ofsY;
  Extended bottom = y + Size()->Height();
  auto* band = dynamic_cast<TQRCustomBand*>(Parent());
  TRichTextPrint output(*printer, editor);
  output.SetArea(left, y, left + width, bottom);
  if (!autoStretch_ || band == nullptr || textLength == 0) {
    output.Render();
    TQRPrintable::Print(ofsX, ofsY);
    return;
  }
  Extended xShift = 0;
  Integer start = 0;
  Integer position = output.Measure();
  if (position >= textLength) {
    if (band->CanExpand(kGrowthStep)) {
      band->ExpandBand(kGrowthStep, y, xShift);
      bottom += kGrowthStep;
      output.SetBottom(bottom);
    }
    output.Render();
    return;
  }
  while (position < textLength) {
    if (band->CanExpand(kGrowthStep)) {
      band->ExpandBand(kGrowthStep, y, xShift);
      bottom += kGrowthStep;
      output.SetBottom(bottom);
      position = output.Measure();
      if (position >= textLength || position == -1) {
        output.Render();
        return;
      }
      continue;
    }
    const Integer next = output.Render();
    // The range output always places at least one line; anything else
    // would print the same part again forever.
    if (next <= start) return;
    position = next;
    if (position >= textLength) return;
    xShift = 0;
    band->ExpandBand(kGrowthStep, y, xShift);
    bottom = y + kGrowthStep;
    output.TakeCanvas();
    output.MoveTo(y, bottom, xShift);
    output.StartAt(position);
    start = position;
  }
}
