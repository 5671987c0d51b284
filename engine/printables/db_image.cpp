/*
 * Prints a picture taken from a data set's field, which is looked up by name in Prepare and
 * dropped in Unprepare. Each Print loads the current record's value into a temporary picture and
 * draws it stretched, or at natural size clipped to the printable's area. The design view draws no
 * picture, only a label in parentheses.
 */
#include "engine/printables/db_image.h"

#include "engine/model/design_painting.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/db_text.h"
#include "engine/printables/image.h"
#include "engine/printables/printable_canvas.h"
#include "platform/db/dataset.h"
#include "platform/db/fields_blob.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/stream.h"

namespace {

constexpr Integer kNewImageSize = 105;

}  // namespace

void LoadPictureFromField(TPicture& picture, TField& field) {
  if (dynamic_cast<TGraphicField*>(&field) != nullptr) {
    picture.Assign(&field);
    return;
  }
  // A field that is no blob, a null value and a blob of zero bytes all end as an empty picture, so
  // the caller needs no error handling for them.
  auto* blob = dynamic_cast<TBlobField*>(&field);
  if (blob == nullptr || blob->IsNull() || blob->BlobSize() == 0) {
    picture.Assign(nullptr);
    return;
  }
  TMemoryStream bytes;
  blob->SaveToStream(bytes);
  // Saving leaves the stream at its end; loading must start from the first byte.
  bytes.SetPosition(0);
  picture.LoadFromStream(bytes);
}

TQRDBImage::TQRDBImage(TComponent* owner) : TQRPrintable(owner) {
  TControlStyle style = ControlStyle();
  style.Include(csFramed);
  style.Include(csOpaque);
  SetControlStyle(style);
}

void TQRDBImage::DefineClass(TPropertyBuilder<TQRDBImage>& p) {
  p.Property("Center", &TQRDBImage::Center, &TQRDBImage::SetCenter).Default(true);
  p.Property("DataField", &TQRDBImage::DataField, &TQRDBImage::SetDataField);
  p.Property("DataSet", &TQRDBImage::DataSet, &TQRDBImage::SetDataSet);
  p.Property("Stretch", &TQRDBImage::Stretch, &TQRDBImage::SetStretch).Default(false);
}

void TQRDBImage::AfterConstruction() {
  TQRPrintable::AfterConstruction();
  SetBounds(Left(), Top(), kNewImageSize, kNewImageSize);
}

void TQRDBImage::Notification(TComponent* component, TOperation operation) {
  TQRPrintable::Notification(component, operation);
  if (operation != opRemove) return;
  // The data set and the field are held as plain pointers, so each is cleared when its component
  // is removed. The field can go while the data set stays.
  if (component == dataSet_) dataSet_ = nullptr;
  if (field_ != nullptr && component == field_) field_ = nullptr;
}

void TQRDBImage::SetDataSet(TDataSet* value) {
  dataSet_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TQRDBImage::SetCenter(bool value) {
  if (value == center_) return;
  center_ = value;
  Invalidate();
}

void TQRDBImage::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  Invalidate();
}

void TQRDBImage::Prepare() {
  TQRPrintable::Prepare();
  // The lookup happens here and not in the setters, so a changed DataSet or DataField takes effect
  // at the next Prepare.
  field_ = dataSet_ != nullptr ? dataSet_->FindField(dataField_) : nullptr;
  if (field_ == nullptr) return;
  field_->FreeNotification(this);
  if (IsMemoOrBlobField(field_)) SetCaption("");
}

void TQRDBImage::Unprepare() {
  field_ = nullptr;
  TQRPrintable::Unprepare();
}

void TQRDBImage::Print(Integer ofsX, Integer ofsY) {
  TQRReport* report = ParentReport();
  TQRPrinter* printer = QRPrinter();
  if (report == nullptr || printer == nullptr || printer->Canvas() == nullptr) return;
  // The blob test is false for a null field, which makes the dereference below valid when the name
  // was not found.
  if (report->RunState().CanvasOutput && IsMemoOrBlobField(field_)) {
    TCanvas& canvas = *printer->Canvas();
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    TPicture picture;
    LoadPictureFromField(picture, *field_);
    const Extended l = Size()->Left() + ofsX;
    const Extended t = Size()->Top() + ofsY;
    const Extended w = Size()->Width();
    const Extended h = Size()->Height();
    // Both edges are converted as positions, rather than adding a converted width to the left
    // edge, so printables that share an edge get the same device coordinate.
    const TRect dest{printer->XPos(l), printer->YPos(t), printer->XPos(l + w), printer->YPos(t + h)};
    TGraphic* graphic = picture.Graphic();
    const bool empty = graphic == nullptr || graphic->Empty();
    if (stretch_) {
      // With Stretch an empty picture still fills its area with the printable's colour; without it
      // nothing is drawn.
      if (empty)
        canvas.FillRect(dest);
      else
        canvas.StretchDraw(dest, graphic);
    } else if (!empty) {
      TClipScope clip(canvas, dest);
      canvas.StretchDraw(NaturalPictureRect(*printer, dest, w, h, picture.Width(), picture.Height(), center_),
                         graphic);
    }
  }
  // The inherited step also runs when no picture was drawn.
  TQRPrintable::Print(ofsX, ofsY);
}

void TQRDBImage::Paint() {
  TCanvas& canvas = *Canvas();
  PaintPrintableDesign(*this, canvas);
  canvas.Brush()->SetColor(Color());
  canvas.Brush()->SetStyle(bsSolid);
  canvas.SetFont(Font());
  const std::string text = "(" + (field_ != nullptr ? field_->DisplayLabel() : Name()) + ")";
  const TRect client = ClientRect();
  // Centres the text: in a client 105 wide, a text 41 wide starts at 32.
  const TSize extent = canvas.TextExtent(text);
  canvas.TextRect(client, (client.Right - extent.cx) / 2, (client.Bottom - extent.cy) / 2, text);
}
