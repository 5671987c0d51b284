#pragma once
// TQRDBImage: prints the picture held in a blob field of the current record,
// stretched, centred or at its natural size. A picture that cannot be read
// raises the data layer's error to the run.
#include <string>

#include "engine/model/printable.h"

class TDataSet;
class TField;
class TPicture;

class TQRDBImage : public TQRPrintable {
  FOLIAN_CLASS(TQRDBImage, TQRPrintable)

 public:
  explicit TQRDBImage(TComponent* owner);
  // Center (default True), DataField, DataSet, Stretch.
  static void DefineClass(TPropertyBuilder<TQRDBImage>& p);
  // 105 x 105 pixels, framed and opaque.
  void AfterConstruction() override;
  void Notification(TComponent* component, TOperation operation) override;

  void Prepare() override;
  void Print(Integer ofsX, Integer ofsY) override;
  void Unprepare() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* value);
  const std::string& DataField() const { return dataField_; }
  void SetDataField(const std::string& value) { dataField_ = value; }
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  TField* Field() const { return field_; }

 protected:
  void Paint() override;

 private:
  TField* field_ = nullptr;
  TDataSet* dataSet_ = nullptr;
  std::string dataField_;
  bool stretch_ = false;
  bool center_ = true;
};

// The picture of the field's current value: a graphic field's own form, or
// any picture file held in a blob; an empty value empties the picture.
// Raises the graphics layer's error for bytes that are no picture.
void LoadPictureFromField(TPicture& picture, TField& field);
