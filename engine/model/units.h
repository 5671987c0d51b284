#pragma once
// Lengths of the report model. Every size object keeps its values in tenths
// of a millimetre (the Native unit) and converts them to and from the unit
// chosen for the report whenever a property is read or written. Three kinds
// exist: the band size, the page and the printable size.
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/classes/persistent.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/types.h"

class TQRReport;
class TReader;
class TWriter;

enum class TQRUnit : int { MM, Inches, Pixels, Characters, Native };
FOLIAN_ENUM_NAMES(TQRUnit, MM, Inches, Pixels, Characters, Native);

// New size objects start in Inches (and new pages on Letter paper with
// half-inch margins) when set, else in MM on A4 with 10 mm margins.
bool InchDefault();
void SetInchDefault(bool value);
// The report unit's start-up step: inches when the system locale measures
// in inches.
void InitReportUnits();

// Rounds halves to even into the Integer range; a value that is not a
// number gives 0, so a damaged length never faults a layout.
inline Integer RoundToInteger(Extended value) {
  if (std::isnan(value)) return 0;
  constexpr Extended lo = std::numeric_limits<Integer>::min();
  constexpr Extended hi = std::numeric_limits<Integer>::max();
  if (value < lo) return std::numeric_limits<Integer>::min();
  if (value > hi) return std::numeric_limits<Integer>::max();
  return static_cast<Integer>(Round(value));
}

// The base of the size objects.
class TQRUnitBase : public TPersistent {
  FOLIAN_CLASS(TQRUnitBase, TPersistent)

 public:
  TQRUnitBase();

  // The one stream property "Values": the stored values as a list of
  // extended values, always written, read straight into the stored values.
  void DefineProperties(TFiler& filer) override;

  // `value` in 0.1 mm converted to `unit`; `horizontal` chooses the
  // character width or height for Characters.
  virtual Extended LoadUnit(Extended value, TQRUnit unit, bool horizontal) const;
  // The inverse: `value` in `unit` converted to 0.1 mm.
  virtual Extended SaveUnit(Extended value, TQRUnit unit, bool horizontal) const;
  virtual TQRUnit GetUnits() const { return units_; }
  // Runs SetParentSizes.
  virtual void UpdateParent();
  virtual void ReadValues(TReader& reader) {}
  // Pushes the values, in screen pixels, to the control.
  virtual void SetParentSizes() {}
  virtual void SetUnits(TQRUnit value) { units_ = value; }
  virtual void WriteValues(TWriter& writer) {}

  // A plain switch to Pixels (no side effects) and back.
  void UsePixels();
  void RestoreUnits() { units_ = savedUnits_; }

  // The screen's pixels per inch when the object was made.
  Integer Resolution() const { return resolution_; }
  void SetResolution(Integer value);
  // The report whose font size the Characters unit uses.
  TQRReport* ParentReport() const { return parentReport_; }
  void SetParentReport(TQRReport* report) { parentReport_ = report; }
  // True while the object pushes its values to its control.
  bool Updating() const { return updating_; }
  // Percent.
  Integer Zoom() const { return zoom_; }
  void SetZoom(Integer value) { zoom_ = value; }

  // Sets Updating for the life of the scope (nesting keeps it set).
  class TUpdatingScope : public TFlagScope {
   public:
    explicit TUpdatingScope(TQRUnitBase& size) : TFlagScope(size.updating_) {}
  };

 protected:
  // Reads the "Values" list into `targets` (all or nothing); a list of
  // another length or a value that is not a finite number raises EReadError.
  static void ReadValueList(TReader& reader, std::initializer_list<Extended*> targets);
  static void WriteValueList(TWriter& writer, std::initializer_list<Extended> values);

  // Round(LoadUnit(value, Pixels, horizontal)): the pixel size on screen.
  Integer ToPixels(Extended value, bool horizontal) const;

 private:
  friend class TPixelsScope;
  // Millimetres per character across or per line down in the report font.
  Extended CharacterExtent(bool horizontal) const;

  Integer resolution_;
  Extended tenthMMPerPixel_;  // follows resolution_; every pixel conversion uses it
  TQRUnit units_;
  TQRUnit savedUnits_;
  TQRReport* parentReport_ = nullptr;
  bool updating_ = false;
  Integer zoom_ = 100;
};

// UsePixels for the life of the scope; then the unit of before comes back
// (kept here, so a nested switch of the same object cannot lose it).
class TPixelsScope {
 public:
  explicit TPixelsScope(TQRUnitBase& size) : size_(size), units_(size.units_) { size_.UsePixels(); }
  ~TPixelsScope() { size_.units_ = units_; }
  TPixelsScope(const TPixelsScope&) = delete;
  TPixelsScope& operator=(const TPixelsScope&) = delete;

 private:
  TQRUnitBase& size_;
  TQRUnit units_;
};
