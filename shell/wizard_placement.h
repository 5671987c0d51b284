#pragma once
// Where the report wizard puts a report's fields: in lines across the band
// (wrapping at its right edge), one per line (with or without captions
// before them), and their captions over the fields of the column header.
// Every placed control is named at once, transparent, and owned by its
// band's owner.
//
// A field's slot is its size times the width of an "X" in the field font
// for a string field, ten of them for any other; the product is taken in
// 64 bits and kept to the band's width, so a huge declared size cannot
// overflow.
#include <cstdint>
#include <string>

#include "platform/rtl/types.h"

class TDataSet;
class TFont;
class TQRCustomBand;
class TStrings;

// The wizard's measurements of the two fonts ("X" and "Qpq").
struct TWizardMeasures {
  Integer charW = 0;       // "X" in the field font
  Integer fieldLineH = 0;  // "Qpq" in the field font
  Integer capCharW = 0;    // "X" in the caption font
  Integer capLineH = 0;    // "Qpq" in the caption font
};

class TWizardPlacement {
 public:
  // `fields` in print order; `source` is the wizard's own dataset, whose
  // fields (or, not open, field definitions) give the string sizes.
  TWizardPlacement(const TWizardMeasures& measures, const TFont& fieldFont, const TFont& captionFont,
                   const TStrings& fields, TDataSet& source)
      : measures_(measures), fieldFont_(fieldFont), captionFont_(captionFont), fields_(fields), source_(source) {}

  // Database texts across the band; its height grows by a line per line.
  void AddFieldsHorizontal(TQRCustomBand& band, TDataSet* dataSet) const;
  // A database text per line, with the field name and ":" before it when
  // `withCaptions`: the band ends 4 + LineH + n (LineH + 2) high.
  void AddFieldsVertical(TQRCustomBand& band, TDataSet* dataSet, bool withCaptions) const;
  // A label with each field's name over where AddFieldsHorizontal puts the
  // field; the band's height becomes that of its lines.
  void AddColumnCaptions(TQRCustomBand& band) const;

  // The slot of a field, at most `bandWidth`.
  Integer SlotWidth(const std::string& name, Integer bandWidth) const;

 private:
  // The slots of the fields in lines; `place` gets each name and position,
  // and the band grows by `lineH` + 2 for every new line.
  template <typename Place>
  void PlaceAcross(TQRCustomBand& band, Integer lineH, const Place& place) const;

  TWizardMeasures measures_;
  const TFont& fieldFont_;
  const TFont& captionFont_;
  const TStrings& fields_;
  TDataSet& source_;
};
