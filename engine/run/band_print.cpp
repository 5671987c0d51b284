// The band's part of a report run: printing at the cursor, making room, and
// growing while its printables stretch.
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/printable_canvas.h"
#include "engine/run/page_layout.h"
#include "platform/controls/live_controls.h"
#include "platform/rtl/scope_guard.h"

namespace {

using folian::controls::TControlRef;

// Bands that a page or column change prints itself, and that never ask for
// a forced break.
bool IsPageBand(TQRBandType type) {
  return type == rbTitle || type == rbPageHeader || type == rbPageFooter || type == rbOverlay;
}

bool Designing(const TComponent& component) { return component.ComponentState().Contains(csDesigning); }

TRect DeviceRect(const TQRPrinter& printer, Extended left, Extended top, Extended width, Extended height) {
  return TRect{printer.XPos(left), printer.YPos(top), printer.XPos(left + width), printer.YPos(top + height)};
}

// Prints a child band as a page footer: its type is rbPageFooter while it
// prints and rbChild again afterwards, however the print ends.
[[nodiscard]] auto PageFooterChildScope(TQRChildBand* child) {
  if (child != nullptr) child->SetBandType(rbPageFooter);
  return ScopeExit([ref = TControlRef(child)] {
    if (auto* live = static_cast<TQRChildBand*>(ref.Get())) live->SetBandType(rbChild);
  });
}

}  // namespace

void TQRCustomBand::Print() {
  TQRReport* report = ParentReport();
  if (report == nullptr) return;
  TQRReportRunState& run = report->RunState();
  bool printIt = BandEnabled();
  if (printIt && BeforePrint && !Designing(*this)) BeforePrint(this, printIt);
  if (printIt) {
    if (ForceNewPage() && !IsPageBand(BandType())) [[unlikely]]
      ::ForceNewPage(*report);
    else if (ForceNewColumn() && !IsPageBand(BandType()))
      ::ForceNewColumn(*report);
    TQRPrinter& printer = *report->QRPrinter();
    const Extended width = Size()->Width();
    SetPrintedRect(DeviceRect(printer, run.CursorX, run.CursorY, width, Size()->Height() - 1.0L));
    if (run.CanvasOutput) FillSolid(*printer.Canvas(), Color(), PrintedRect());
    const Extended designHeight = Size()->Height();
    ForEachChildPrintable(this, [&run](TQRPrintable* printable) {
      if (printable->Enabled()) printable->Print(run.CursorX, run.CursorY);
    });
    // A printable may have broken the band to a new page: its canvas is new.
    if (run.CanvasOutput)
      Frame()->PaintIt(printer.Canvas(), PrintedRect(), printer.XFactor(), printer.YFactor());
    run.CursorY += RoundToInteger(Size()->Height());
    // Only a grown band is written back: each write lays the report out.
    if (Size()->Height() != designHeight) Size()->SetHeight(designHeight);
  }
  const TControlRef self(this);
  if (AfterPrint && !Designing(*this)) {
    // Called through a copy: a handler that frees the band frees its event.
    const auto handler = AfterPrint.Function();
    handler(this, printIt);
    // The handler may have freed the band: nothing of it is touched then.
    if (self.Get() == nullptr) return;
  }
  TQRChildBand* child = ChildBand();
  if (child == nullptr) return;
  const bool asPageFooter = BandType() == rbPageFooter;
  const auto footerScope = PageFooterChildScope(asPageFooter ? child : nullptr);
  child->MakeSpace();
  PrintBand(*report, child);
}

void TQRCustomBand::MakeSpace() {
  TQRReport* report = ParentReport();
  if (report == nullptr || BandType() == rbPageFooter || PageChangeInProgress(*report)) return;
  if (RoundToInteger(Size()->Height()) > AvailableSpace(*report) && !ForceNewPage()) NewColumn(*report);
}

void TQRCustomBand::PrintBlank() {
  TQRReport* report = ParentReport();
  if (report == nullptr) return;
  MakeSpace();
  report->RunState().CursorY += RoundToInteger(Size()->Height());
}

bool TQRCustomBand::CanExpand(Extended extra) const {
  const TQRReport* report = ParentReport();
  return report != nullptr && RoundToInteger(Size()->Height() + extra) <= AvailableSpace(*report);
}

bool TQRCustomBand::ExpandBand(Extended value, Extended& newTop, Extended& xShift) {
  xShift = 0;
  TQRReport* report = ParentReport();
  if (report == nullptr || !RunInProgress(*report)) return false;
  TQRReportRunState& run = report->RunState();
  TQRPrinter& printer = *report->QRPrinter();
  bool broke = false;
  Extended stripTop = run.CursorY + Size()->Height();
  if (!CanExpand(value) && run.CanvasOutput)
    Frame()->PaintIt(printer.Canvas(), DeviceRect(printer, run.CursorX, run.CursorY, Size()->Width(), Size()->Height()),
                     printer.XFactor(), printer.YFactor());
  Size()->SetHeight(Size()->Height() + value);
  SetPrintedRect(DeviceRect(printer, run.CursorX, run.CursorY, Size()->Width(), Size()->Height()));
  // Inside a page or column change the band grows where it is.
  if (RoundToInteger(Size()->Height()) > AvailableSpace(*report) && !PageChangeInProgress(*report)) {
    const Integer oldCursorX = run.CursorX;
    NewColumn(*report);
    Size()->SetHeight(value);
    SetPrintedRect(DeviceRect(printer, run.CursorX, run.CursorY, Size()->Width(), Size()->Height()));
    broke = true;
    newTop = run.CursorY;
    xShift = run.CursorX - oldCursorX;
    stripTop = run.CursorY;
  }
  if (run.CanvasOutput)
    FillSolid(*printer.Canvas(), Color(), DeviceRect(printer, run.CursorX, stripTop, Size()->Width(), value));
  return broke;
}
