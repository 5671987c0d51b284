#pragma once
// The element of a dataset field, and the lookup that finds the field an
// expression names.
#include <memory>
#include <string>
#include <vector>

#include "engine/expressions/ev_elements.h"

class TDataSet;
class TField;

class TQREvElementDataField : public TQREvElement {
 public:
  TQREvElementDataField(TDataSet* dataSet, int fieldIndex, TField* field);
  // Reads the field of the current record: string fields as rkString (cut
  // to 255), integer fields rkInteger, float, currency and BCD fields
  // rkDouble, Boolean fields rkBoolean, date and time fields their display
  // text; any other field class rkError. A default field whose index is
  // beyond the dataset's fields (it reopened with fewer, or is closed) gives
  // rkError. Raises what the database layer raises for a read it refuses.
  void Value(TQRFiFo& fifo, TQREvResult& result) override;

 private:
  TDataSet* dataSet_;
  int fieldIndex_;
  TField* field_;
  // Default fields are made anew whenever the dataset opens, so such a
  // field is taken again by its index on every read.
  bool byIndex_;
};

// The element for the field `name`: "dataset.field" searches only the first
// listed dataset of that name (without regard to case), "field" the datasets
// in order. A TQREvElementError when there is no such field.
std::unique_ptr<TQREvElement> NewDataFieldElement(const std::vector<TDataSet*>& dataSets, const std::string& name);
