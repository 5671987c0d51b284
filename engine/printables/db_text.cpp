/*
 * Turns the current value of a data set field into the text that the inherited label code prints.
 * Prepare finds the field by name and remembers its index, Print refreshes the text for each
 * record, and Unprepare restores the design caption. Single values go to the caption, memo and
 * blob text to Lines.
 */
#include "engine/printables/db_text.h"

#include "platform/classes/reader.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/fields_datetime.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

constexpr std::size_t kDataSourceNameLength = 30;

}  // namespace

bool IsMemoOrBlobField(const TField* field) { return field != nullptr && field->IsBlob(); }

void TQRDBText::DefineClass(TPropertyBuilder<TQRDBText>& p) {
  PublishTextFlow(p);
  p.Property("DataSet", &TQRDBText::DataSet, &TQRDBText::SetDataSet);
  p.Property("DataField", &TQRDBText::DataField, &TQRDBText::SetDataField);
  p.Property("Mask", &TQRDBText::Mask, &TQRDBText::SetMask);
  PublishOnPrint(p);
}

void TQRDBText::DefineProperties(TFiler& filer) {
  // There is no write callback, so the property is accepted from a stream but not saved again.
  filer.DefineProperty("DataSource", [this](TReader& reader) { ReadDataSource(reader); }, nullptr, false);
  TQRCustomLabel::DefineProperties(filer);
}

void TQRDBText::ReadDataSource(TReader& reader) {
  // Names are cut to their first 30 characters.
  dataSourceName_ = reader.ReadIdent().substr(0, kDataSourceNameLength);
}

void TQRDBText::Loaded() {
  TQRCustomLabel::Loaded();
  // The name is resolved only after loading, since the data source may come later in the stream
  // than this component. A source that is found replaces the data set, even one that was streamed.
  if (dataSourceName_.empty() || Owner() == nullptr) return;
  if (auto* source = dynamic_cast<TDataSource*>(Owner()->FindComponent(dataSourceName_)))
    SetDataSet(source->DataSet());
}

void TQRDBText::Notification(TComponent* component, TOperation operation) {
  TQRCustomLabel::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == dataSet_) dataSet_ = nullptr;
  if (field_ != nullptr && component == field_) field_ = nullptr;
}

void TQRDBText::SetDataSet(TDataSet* value) {
  dataSet_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TQRDBText::SetDataField(const std::string& value) {
  dataField_ = value;
  SetCaption(value);
}

void TQRDBText::Prepare() {
  TQRCustomLabel::Prepare();
  field_ = dataSet_ != nullptr ? dataSet_->FindField(dataField_) : nullptr;
  fieldOK_ = field_ != nullptr;
  if (!fieldOK_) return;
  field_->FreeNotification(this);
  // Print uses the index to find the field again when the data set recreates its fields.
  fieldIndex_ = field_->Index();
  if (IsMemoOrBlobField(field_)) SetCaption("");
}

std::string TQRDBText::ValueText(TField& field) const {
  // String fields ignore the mask, and so does any class not tested below.
  if (mask_.empty() || dynamic_cast<TStringField*>(&field) != nullptr) return field.DisplayText();
  if (dynamic_cast<TIntegerField*>(&field) != nullptr)
    return FormatFloat(mask_, static_cast<Extended>(field.AsInteger()));
  // A mask of "0.00" turns 12.5 into "12.50".
  if (dynamic_cast<TFloatField*>(&field) != nullptr || dynamic_cast<TBCDField*>(&field) != nullptr)
    return FormatFloat(mask_, field.AsFloat());
  if (dynamic_cast<TDateTimeField*>(&field) != nullptr) return FormatDateTime(mask_, field.AsDateTime());
  return field.DisplayText();
}

void TQRDBText::PrintNothing() {
  // Lines may still hold the text of an earlier memo value.
  Lines()->Clear();
  SetCaption("");
}

void TQRDBText::Print(Integer ofsX, Integer ofsY) {
  if (!Enabled()) return;
  if (!fieldOK_ || dataSet_ == nullptr) {
    field_ = nullptr;
  } else if (dataSet_->DefaultFields()) {
    // Fields the data set made itself are made again at every open.
    field_ = fieldIndex_ < dataSet_->FieldCount() ? dataSet_->Fields()[fieldIndex_] : nullptr;
  }
  if (field_ == nullptr) {
    PrintNothing();
  } else {
    try {
      if (IsMemoOrBlobField(field_))
        Lines()->SetText(field_->AsString());
      else
        SetCaption(ValueText(*field_));
    } catch (const Exception&) {
      PrintNothing();
    }
  }
  // The text has just changed, so line breaks worked out for the previous record must not be kept.
  SetLinesFormatted(false);
  TQRCustomLabel::Print(ofsX, ofsY);
}

void TQRDBText::Unprepare() {
  field_ = nullptr;
  TQRCustomLabel::Unprepare();
  // This follows the inherited step and replaces the last record's text.
  SetCaption(dataField_.empty() ? Name() : dataField_);
}
