/*
 * Implements the horizontal strip of a report that holds printable items. A band reports changes
 * of type, place and size to its report, which sorts the bands and lays them out again; the report
 * in turn drives the band's bounds and zoom. Height is kept in the Size object, so SetBounds and
 * Size call on each other and rely on flags to tell a user's change from a layout's. While a band
 * is being loaded its bounds are only noted, and Loaded applies them.
 */
#include "engine/model/band.h"

#include "engine/model/child_band.h"
#include "engine/model/component_names.h"
#include "engine/model/design_painting.h"
#include "engine/model/display_names.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "platform/classes/reader.h"
#include "platform/controls/application.h"
#include "platform/rtl/string_table.h"

namespace {

constexpr int kCircularLinkText = 36264;

}  // namespace

TQRCustomBand::TQRCustomBand(TComponent* owner) : TQRBasePanel(owner), size_(std::make_unique<TQRBandSize>(this)) {
  // The name is not the caption: a band has none.
  TControlStyle style = ControlStyle();
  style.Exclude(csSetCaption);
  SetControlStyle(style);
  SetAlign(alNone);
  SetCaption("");
  SetColor(clWhite);
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
}

TQRCustomBand::~TQRCustomBand() {
  // Deleted without Free: the band still has to leave its report's list,
  // and must not be sorted back into it.
  Destroying();
  if (parentReport_ != nullptr) parentReport_->RemoveBand(this);
}

void TQRCustomBand::DefineClass(TPropertyBuilder<TQRCustomBand>& p) {
  p.Property("AfterPrint", &TQRCustomBand::AfterPrint);
  // The empty setter lets Align be assigned or read from a stream without any effect.
  p.Property("Align", &TControl::Align, [](TQRCustomBand&, TAlign) {}).NotStored();
  p.Property("AlignToBottom", &TQRCustomBand::AlignToBottom, &TQRCustomBand::SetAlignToBottom).Default(false);
  p.Property("BeforePrint", &TQRCustomBand::BeforePrint);
  p.Property("Enabled", &TQRCustomBand::BandEnabled, &TQRCustomBand::SetBandEnabled).Default(true);
  p.Property("ForceNewColumn", &TQRCustomBand::ForceNewColumn, &TQRCustomBand::SetForceNewColumn).Default(false);
  p.Property("ForceNewPage", &TQRCustomBand::ForceNewPage, &TQRCustomBand::SetForceNewPage).Default(false);
  p.Property("HasChild", &TQRCustomBand::HasChild, &TQRCustomBand::SetHasChild).NotStored();
  p.Property("Size", &TQRCustomBand::Size);
}

void TQRCustomBand::DefineProperties(TFiler& filer) {
  TQRBasePanel::DefineProperties(filer);
  filer.DefineProperty(
      "Ruler", [this](TReader& reader) { ReadRuler(reader); }, nullptr, false);
  filer.DefineProperty(
      "LinkBand", [this](TReader& reader) { ReadLinkBand(reader); }, nullptr, false);
}

// The value is read and dropped. It still has to be consumed, or the reader would not stand at the
// next property.
void TQRCustomBand::ReadRuler(TReader& reader) { reader.ReadIdent(); }
void TQRCustomBand::ReadLinkBand(TReader& reader) { reader.ReadIdent(); }

void TQRCustomBand::AfterConstruction() {
  TQRBasePanel::AfterConstruction();
  SetBounds(Left(), Top(), Width(), kNewBandHeight);
}

void TQRCustomBand::Loaded() {
  TQRBasePanel::Loaded();
  size_->SetParentSizes();
  // SetBounds only recorded the height during loading. It is applied here, after the inherited
  // Loaded has ended the loading state, and only if the band still has the new-band height, so a
  // height already set by Size wins.
  if (loadedHeight_ != kNewBandHeight && Height() == kNewBandHeight) SetHeight(loadedHeight_);
}

void TQRCustomBand::Notification(TComponent* component, TOperation operation) {
  TQRBasePanel::Notification(component, operation);
  // Clears the pointer when the report goes away first; otherwise the destructor would call
  // RemoveBand on a deleted report. SetParentReport asks for this notice through FreeNotification.
  if (operation == opRemove && component == parentReport_) SetParentReport(nullptr);
}

void TQRCustomBand::SetParentReport(TQRReport* report) {
  parentReport_ = report;
  size_->SetParentReport(report);
  if (report != nullptr) report->FreeNotification(this);
}

TQRReport* TQRCustomBand::ReportParent() const { return dynamic_cast<TQRReport*>(Parent()); }

void TQRCustomBand::ReportChanged() const {
  if (parentReport_ == nullptr) return;
  parentReport_->SortBands();
  parentReport_->SetBandValues();
}

void TQRCustomBand::SetParent(TWinControl* parent) {
  TWinControl* target = parent;
  // A band placed on another band becomes its sibling, so bands do not nest.
  if (auto* band = dynamic_cast<TQRCustomBand*>(parent)) target = band->Parent();
  if (target == Parent()) return;
  // Must precede the inherited SetParent, since ReportParent reads the current parent and would
  // then find the new one.
  if (TQRReport* oldReport = ReportParent()) oldReport->RemoveBand(this);
  TQRBasePanel::SetParent(target);
  if (auto* report = dynamic_cast<TQRReport*>(target)) {
    SetParentReport(report);
    report->AddBand(this);
    SetZoom(report->Zoom());
  }
}

void TQRCustomBand::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  if (ComponentState().Contains(csLoading)) {
    if (height != kNewBandHeight) loadedHeight_ = height;
    return;
  }
  if (parentReport_ == nullptr) TQRBasePanel::SetBounds(left, top, width, height);
  // Size is passing its own values down, so they are taken as they are; sending them back through
  // SetHeight would go round in a circle. The inLayout_ test likewise keeps a running layout from
  // starting another.
  if (size_->Updating()) {
    TQRBasePanel::SetBounds(left, top, width, height);
    if (!inLayout_ && parentReport_ != nullptr) parentReport_->SetBandValues();
    ForEachChildPrintable(this, [this](TQRPrintable* printable) {
      if (printable->AlignToBand()) printable->ReportNotification(this, TQRNotifyOperation::BandSizeChanged);
    });
    return;
  }
  // The layout owns the width; the height and the place are the user's.
  TPixelsScope pixels(*size_);
  // Size keeps a fractional height, so it is rounded before comparing: 40.4 counts as unchanged
  // for a request of 40 and is not overwritten.
  if (height != RoundToInteger(size_->Height())) size_->SetHeight(height);
  if (left != Left() || top != Top()) {
    // The width asked for is ignored; the current one is passed on.
    TQRBasePanel::SetBounds(left, top, Width(), Height());
    if (!inLayout_ && parentReport_ != nullptr) parentReport_->SetBandValues();
  }
}

void TQRCustomBand::SetZoom(Integer value) {
  if (value <= 0) return;
  TQRBasePanel::SetZoom(value);
  size_->SetZoom(value);
  // Follows the new zoom, so that the sizes are worked out with it.
  size_->SetParentSizes();
}

void TQRCustomBand::SetBandType(TQRBandType value) {
  bandType_ = value;
  ReportChanged();
}

void TQRCustomBand::SetUnits(TQRUnit value) {
  size_->SetUnits(value);
  Invalidate();
  ForEachChildPrintable(this, [value](TQRPrintable* printable) { printable->Size()->SetUnits(value); });
}

TQRChildBand* TQRCustomBand::ChildBand() const {
  if (parentReport_ == nullptr || !parentReport_->HasChildBands()) return nullptr;
  for (Integer i = 0; i < parentReport_->BandCount(); ++i) {
    auto* child = ObjectAs<TQRChildBand>(parentReport_->BandListItem(i));
    if (child != nullptr && child->ParentBand() == this) return child;
  }
  return nullptr;
}

void TQRCustomBand::SetHasChild(bool value) {
  TQRChildBand* child = ChildBand();
  if (value == (child != nullptr)) return;
  if (!value) {
    // Relinks the next band in the chain before the middle one is freed: with A, B and C linked in
    // turn, clearing HasChild on A removes B and leaves C as the child of A.
    if (TQRChildBand* grandChild = child->ChildBand()) grandChild->SetParentBand(this);
    child->Free();
    return;
  }
  // Named, so that a saved report keeps the link to its child band.
  TComponent* owner = Owner() != nullptr ? Owner() : this;
  // The holder frees the new band if naming or inserting it raises; it lets go only once the owner
  // has taken the band.
  TObjectPtr<TQRChildBand> made(Create<TQRChildBand>(nullptr));
  made->SetName(UniqueComponentName(owner, GetBandTypeComponentName(rbChild)));
  owner->InsertComponent(made.get());
  TQRChildBand* newChild = made.release();
  if (ComponentState().Contains(csDesigning)) newChild->SetDesigning(true);
  // Joins the report before it is linked, because ChildBand finds children only through the
  // report's band list.
  newChild->SetParent(Parent());
  newChild->SetParentBand(this);
}

void TQRCustomBand::RefuseLink() const {
  // Shows the circular-link message only while designing; at run time nothing is displayed.
  if (ComponentState().Contains(csDesigning) && Application != nullptr)
    Application->MessageBox(LoadStr(kCircularLinkText));
}

void TQRBand::DefineClass(TPropertyBuilder<TQRBand>& p) {
  p.Property("BandType", &TQRCustomBand::BandType, &TQRCustomBand::SetBandType);
}

void TQRCustomBand::Paint() { PaintBandDesign(*this, *Canvas()); }
