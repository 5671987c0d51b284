/*
 * Manages the chosen printer, its device mode and the running document, with the shared state in
 * TPrinter::Impl. BeginDoc fixes the page geometry and opens the first sheet, NewPage swaps
 * sheets, and EndDoc or Abort closes the last sheet before letting the job go. The canvas fetches
 * its context through Handle when it needs one and is detached before that context is destroyed.
 * Between documents, the geometry follows the resolved device mode and is cached until that mode
 * or the printer changes.
 */
#include "platform/printing/printer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <QImage>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_constants.h"
#include "platform/graphics/qt_application.h"
#include "platform/graphics/qt_device.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/printing/print_job.h"
#include "platform/printing/printer_device.h"
#include "platform/rtl/exceptions.h"

namespace {

TDeviceCaps PrinterCaps(const TPageGeometry& page) {
  TDeviceCaps caps;
  caps.technology = DT_RASPRINTER;
  caps.logPixelsX = page.pixelsPerInchX;
  caps.logPixelsY = page.pixelsPerInchY;
  caps.horzRes = page.printableWidth;
  caps.vertRes = page.printableHeight;
  caps.physicalWidth = page.physicalWidth;
  caps.physicalHeight = page.physicalHeight;
  caps.physicalOffsetX = page.offsetX;
  caps.physicalOffsetY = page.offsetY;
  caps.bitsPixel = 24;
  return caps;
}

// Draws on whatever context the printer has now: the current sheet's while
// printing. The printer detaches it whenever that context goes.
class TPrinterCanvas : public TCanvas {
  FOLIAN_CLASS(TPrinterCanvas, TCanvas)

 public:
  explicit TPrinterCanvas(TPrinter& printer) : printer_(printer) {}

  // Fonts keep their point size at the printer's resolution.
  void UseResolution(Integer pixelsPerInch) {
    if (Font()->PixelsPerInch() == pixelsPerInch) return;
    // The size is read before the resolution changes and set again after it, so a 10-point font is
    // still 10 points when PixelsPerInch goes from 96 to 600.
    const Integer size = Font()->Size();
    Font()->SetPixelsPerInch(pixelsPerInch);
    Font()->SetSize(size);
  }

 protected:
  // Handle() may detach this canvas while it builds a new info context, so SetHandle has to come
  // after it. During a document with no open sheet it returns null, and the canvas stays without a
  // handle.
  void CreateHandle() override {
    HDC dc = printer_.Handle();
    if (!dc) return;
    UseResolution(dc->GetDeviceCaps(LOGPIXELSY));
    SetHandle(dc);
  }

 private:
  TPrinter& printer_;
};

}  // namespace

// names runs parallel to devices and index points into both, with -1 standing for the default
// printer. A non-null job is what counts as printing.
struct TPrinter::Impl {
  std::optional<std::vector<std::unique_ptr<PrinterDevice>>> devices;
  std::uint64_t listVersion = 0;
  std::vector<std::string> names;
  Integer index = -1;
  TDeviceModeHandle deviceMode;
  std::string title;
  std::string outputFileName;
  std::optional<std::vector<std::string>> fonts;

  // The page for the device mode last asked about.
  std::optional<std::pair<TDeviceMode, TPageGeometry>> geometry;

  // While printing: the document, the page's geometry, the sheet's context.
  std::unique_ptr<PrintJob> job;
  TPageGeometry jobPage;
  std::unique_ptr<QtDeviceContext> sheet;
  bool aborted = false;

  std::unique_ptr<TPrinterCanvas> canvas;

  // While not printing: a context that answers GetDeviceCaps.
  QImage infoImage{1, 1, QImage::Format_ARGB32_Premultiplied};
  // The page that info was built for; Handle() compares it with the current page to see whether
  // info is stale.
  TPageGeometry infoPage;
  std::unique_ptr<QtDeviceContext> info;

  std::vector<std::unique_ptr<PrinterDevice>>& Devices() {
    if (!devices) Relist();
    return *devices;
  }
  // The list follows the system's, or indexes from another printer object
  // would pick other printers. Called where a call starts, so that no
  // device goes while a call uses it; a running document keeps its printer.
  void FollowSystemList() {
    if (devices && !job && listVersion != PrinterListVersion()) Relist();
  }
  // The chosen printer stays chosen, by name; a printer that went brings
  // back the default with its defaults.
  void Relist() {
    // The name is copied before names is rebuilt. If the chosen printer moves from index 2 to 0,
    // index becomes 0 and its device mode is kept.
    const std::string chosen = index >= 0 ? names[static_cast<std::size_t>(index)] : std::string();
    // Read before the listing, so that a change arriving in between leaves an old version here and
    // causes another relist.
    listVersion = PrinterListVersion();
    devices = ListPrinterDevices();
    names.clear();
    for (const auto& device : *devices) names.push_back(device->Name());
    geometry.reset();
    if (index < 0) return;
    const auto at = std::find(names.begin(), names.end(), chosen);
    if (at != names.end()) {
      index = static_cast<Integer>(at - names.begin());
    } else {
      index = -1;
      deviceMode = {};
    }
  }
  Integer CurrentIndex() { return index >= 0 ? index : DefaultPrinterIndex(Devices()); }
  PrinterDevice& Device() { return *Devices()[CurrentIndex()]; }
  // Filled with the current printer's defaults on first need, so clearing deviceMode is enough to
  // go back to them.
  const TDeviceModeHandle& DeviceMode() {
    if (!deviceMode) deviceMode = TDeviceModeHandle::Allocate(Device().DefaultDeviceMode());
    return deviceMode;
  }
  TDeviceMode Resolved() {
    TDeviceModeLock mode(DeviceMode());
    return Device().Resolve(*mode);
  }
  TPageGeometry Page() {
    if (job) return jobPage;
    TDeviceMode resolved = Resolved();
    // Comparing by value also catches edits made through a shared handle, which pass no setter
    // here.
    if (!geometry || geometry->first != resolved) geometry.emplace(resolved, Device().Geometry(resolved));
    return geometry->second;
  }
  void CheckPrinting(bool printing) const {
    if (printing && !job) throw EPrinter("Printer is not currently printing");
    if (!printing && job) throw EPrinter("Printing in progress");
  }
  // The cached geometry is keyed by device mode alone, so an equal mode on another printer would
  // get the old page without this reset. Callers deal with deviceMode themselves.
  void SelectPrinter(Integer newIndex) {
    geometry.reset();
    index = newIndex;
  }

  void DetachCanvas() {
    if (canvas) canvas->SetHandle(nullptr);
  }
  // Every sheet starts from a clean painter and a new context.
  void StartSheet() {
    // The canvas may still hold the info context from before the document. The save() here is
    // paired with the restore() in EndSheet.
    DetachCanvas();
    if (canvas) canvas->UseResolution(jobPage.pixelsPerInchY);
    job->Painter().save();
    sheet = std::make_unique<QtDeviceContext>(job->Painter(), PrinterCaps(jobPage));
  }
  void EndSheet() {
    DetachCanvas();
    sheet.reset();
    job->Painter().restore();
  }
  // Call EndSheet first: the sheet's context draws on the painter that goes with the job.
  void AbortJob() {
    job->Abort();
    job.reset();
    aborted = true;
  }
};

TPrinter::TPrinter() : impl_(std::make_unique<Impl>()) {}

// The sheet's context goes before the job it draws on (member order).
TPrinter::~TPrinter() = default;

const std::vector<std::string>& TPrinter::Printers() {
  impl_->FollowSystemList();
  impl_->Devices();
  return impl_->names;
}

Integer TPrinter::PrinterIndex() {
  impl_->FollowSystemList();
  return impl_->CurrentIndex();
}

void TPrinter::SetPrinterIndex(Integer index) {
  impl_->CheckPrinting(false);
  impl_->FollowSystemList();
  if (index < -1 || index >= static_cast<Integer>(impl_->Devices().size()))
    throw EPrinter("Printer index out of range");
  // Worked out before SelectPrinter changes the current index. With printer 2 as the default and
  // index at -1, passing 2 keeps the device mode, while passing 0 drops it.
  const bool other = (index == -1 ? DefaultPrinterIndex(impl_->Devices()) : index) != impl_->CurrentIndex();
  impl_->SelectPrinter(index);
  if (other) impl_->deviceMode = {};
}

void TPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, TDeviceModeHandle& deviceMode) {
  PrinterDevice& printer = impl_->Device();
  device = printer.Name();
  driver = printer.Driver();
  port = printer.Port();
  // The caller gets a handle to the same block, so changes made through it alter this printer's
  // mode.
  deviceMode = impl_->DeviceMode();
}

// The device name alone selects, and the first match wins. The handle is kept without duplicating
// its block; an empty one brings the printer's defaults at next use.
void TPrinter::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                          const TDeviceModeHandle& deviceMode) {
  impl_->CheckPrinting(false);
  impl_->FollowSystemList();
  auto& devices = impl_->Devices();
  for (std::size_t i = 0; i < devices.size(); ++i) {
    if (devices[i]->Name() == device) {
      impl_->SelectPrinter(static_cast<Integer>(i));
      impl_->deviceMode = deviceMode;
      return;
    }
  }
  throw EPrinter("Printer selected is not valid: " + device);
}

void TPrinter::BeginDoc() {
  impl_->CheckPrinting(false);
  folian::platform::EnsureGuiApplication();
  impl_->aborted = false;
  impl_->outputFileName.clear();
  // Taken before job is set, because Page() answers from jobPage from then on. If StartJob raises,
  // job is still null and the printer is not printing.
  const TPageGeometry page = impl_->Page();
  impl_->job = impl_->Device().StartJob(impl_->Resolved(), impl_->title);
  impl_->jobPage = page;
  impl_->StartSheet();
}

void TPrinter::NewPage() {
  impl_->CheckPrinting(true);
  impl_->EndSheet();
  try {
    impl_->job->NewPage();
  } catch (...) {
    // A document that lost a sheet cannot go on.
    impl_->AbortJob();
    throw;
  }
  impl_->StartSheet();
}

void TPrinter::EndDoc() {
  impl_->CheckPrinting(true);
  impl_->EndSheet();
  // Moved out first, so that the printer is no longer printing even when End raises;
  // outputFileName then stays empty from BeginDoc.
  std::unique_ptr<PrintJob> job = std::move(impl_->job);
  impl_->outputFileName = job->End();
}

void TPrinter::Abort() {
  impl_->CheckPrinting(true);
  impl_->EndSheet();
  impl_->AbortJob();
}

bool TPrinter::Printing() const { return impl_->job != nullptr; }
bool TPrinter::Aborted() const { return impl_->aborted; }

TCanvas* TPrinter::Canvas() {
  if (!impl_->canvas) {
    impl_->canvas = std::make_unique<TPrinterCanvas>(*this);
    impl_->canvas->UseResolution(impl_->Page().pixelsPerInchY);
  }
  return impl_->canvas.get();
}

// The printer owns the returned context, which lasts until its sheet ends or, between documents,
// until a changed page makes a new info context.
HDC TPrinter::Handle() {
  if (impl_->job) return impl_->sheet.get();
  const TPageGeometry page = impl_->Page();
  if (!impl_->info || impl_->infoPage != page) {
    folian::platform::EnsureGuiApplication();
    impl_->DetachCanvas();
    impl_->info = std::make_unique<QtDeviceContext>(impl_->infoImage, PrinterCaps(page));
    impl_->infoPage = page;
  }
  return impl_->info.get();
}

Integer TPrinter::PageWidth() { return impl_->Page().printableWidth; }
Integer TPrinter::PageHeight() { return impl_->Page().printableHeight; }

const std::string& TPrinter::Title() const { return impl_->title; }
void TPrinter::SetTitle(const std::string& title) { impl_->title = title; }

Integer TPrinter::Copies() { return impl_->Resolved().dmCopies; }

void TPrinter::SetCopies(Integer copies) {
  impl_->CheckPrinting(false);
  TDeviceModeLock mode(impl_->DeviceMode());
  // Without the clamp, 40000 copies would wrap to -25536 in 16 bits; it becomes 32767, and -5
  // becomes 0.
  mode->dmCopies = static_cast<std::int16_t>(std::clamp(copies, 0, 32767));
  mode->dmFields |= DM_COPIES;
}

TPrinterOrientation TPrinter::Orientation() {
  return impl_->Resolved().dmOrientation == DMORIENT_LANDSCAPE ? poLandscape : poPortrait;
}

// No geometry reset is needed: a resolved mode that changes no longer equals the cached one, and
// Page() computes it again.
void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  impl_->CheckPrinting(false);
  TDeviceModeLock mode(impl_->DeviceMode());
  mode->dmOrientation = orientation == poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  mode->dmFields |= DM_ORIENTATION;
}

// Read once per printer object; fonts installed later don't join the list.
const std::vector<std::string>& TPrinter::Fonts() {
  // The printers draw with the fonts installed for the screen.
  if (!impl_->fonts) impl_->fonts = ScreenFontNames();
  return *impl_->fonts;
}

const std::string& TPrinter::OutputFileName() const { return impl_->outputFileName; }

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}
