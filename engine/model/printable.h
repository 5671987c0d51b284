#pragma once
// TQRPrintable: the base of every control that prints on a report. Its
// size object holds its place and size in 0.1 mm; the pixel bounds on the
// design surface follow it at the current zoom. The band engine drives it:
// Prepare before a run, Print at each printing of its band (the band's
// origin in 0.1 mm), ReportNotification for record and size events, and
// Unprepare after the run.
//
// Made in two phases (Create<T>): the constructor makes the size object and
// the frame, AfterConstruction gives the control its 10 x 10 pixels through
// the virtual SetBounds. Descendants set their own first size in their
// AfterConstruction after calling the inherited one.
#include <memory>

#include "engine/model/frame.h"
#include "engine/model/printable_size.h"
#include "platform/controls/custom_control.h"

class TQRPrinter;
class TQRReport;

// The bounds a stream gave a printable while it loaded (0 where none).
struct TQRLoadedBounds {
  Integer Left = 0;
  Integer Top = 0;
  Integer Width = 0;
  Integer Height = 0;
};

// What ReportNotification tells a printable.
enum class TQRNotifyOperation {
  RecordChanged = 0,    // Sender: the level, at a new record
  BandSizeChanged = 2,  // Sender: the band, after a resize
};

class TQRPrintable : public TCustomControl {
  FOLIAN_CLASS(TQRPrintable, TCustomControl)

 public:
  explicit TQRPrintable(TComponent* owner);
  ~TQRPrintable() override;
  // The design view's base look; each printable kind draws its content too.
  void Paint() override;
  // Frame and Size (Enabled is the control's own).
  static void DefineClass(TPropertyBuilder<TQRPrintable>& p);
  void AfterConstruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  // Takes the unit, report and zoom of the band or report it is put on.
  void SetParent(TWinControl* parent) override;
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;

  // The band engine's contract.
  virtual void Prepare();
  // Draws the frame around the printable on the run's printer canvas.
  virtual void Print(Integer ofsX, Integer ofsY);
  // Realigns on BandSizeChanged; ignores the rest.
  virtual void ReportNotification(TObject* sender, TQRNotifyOperation operation);
  virtual void Unprepare();

  // Left, right or centre of the parent band when AlignToBand.
  virtual void AlignToBandNow();
  TAlignment Alignment() const { return alignment_; }
  virtual void SetAlignment(TAlignment value);
  bool AlignToBand() const { return alignToBand_; }
  void SetAlignToBand(bool value);
  // True when the control is not opaque.
  bool Transparent() const { return TransparentStyle(); }
  void SetTransparent(bool value) { SetTransparentStyle(value); }

  Integer Zoom() const { return size_->Zoom(); }
  // The size object takes the zoom and pushes the zoomed pixel bounds.
  void SetZoom(Integer value);

  TQRFrame* Frame() const { return frame_.get(); }
  TQRPrintableSize* Size() const { return size_.get(); }
  // Cleared when the report goes.
  TQRReport* ParentReport() const { return parentReport_; }
  void SetParentReport(TQRReport* report);
  // The printer of the run, between Prepare and Unprepare.
  TQRPrinter* QRPrinter() const { return qrPrinter_; }
  bool IsPrinting() const { return isPrinting_; }
  const TQRLoadedBounds& LoadedBounds() const { return loadedBounds_; }

 private:
  std::unique_ptr<TQRFrame> frame_;
  std::unique_ptr<TQRPrintableSize> size_;
  TQRReport* parentReport_ = nullptr;
  TQRPrinter* qrPrinter_ = nullptr;
  bool isPrinting_ = false;
  bool aligning_ = false;
  // Whether the size values set the control's bounds last; a new control's
  // bounds come before its size values.
  bool boundsFromSize_ = false;
  TQRLoadedBounds loadedBounds_;
  TAlignment alignment_ = taLeftJustify;
  bool alignToBand_ = false;
};

// Calls `action` for each child control of `parent` that is a printable,
// walking by index so that a change of the children cannot break the walk.
template <typename Action>
void ForEachChildPrintable(TWinControl* parent, Action action) {
  for (Integer i = 0; i < parent->ControlCount(); ++i)
    if (auto* printable = ObjectAs<TQRPrintable>(parent->Controls(i))) action(printable);
}
