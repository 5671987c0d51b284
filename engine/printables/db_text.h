#pragma once
// TQRDBText: a text printable that prints the value of one field of a data
// set, formatted by Mask for numeric and date-time fields; memo and blob
// fields print their text as several lines. In the design view it shows the
// field's name.
#include <string>

#include "engine/printables/label.h"

class TDataSet;
class TField;

class TQRDBText : public TQRCustomLabel {
  FOLIAN_CLASS(TQRDBText, TQRCustomLabel)

 public:
  explicit TQRDBText(TComponent* owner) : TQRCustomLabel(owner) {}
  // AutoStretch, DataField, DataSet, Mask, OnPrint, WordWrap.
  static void DefineClass(TPropertyBuilder<TQRDBText>& p);
  // The old "DataSource" (a data source's name): read, never written.
  void DefineProperties(TFiler& filer) override;
  // An old data source of the owner gives its data set.
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

  // Finds the field of the run.
  void Prepare() override;
  // Puts the current value into the caption (or Lines) and prints it.
  void Print(Integer ofsX, Integer ofsY) override;
  // The design caption comes back.
  void Unprepare() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* value);
  const std::string& DataField() const { return dataField_; }
  // The design view shows the field's name.
  void SetDataField(const std::string& value);
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& value) { mask_ = value; }
  // The field found at Prepare; null outside a run.
  TField* Field() const { return field_; }
  const std::string& DataSourceName() const { return dataSourceName_; }

 protected:
  virtual void ReadDataSource(TReader& reader);

 private:
  // The text of the current value by the field's class and the mask.
  std::string ValueText(TField& field) const;
  // An empty caption and no lines.
  void PrintNothing();

  TField* field_ = nullptr;
  int fieldIndex_ = 0;
  bool fieldOK_ = false;
  std::string dataSourceName_;
  TDataSet* dataSet_ = nullptr;
  std::string dataField_;
  std::string mask_;
};

// Memo and blob fields print as lines.
bool IsMemoOrBlobField(const TField* field);
