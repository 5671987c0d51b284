// TQRCustomLabel during a run: the lines on the page canvas and to the
// export filter.
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/output/export_filter.h"
#include "engine/output/report_printer.h"
#include "engine/printables/label.h"
#include "engine/printables/printable_canvas.h"
#include "platform/graphics/gdi.h"
#include "platform/rtl/string_list.h"

namespace {

// Points to 0.1 mm.
Extended PointsToTenthMM(Integer points) { return RoundToInteger(static_cast<Extended>(points) / 72 * 254); }

Cardinal TextAlignOf(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return TA_RIGHT;
    case taCenter:
      return TA_CENTER;
    case taLeftJustify:
      break;
  }
  return TA_LEFT;
}

// Puts the caption back when the scope ends (also when printing raised).
class TCaptionRestore {
 public:
  explicit TCaptionRestore(TQRCustomLabel& label) : label_(label) {}
  ~TCaptionRestore() {
    // Does nothing until Keep was called, so a print whose text was not replaced leaves the
    // caption alone.
    if (armed_) label_.SetCaption(saved_);
  }
  TCaptionRestore(const TCaptionRestore&) = delete;
  TCaptionRestore& operator=(const TCaptionRestore&) = delete;
  void Keep(std::string caption) {
    saved_ = std::move(caption);
    armed_ = true;
  }

 private:
  TQRCustomLabel& label_;
  std::string saved_;
  bool armed_ = false;
};

}  // namespace

Extended TQRCustomLabel::PrintLineHeight(TCanvas& canvas) const {
  // Device units become 0.1 mm: a height of 50 at a factor of 2.5 is 20. The canvas must already
  // hold the label's font.
  return canvas.TextHeight("W") / QRPrinter()->YFactor();
}

HDC TQRCustomLabel::PreparePrintCanvas(TCanvas& canvas) const {
  HDC dc = canvas.TextHandle();
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TextAlignOf(Alignment()));
  return dc;
}

void TQRCustomLabel::Print(Integer ofsX, Integer ofsY) {
  if (!Enabled() || ParentReport() == nullptr || QRPrinter() == nullptr || QRPrinter()->Canvas() == nullptr) return;
  TCanvas* canvas = QRPrinter()->Canvas();
  canvas->SetFont(Font());
  PrintLines(canvas, autoStretch_, Size()->Left() + ofsX, Size()->Top() + ofsY, Size()->Height(),
             PrintLineHeight(*canvas));
  TQRPrintable::Print(ofsX, ofsY);
}

void TQRCustomLabel::PrintLines(TCanvas* canvas, bool stretch, Extended left, Extended top, Extended height,
                                Extended lineHeight) {
  TQRReport& report = *ParentReport();
  TQRPrinter& printer = *QRPrinter();
  const TQRReportRunState& run = report.RunState();
  TCaptionRestore restore(*this);
  // The handler is asked only for a non-empty caption, so a text taken from Lines prints without
  // it. It may change the font or the size, which is why the height and the line height are worked
  // out again after it.
  if (OnPrint && !StoredText().empty()) [[unlikely]] {
    std::string value = Caption();
    OnPrint(this, value);
    canvas->SetFont(Font());
    height = Size()->Height();
    lineHeight = PrintLineHeight(*canvas);
    if (value != Caption()) {
      restore.Keep(Caption());
      SetCaption(value);
      FormatLines();
    }
  } else {
    FormatLines();
  }
  const Extended width = Size()->Width();
  if (run.CanvasOutput && !Transparent()) {
    canvas->Pen()->SetWidth(0);
    FillSolid(*canvas, Color(),
              TRect{printer.XPos(left), printer.YPos(top), printer.XPos(left + width), printer.YPos(top + height)});
  }
  if (run.CanvasOutput && !autoSize_ && Frame()->AnyFrame()) [[unlikely]] {
    // A frame of 1 point gives 1 / 72 * 254 = 3.53, rounded to 4.
    const Extended inset = PointsToTenthMM(Frame()->Width());
    if (Frame()->DrawTop()) top += inset;
    if (Frame()->DrawLeft()) left += inset;
  }
  // The canvas is set up before the positions are worked out, so that few
  // calls come between them and the drawing.
  HDC dc = PreparePrintCanvas(*canvas);
  // The limit allows 0.1 mm of excess. With top 100, height 40 and lines of 20 it is 141: lines at
  // 100 and 120 fit, while a third would end at 160 and does not.
  Extended limit = top + height + 1.0L;
  Extended x = left;
  Extended y = top;
  if (Alignment() == taRightJustify) {
    x += width;
    if (Font()->Style().Contains(fsItalic)) x -= report.TextWidth(Font(), " ");
  } else if (Alignment() == taCenter) {
    x += width * 0.5L;
  }
  Extended shifted = 0;
  int count = formattedLines_->Count();
  for (int i = 0; i < count; ++i) {
    // A line that does not fit ends the output, unless stretch is on and the parent is a band that
    // can be grown.
    if (y + lineHeight > limit) [[unlikely]] {
      auto* band = stretch ? ObjectAs<TQRCustomBand>(Parent()) : nullptr;
      if (band == nullptr) break;
      // Asked before the band grows; when it cannot expand, the canvas is fetched again below and
      // its font and text settings are set up anew.
      const bool breaks = !band->CanExpand(lineHeight);
      Extended xShift = 0;
      band->ExpandBand(lineHeight, y, xShift);
      x += xShift;
      // x already carries the shift for the text; the sum is kept for the background, whose
      // rectangles start from the unshifted left.
      shifted += xShift;
      if (breaks) {
        canvas = printer.Canvas();
        canvas->SetFont(Font());
        dc = PreparePrintCanvas(*canvas);
      }
      // There is now room for this one line only, so the next line expands the band again.
      limit = y + lineHeight;
      SelectClipRgn(canvas->Handle(), nullptr);
      if (run.CanvasOutput && !Transparent()) {
        FillSolid(*canvas, Color(),
                  TRect{printer.XPos(left + shifted), printer.YPos(y), printer.XPos(left + shifted + width),
                        printer.YPos(limit)});
        // The fill has used the same canvas, so the text mode and alignment are set again before
        // drawing.
        dc = PreparePrintCanvas(*canvas);
      }
      // The handlers of a page change may have taken lines away.
      count = formattedLines_->Count();
      if (i >= count) break;
    }
    const std::string& line = formattedLines_->StringRef(i);
    if (run.CanvasOutput && !line.empty()) ExtTextOut(dc, printer.XPos(x), printer.YPos(y), 0, nullptr, line, nullptr);
    // The filter also gets empty lines, and it gets positions in 0.1 mm rather than device units.
    if (run.ExportActive && run.ActiveFilter != nullptr) [[unlikely]]
      run.ActiveFilter->TextOut(x, y, Font(), Color(), Alignment(), line);
    y += lineHeight;
  }
  SelectClipRgn(canvas->Handle(), nullptr);
}
