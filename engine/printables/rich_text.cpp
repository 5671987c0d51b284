/*
 * Holds formatted text in an inner rich edit and decides which text a run prints. The base class
 * keeps the editor's bounds and alignment in step with the control; one subclass can print another
 * editor of the form instead, the other loads a blob field into the inner editor just before each
 * print. Pointers to outside components are cleared in Notification, so they must be registered
 * with FreeNotification when they are set.
 */
#include "engine/printables/rich_text.h"

#include "engine/model/design_painting.h"
#include "engine/printables/db_text.h"
#include "engine/printables/rich_text_source_lines.h"
#include "platform/db/dataset.h"
#include "platform/db/fields_blob.h"
#include "platform/rtl/stream.h"

namespace {

constexpr Integer kNewRichTextSize = 100;

}  // namespace

// ---------------------------------------------------------------------------
// TQRCustomRichText

TQRCustomRichText::TQRCustomRichText(TComponent* owner)
    : TQRPrintable(owner), richEdit_(Create<TQRRichEdit>(this)) {
  richEdit_->SetBorderStyle(bsNone);
  richEdit_->SetParent(this);
}

TQRCustomRichText::~TQRCustomRichText() = default;

void TQRCustomRichText::DefineClass(TPropertyBuilder<TQRCustomRichText>& p) {
  p.Property("Alignment", &TQRPrintable::Alignment, &TQRCustomRichText::SetAlignment);
  p.Property("AutoStretch", &TQRCustomRichText::AutoStretch, &TQRCustomRichText::SetAutoStretch);
  p.Property(
       "Color", [](TQRCustomRichText& r) { return r.RichEdit()->Color(); },
       [](TQRCustomRichText& r, TColor value) { r.RichEdit()->SetColor(value); })
      .Idents("TColor");
  p.Property("Font", [](TQRCustomRichText& r) { return r.RichEdit()->Font(); });
}

void TQRCustomRichText::AfterConstruction() {
  TQRPrintable::AfterConstruction();
  SetBounds(Left(), Top(), kNewRichTextSize, kNewRichTextSize);
}

// The editor is sized from Width() and Height() after the base call, so it follows the bounds the
// control really took. A control of 100 x 100 gives an editor of 98 x 98 at (1, 1).
void TQRCustomRichText::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  TQRPrintable::SetBounds(left, top, width, height);
  richEdit_->SetBounds(1, 1, Width() - 2, Height() - 2);
}

void TQRCustomRichText::Paint() { PaintPrintableDesign(*this, *Canvas()); }

void TQRCustomRichText::SetAlignment(TAlignment value) {
  TQRPrintable::SetAlignment(value);
  richEdit_->SetAlignment(value);
}

// ---------------------------------------------------------------------------
// TQRRichText

TQRRichText::TQRRichText(TComponent* owner)
    : TQRCustomRichText(owner), sourceLines_(std::make_unique<TRichTextSourceLines>(*RichEdit())) {}

TQRRichText::~TQRRichText() = default;

void TQRRichText::DefineClass(TPropertyBuilder<TQRRichText>& p) {
  p.Property("Lines", &TQRRichText::SourceLines);
  p.Property("ParentRichEdit", &TQRRichText::ParentRichEdit, &TQRRichText::SetParentRichEdit);
}

// Once the parent editor is gone, PrintedEditor falls back to the inner one, which still holds the
// text copied by SetParentRichEdit.
void TQRRichText::Notification(TComponent* component, TOperation operation) {
  TQRCustomRichText::Notification(component, operation);
  if (operation == opRemove && component == parentRichEdit_) parentRichEdit_ = nullptr;
}

TStrings* TQRRichText::Lines() const { return RichEdit()->Lines(); }
TStrings* TQRRichText::SourceLines() const { return sourceLines_.get(); }

void TQRRichText::SetLines(TStrings* value) {
  RichEdit()->SetLines(value);
  if (parentRichEdit_ != nullptr) parentRichEdit_->SetLines(value);
}

// The copy of the lines is made once, here. Later edits of the parent do not reach the inner
// editor, but they do print, since PrintedEditor returns the parent itself. Setting null keeps the
// text copied before.
void TQRRichText::SetParentRichEdit(TCustomRichEdit* value) {
  parentRichEdit_ = value;
  if (value == nullptr) return;
  value->FreeNotification(this);
  RichEdit()->SetLines(value->Lines());
}

TCustomRichEdit* TQRRichText::PrintedEditor() const {
  return parentRichEdit_ != nullptr ? parentRichEdit_ : RichEdit();
}

// ---------------------------------------------------------------------------
// TQRDBRichText

void TQRDBRichText::DefineClass(TPropertyBuilder<TQRDBRichText>& p) {
  p.Property("DataField", &TQRDBRichText::DataField, &TQRDBRichText::SetDataField);
  p.Property("DataSet", &TQRDBRichText::DataSet, &TQRDBRichText::SetDataSet);
}

void TQRDBRichText::Notification(TComponent* component, TOperation operation) {
  TQRCustomRichText::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == dataSet_) dataSet_ = nullptr;
  if (field_ != nullptr && component == field_) field_ = nullptr;
}

void TQRDBRichText::SetDataSet(TDataSet* value) {
  dataSet_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

// The field is looked up afresh for each run. Without a data set or a matching field the editor
// keeps the text it has; a memo or blob field clears it, so that old text is gone before the first
// record loads.
void TQRDBRichText::Prepare() {
  TQRCustomRichText::Prepare();
  field_ = dataSet_ != nullptr ? dataSet_->FindField(dataField_) : nullptr;
  if (field_ == nullptr) return;
  field_->FreeNotification(this);
  if (IsMemoOrBlobField(field_)) RichEdit()->Clear();
}

void TQRDBRichText::Print(Integer ofsX, Integer ofsY) {
  if (auto* blob = dynamic_cast<TBlobField*>(field_)) {
    TMemoryStream bytes;
    blob->SaveToStream(bytes);
    // Saving leaves the position at the end of the stream; without the rewind the load would find
    // nothing to read.
    bytes.SetPosition(0);
    RichEdit()->Lines()->LoadFromStream(bytes);
  }
  TQRCustomRichText::Print(ofsX, ofsY);
}

// The field pointer is held for the run only; Print on a null field skips the load and prints the
// editor's present text.
void TQRDBRichText::Unprepare() {
  field_ = nullptr;
  TQRCustomRichText::Unprepare();
}
