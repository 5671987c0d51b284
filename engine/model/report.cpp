/*
 * Ties the page, the bands, the printables and the report's own data level into one design panel.
 * A new zoom, or a resize under Custom paper, goes to the page first, and then the bands are laid
 * out again. The data set and the empty-report setting are kept by the controller and passed
 * through. Bands are listed but not owned, so Notification drops those that go, and the destructor
 * clears the references that bands and printables hold to the report.
 */
#include "engine/model/report.h"

#include <algorithm>
#include <functional>

#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/component_names.h"
#include "engine/model/controller.h"
#include "engine/model/design_painting.h"
#include "engine/model/display_names.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/output/report_printer_settings.h"
#include "platform/controls/form.h"
#include "platform/db/dataset.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/string_list.h"

namespace {

constexpr Integer kMinZoom = 1;
constexpr Integer kMaxZoom = 300;

}  // namespace

TQRReport::TQRReport(TComponent* owner)
    : TQRBasePanel(owner),
      description_(std::make_unique<TStringList>()),
      bands_(std::make_unique<TQRReportBands>(this)),
      page_(std::make_unique<TQRPage>()),
      printerSettings_(std::make_unique<TQRReportPrinterSettings>()) {
  SetColor(clWhite);
  // The page was built without a report, so its sizes reached no control; it needs this link
  // before SetParentSizes can act.
  page_->SetParentReport(this);
  page_->SetParentSizes();
  if (LocalePrimaryLanguage() != LANG_JAPANESE) {
    Font()->SetName("Arial");
    Font()->SetSize(10);
  }
  controller_.reset(Create<TQRController>(nullptr));
  controller_->SetParentReport(this);
  controller_->SetLevelOwner(this);
  try {
    measureDC_ = CreateScreenCompatibleDC();
  } catch (const Exception&) {
    // Without a measuring context TextWidth and TextHeight give 0.
  }
  TakePrinterPaper();
  if (auto* form = dynamic_cast<TForm*>(owner)) form->SetScaled(false);
}

TQRReport::~TQRReport() {
  // Marks the report as going before anything else, which makes Notification return before it
  // touches the data set.
  Destroying();
  ReleaseReportReferences();
}

void TQRReport::DefineClass(TPropertyBuilder<TQRReport>& p) {
  p.Property("AfterPrint", &TQRReport::AfterPrint);
  p.Property("AfterPreview", &TQRReport::AfterPreview);
  p.Property("Bands", &TQRReport::Bands);
  p.Property("BeforePrint", &TQRReport::BeforePrint);
  p.Property("DataSet", &TQRReport::DataSet, &TQRReport::SetDataSet);
  p.Property("Description", &TQRReport::Description, &TQRReport::SetDescription);
  p.Property("OnEndPage", &TQRReport::OnEndPage);
  p.Property("OnNeedData", &TQRReport::OnNeedData);
  p.Property("OnPreview", &TQRReport::OnPreview);
  p.Property("OnStartPage", &TQRReport::OnStartPage);
  p.Property("Options", &TQRReport::Options, &TQRReport::SetOptions);
  p.Property("Page", &TQRReport::Page);
  p.Property("PrintIfEmpty", &TQRReport::PrintIfEmpty, &TQRReport::SetPrintIfEmpty);
  p.Property("PrinterSettings", &TQRReport::PrinterSettings);
  p.Property("ReportTitle", &TQRReport::ReportTitle, &TQRReport::SetReportTitle);
  p.Property("ShowProgress", &TQRReport::ShowProgress, &TQRReport::SetShowProgress).Default(true);
  p.Property("SnapToGrid", &TQRReport::SnapToGrid, &TQRReport::SetSnapToGrid);
  p.Property("Units", &TQRReport::Units, &TQRReport::SetUnits);
  p.Property("Zoom", &TQRReport::Zoom, &TQRReport::SetZoom);
}

// The printer object lives only for this call. A paper size outside the named ones is just
// recorded, and the page keeps the lengths it had.
void TQRReport::TakePrinterPaper() {
  TObjectPtr<TQRPrinter> printer = CreateUnique<TQRPrinter>();
  page_->SetPaperSize(printer->GetPaperSize());
}

void TQRReport::ReleaseReportReferences() {
  // Goes down through nested windowed controls, because printables sit on bands as well as on the
  // report itself.
  std::function<void(TWinControl*)> release = [&](TWinControl* parent) {
    for (Integer i = 0; i < parent->ControlCount(); ++i) {
      TControl* control = parent->Controls(i);
      if (auto* band = dynamic_cast<TQRCustomBand*>(control); band && band->ParentReport() == this)
        band->SetParentReport(nullptr);
      if (auto* printable = dynamic_cast<TQRPrintable*>(control); printable && printable->ParentReport() == this)
        printable->SetParentReport(nullptr);
      if (auto* windowed = dynamic_cast<TWinControl*>(control)) release(windowed);
    }
  };
  release(this);
  // Catches listed bands that the walk did not meet under the report.
  for (TQRCustomBand* band : bandList_)
    if (band->ParentReport() == this) band->SetParentReport(nullptr);
}

void TQRReport::Loaded() {
  TQRBasePanel::Loaded();
  // Sorting does nothing while loading, so it waits for the inherited call. The layout follows the
  // sorted order and comes second.
  SortBands();
  SetBandValues();
}

void TQRReport::Notification(TComponent* component, TOperation operation) {
  TQRBasePanel::Notification(component, operation);
  if (operation != opRemove) return;
  // Found by address: a band deleted without Free is no longer a band here.
  const auto listed = std::find_if(bandList_.begin(), bandList_.end(),
                                   [component](const TQRCustomBand* band) { return band == component; });
  if (listed != bandList_.end()) RemoveBand(*listed);
  if (IsDestroying()) return;
  if (component != nullptr && component == DataSet()) SetDataSet(nullptr);
}

void TQRReport::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  const bool resized = width != Width() || height != Height();
  TQRBasePanel::SetBounds(left, top, width, height);
  // A plain move, a named paper size or a resize that the page itself started ends here.
  if (!resized || page_ == nullptr || page_->PaperSize() != TQRPaperSize::Custom || page_->Updating()) return;
  {
    // Width and Height are pixels: with the page in MM, 800 would be taken as 800 mm. The updating
    // scope stops the page from setting this control's bounds again at each write.
    TPixelsScope pixels(*page_);
    TQRUnitBase::TUpdatingScope updating(*page_);
    page_->SetWidth(Width());
    page_->SetLength(Height());
  }
  SetBandValues();
}

void TQRReport::SetZoom(Integer value) {
  if (value < kMinZoom || value > kMaxZoom) return;
  TQRBasePanel::SetZoom(value);
  // The page needs the new zoom before it works out the pixel size. Its stored lengths do not
  // change, as SetParentSizes holds the page Updating during the resize.
  page_->SetZoom(value);
  page_->SetParentSizes();
  SetBandValues();
}

void TQRReport::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TQRBasePanel::GetChildren(proc, root);
  if (root != this) return;
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

TStrings* TQRReport::Description() const { return description_.get(); }

void TQRReport::SetDescription(TStrings* value) {
  if (value != nullptr) description_->Assign(*value);
}

TDataSet* TQRReport::DataSet() const { return controller_ ? controller_->DataSet() : nullptr; }

void TQRReport::SetDataSet(TDataSet* value) {
  if (controller_) controller_->SetDataSet(value);
}

bool TQRReport::PrintIfEmpty() const { return controller_ && controller_->PrintIfEmpty(); }

void TQRReport::SetPrintIfEmpty(bool value) {
  if (controller_) controller_->SetPrintIfEmpty(value);
}

TQRUnit TQRReport::Units() const { return page_->GetUnits(); }

void TQRReport::SetUnits(TQRUnit value) {
  // The page goes first because each band is given Units(), which reads the page.
  page_->SetUnits(value);
  for (Integer i = 0; i < BandCount(); ++i)
    if (TQRCustomBand* band = BandListItem(i)) band->SetUnits(Units());
  // Reaches only printables placed directly on the report; those on a band are not its child
  // controls.
  ForEachChildPrintable(this, [value](TQRPrintable* printable) { printable->Size()->SetUnits(value); });
}

void TQRReport::SelectMeasuredFont(const TFont& font) {
  // Equal fonts share an identity: the texts of a band mostly measure in one.
  if (font.Identity() == measuredFont_) return;
  measureDC_->SelectFont(font.Handle());
  // Noted only after SelectFont returns, so a font whose selection threw is tried again next time.
  measuredFont_ = font.Identity();
}

Integer TQRReport::TextWidth(TFont* font, std::string_view text) {
  if (measureDC_ == nullptr || font == nullptr) return 0;
  try {
    SelectMeasuredFont(*font);
    return measureDC_->GetTextWidth(text) + 1;
  } catch (const Exception&) {
    return 0;
  }
}

// The text plays no part: the height comes from the selected font alone.
Integer TQRReport::TextHeight(TFont* font, std::string_view) {
  if (measureDC_ == nullptr || font == nullptr) return 0;
  try {
    SelectMeasuredFont(*font);
    return measureDC_->TextHeight();
  } catch (const Exception&) {
    return 0;
  }
}

TQRBand* TQRReport::CreateBand(TQRBandType type) {
  TComponent* owner = Owner() != nullptr ? Owner() : this;
  auto* band = Create<TQRBand>(owner);
  // Set before the parent and type, so that those calls already find the band in design state.
  if (ComponentState().Contains(csDesigning)) band->SetDesigning(true);
  band->SetParent(this);
  band->SetBandType(type);
  // The name is made unique within the same component that owns the band.
  band->SetName(UniqueComponentName(owner, GetBandTypeComponentName(type)));
  return band;
}

void TQRReport::Paint() { PaintReportDesign(*this, *Canvas()); }
