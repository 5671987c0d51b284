#pragma once
// TQRCustomBand: a horizontal band of a report, the base of every band
// kind; TQRBand: the plain band with a published BandType.
//
// The band's size object holds its height and width in 0.1 mm; the
// control's pixel bounds follow it at the current zoom. A band joins a
// report only through SetParent, and the report lays its bands out.
//
// Made in two phases (Create<T>): the constructor makes the size object,
// AfterConstruction gives the control its 40-pixel height through the
// virtual SetBounds. Descendants that want another first size override
// AfterConstruction and call the inherited one first.
#include <memory>

#include "engine/model/band_size.h"
#include "engine/model/band_type.h"
#include "engine/model/base_panel.h"
#include "engine/model/report_events.h"

class TQRReport;
class TQRChildBand;
class TReader;

class TQRCustomBand : public TQRBasePanel {
  FOLIAN_CLASS(TQRCustomBand, TQRBasePanel)

 public:
  // The control height of a new band, in pixels.
  static constexpr Integer kNewBandHeight = 40;

  explicit TQRCustomBand(TComponent* owner);
  ~TQRCustomBand() override;
  // The design view: outline, ruler and the band type's caption.
  void Paint() override;
  // AfterPrint, AlignToBottom, BeforePrint, Enabled (the band's own print
  // switch), ForceNewColumn, ForceNewPage, HasChild (never written), Size;
  // the legacy "Align" is read and dropped.
  static void DefineClass(TPropertyBuilder<TQRCustomBand>& p);
  // The legacy "Ruler" and "LinkBand": read and dropped, never written.
  void DefineProperties(TFiler& filer) override;
  void AfterConstruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  // A band put on a band lands on that band's parent.
  void SetParent(TWinControl* parent) override;
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
  // The children take the zoom, then the size object pushes the zoomed size.
  void SetZoom(Integer value) override;

  // The report the band is on; kept when the band moves to anything but a
  // report, cleared when the report goes.
  TQRReport* ParentReport() const { return parentReport_; }
  void SetParentReport(TQRReport* report);
  TQRBandType BandType() const { return bandType_; }
  // Re-sorts and re-lays out the report's bands.
  void SetBandType(TQRBandType value);
  TQRBandSize* Size() const { return size_.get(); }

  bool AlignToBottom() const { return alignToBottom_; }
  void SetAlignToBottom(bool value) { alignToBottom_ = value; }
  // The band's own print switch ("Enabled" in streams), apart from the
  // control's enabled state.
  bool BandEnabled() const { return bandEnabled_; }
  void SetBandEnabled(bool value) { bandEnabled_ = value; }
  bool ForceNewColumn() const { return forceNewColumn_; }
  void SetForceNewColumn(bool value) { forceNewColumn_ = value; }
  bool ForceNewPage() const { return forceNewPage_; }
  void SetForceNewPage(bool value) { forceNewPage_ = value; }

  // The first child band of the report's band list that names this band
  // as its ParentBand; null on no report.
  TQRChildBand* ChildBand() const;
  bool HasChild() const { return ChildBand() != nullptr; }
  // True makes a child band named ChildBand<n> right after this band;
  // False frees it (its own child band moves up to this band).
  void SetHasChild(bool value);

  // The size object's unit; the printables on the band follow it.
  TQRUnit GetUnits() const { return size_->GetUnits(); }
  void SetUnits(TQRUnit value);

  // The control height a stream gave while loading (40 when none).
  Integer LoadedHeight() const { return loadedHeight_; }
  // True while the report's layout positions the band.
  bool InLayout() const { return inLayout_; }
  void SetInLayout(bool value) { inLayout_ = value; }
  // Device rectangle of the band part being printed.
  const TRect& PrintedRect() const { return printedRect_; }
  void SetPrintedRect(const TRect& value) { printedRect_ = value; }

  // During a run (band_print.cpp): prints the band at the report's cursor
  // (background, printables, frame, events, then its child band).
  void Print();
  // Breaks to a new column or page when the band does not fit.
  void MakeSpace();
  // Leaves the band's place at the cursor empty: the room it takes, with
  // nothing drawn and no events.
  void PrintBlank();
  // The band, grown by `extra` (0.1 mm), still fits above the page footers.
  bool CanExpand(Extended extra) const;
  // Grows the band by `value` while it prints, breaking to a new column or
  // page when it no longer fits; True when it broke, with `newTop` the new
  // top and `xShift` how far the column moved (0 without a break).
  bool ExpandBand(Extended value, Extended& newTop, Extended& xShift);

  TQRBandAfterPrintEvent AfterPrint;
  TQRBandBeforePrintEvent BeforePrint;

 protected:
  virtual void ReadRuler(TReader& reader);
  virtual void ReadLinkBand(TReader& reader);
  // Tells of a refused link: "Circular linking not allowed" in the
  // designing state, nothing otherwise.
  void RefuseLink() const;
  // The report the band sits on, or null.
  TQRReport* ReportParent() const;
  // Re-sorts and re-lays out the bands of ParentReport, when there is one.
  void ReportChanged() const;

 private:
  std::unique_ptr<TQRBandSize> size_;
  TQRReport* parentReport_ = nullptr;
  TQRBandType bandType_ = rbTitle;
  Integer loadedHeight_ = kNewBandHeight;
  bool inLayout_ = false;
  TRect printedRect_;
  bool alignToBottom_ = false;
  bool bandEnabled_ = true;
  bool forceNewColumn_ = false;
  bool forceNewPage_ = false;
};

class TQRBand : public TQRCustomBand {
  FOLIAN_CLASS(TQRBand, TQRCustomBand)

 public:
  explicit TQRBand(TComponent* owner) : TQRCustomBand(owner) {}
  // BandType, always written.
  static void DefineClass(TPropertyBuilder<TQRBand>& p);
};
