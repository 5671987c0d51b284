/*
 * Sets up the property panels for shapes, pictures and database pictures, then has the table
 * panels added. For each panel a reader copies an object's properties into the controls and the
 * editors' work values, and a table of writers takes single changes back. The change number in a
 * control's row links it to its writer. Colours, frames and the loaded picture pass through work
 * values of TfrmFolEditors, while lists, switches and the pen width are read from the controls
 * themselves.
 */
#include "designer/panels/shape_panels.h"

#include "designer/panels/enum_lists.h"
#include "designer/panels/field_list.h"
#include "designer/panels/panel_hints.h"
#include "designer/panels/table_panels.h"
#include "designer/panels/typed_panel.h"
#include "designer/widgets/fol_button.h"
#include "engine/printables/db_image.h"
#include "engine/printables/image.h"
#include "engine/printables/shape.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/spin_edit.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"

namespace {

using Kind = TEditorControlKind;

constexpr char kShape[] = "edQrShape";
constexpr char kImage[] = "edQrImage";
constexpr char kDbImage[] = "edQrDbImage";

// The number before the glyph has to match a writer of the same panel: QrShapePenWidth has 40, as
// has the writer that sets the pen's width. Labels have 0 and no writer. A number can return in
// another panel, since each type has its own writers: 9 is the frame in all three.
constexpr TEditorControlRow kControls[] = {
    {kShape, "QrShapeShape", Kind::DropDown, 0, 32165, 36, nullptr},
    {kShape, "QrShapelbBrush", Kind::Label, 0, 32701, 0, nullptr},
    {kShape, "QrShapeBrushStyle", Kind::DropDown, 0, 32702, 42, nullptr},
    {kShape, "QrShapeBrushColor", Kind::BackColor, 0, 32703, 26, "FOL_COLOR"},
    {kShape, "QrShapelbPen", Kind::Label, 0, 32704, 0, nullptr},
    {kShape, "QrShapePenMode", Kind::DropDown, 0, 32705, 38, nullptr},
    {kShape, "QrShapePenStyle", Kind::DropDown, 0, 32706, 39, nullptr},
    {kShape, "QrShapePenColor", Kind::TextColor, 0, 32707, 37, "FOL_COLOR"},
    {kShape, "QrShapePenWidth", Kind::LineWidth, 0, 32708, 40, nullptr},
    {kShape, "QrShapeFrame", Kind::Frame, 0, kHintFrame, 9, "FOL_FRAME"},

    {kImage, "QrImagePicture", Kind::Dialog, 0, 32710, 55, "FOL_PICTURE"},
    {kImage, "QrImageCenter", Kind::Switch, 0, kHintAlignCenter, 16, "FOL_ALIGNC", 1},
    {kImage, "QrImageAutoSize", Kind::Switch, 0, kHintAutoSize, 19, "FOL_AUTOSIZE", 2},
    {kImage, "QrImageStretch", Kind::Switch, 0, kHintAutoStretch, 20, "FOL_AUTOSTRETCH", 2},
    {kImage, "QrImageFrame", Kind::Frame, 0, kHintFrame, 9, "FOL_FRAME"},

    {kDbImage, "QrDbImageField", Kind::DropDown, 120, kHintField, 2, nullptr},
    {kDbImage, "QrDbImageCenter", Kind::Switch, 0, kHintAlignCenter, 16, "FOL_ALIGNC", 1},
    {kDbImage, "QrDbImageStretch", Kind::Switch, 0, kHintAutoStretch, 20, "FOL_AUTOSTRETCH", 2},
    {kDbImage, "QrDbImageFrame", Kind::Frame, 0, kHintFrame, 9, "FOL_FRAME"},
};

// Pairs of a label and its patterns, divided by bars. The first pair takes in all four extensions,
// so the dialog starts by listing every kind offered here.
constexpr char kPictureFilter[] =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

TDropDown& List(const TfrmFolEditors& editors, const char* name) { return PanelControl<TDropDown>(editors, name); }
void SetDown(const TfrmFolEditors& editors, const char* name, bool down) {
  PanelControl<TFolButton>(editors, name).SetDown(down);
}

// Shape

void ReadShape(TfrmFolEditors& editors, TQRShape& shape) {
  // Both colour writers read the one WorkColor, so the two buttons get separate starting colours:
  // the brush's for the back colour, the pen's for the text colour.
  editors.BackColorStart = shape.Brush()->Color();
  editors.TextColorStart = shape.Pen()->Color();
  editors.FrameToWork(*shape.Frame());
  InitEnumValues(shape.Shape(), List(editors, "QrShapeShape"));
  InitEnumValues(shape.Brush()->Style(), List(editors, "QrShapeBrushStyle"));
  InitEnumValues(shape.Pen()->Style(), List(editors, "QrShapePenStyle"));
  InitEnumValues(shape.Pen()->Mode(), List(editors, "QrShapePenMode"));
  PanelControl<TSpinEdit>(editors, "QrShapePenWidth").SetValue(shape.Pen()->Width());
}

// One enumerated property from its list: the current value unless the
// list's text names another.
template <typename E>
E Chosen(const TfrmFolEditors& editors, const char* list, E current) {
  // Here current is the function's own copy; the shape changes only when the writer hands the
  // result to a setter.
  SetEnumValue(current, List(editors, list));
  return current;
}

constexpr TChangeWriter<TQRShape> kShapeWriters[] = {
    {9, [](TfrmFolEditors& e, TQRShape& s) { e.WorkToFrame(*s.Frame()); }},
    {26, [](TfrmFolEditors& e, TQRShape& s) { s.Brush()->SetColor(e.WorkColor); }},
    {36, [](TfrmFolEditors& e, TQRShape& s) { s.SetShape(Chosen(e, "QrShapeShape", s.Shape())); }},
    {37, [](TfrmFolEditors& e, TQRShape& s) { s.Pen()->SetColor(e.WorkColor); }},
    {38, [](TfrmFolEditors& e, TQRShape& s) { s.Pen()->SetMode(Chosen(e, "QrShapePenMode", s.Pen()->Mode())); }},
    {39, [](TfrmFolEditors& e, TQRShape& s) { s.Pen()->SetStyle(Chosen(e, "QrShapePenStyle", s.Pen()->Style())); }},
    {40,
     [](TfrmFolEditors& e, TQRShape& s) { s.Pen()->SetWidth(PanelControl<TSpinEdit>(e, "QrShapePenWidth").Value()); }},
    {42,
     [](TfrmFolEditors& e, TQRShape& s) { s.Brush()->SetStyle(Chosen(e, "QrShapeBrushStyle", s.Brush()->Style())); }},
};

// Image

void ReadImage(TfrmFolEditors& editors, TQRImage& image) {
  // The work picture starts as the image's own, so writing it back without a new file loaded keeps
  // the picture.
  editors.WorkPicture().Assign(image.Picture());
  SetDown(editors, "QrImageCenter", image.Center());
  SetDown(editors, "QrImageAutoSize", image.AutoSize());
  SetDown(editors, "QrImageStretch", image.Stretch());
  editors.FrameToWork(*image.Frame());
}

// The picture file into the work picture; nothing is applied when the
// dialog is cancelled or the file cannot be read (said in a message).
TPanelDialogEnd LoadWorkPicture(TfrmFolEditors& editors, TControl&) {
  const TObjectPtr<TOpenDialog> dialog(Create<TOpenDialog>(Application));
  dialog->SetTitle("Read picture");
  dialog->SetFilter(kPictureFilter);
  if (!dialog->Execute()) return TPanelDialogEnd::Dropped;
  // The file is read into a local picture first: if reading fails half way, the work picture still
  // holds what it had.
  TPicture loaded;
  try {
    loaded.LoadFromFile(dialog->FileName());
  } catch (const Exception& e) {
    MessageDlg("The picture " + dialog->FileName() + " cannot be read: " + e.Message(), mtError, {mbOK}, 0);
    return TPanelDialogEnd::Dropped;
  }
  // The contents are copied, since the local picture is gone when the function returns. Writer 55
  // then gives the work picture to the image.
  editors.WorkPicture().Assign(&loaded);
  return TPanelDialogEnd::Confirmed;
}

constexpr TChangeWriter<TQRImage> kImageWriters[] = {
    {9, [](TfrmFolEditors& e, TQRImage& i) { e.WorkToFrame(*i.Frame()); }},
    {16, [](TfrmFolEditors& e, TQRImage& i) { i.SetCenter(ButtonDown(e, "QrImageCenter")); }},
    {19,
     [](TfrmFolEditors& e, TQRImage& i) {
       const bool down = ButtonDown(e, "QrImageAutoSize");
       // Automatic size and stretching exclude each other, so stretching goes off before automatic
       // size goes on. Releasing the button leaves stretching as it is. The writer for 20 does the
       // same the other way round.
       if (down) i.SetStretch(false);
       i.SetAutoSize(down);
     }},
    {20,
     [](TfrmFolEditors& e, TQRImage& i) {
       const bool down = ButtonDown(e, "QrImageStretch");
       if (down) i.SetAutoSize(false);
       i.SetStretch(down);
     }},
    {55, [](TfrmFolEditors& e, TQRImage& i) { i.SetPicture(&e.WorkPicture()); }},
};

// Database image

void ReadDbImage(TfrmFolEditors& editors, TQRDBImage& image) {
  ReadFieldList(List(editors, "QrDbImageField"), image, image.DataSet(), image.DataField());
  SetDown(editors, "QrDbImageCenter", image.Center());
  SetDown(editors, "QrDbImageStretch", image.Stretch());
  editors.FrameToWork(*image.Frame());
}

constexpr TChangeWriter<TQRDBImage> kDbImageWriters[] = {
    {2,
     [](TfrmFolEditors& e, TQRDBImage& i) {
       TDataSet* dataSet = nullptr;
       std::string field;
       // When no field is chosen, the image keeps its data set and its field. Otherwise both are
       // written, because a field name has meaning only within its data set.
       if (!ChosenField(List(e, "QrDbImageField"), i, dataSet, field)) return;
       i.SetDataSet(dataSet);
       i.SetDataField(field);
     }},
    {9, [](TfrmFolEditors& e, TQRDBImage& i) { e.WorkToFrame(*i.Frame()); }},
    {16, [](TfrmFolEditors& e, TQRDBImage& i) { i.SetCenter(ButtonDown(e, "QrDbImageCenter")); }},
    {20, [](TfrmFolEditors& e, TQRDBImage& i) { i.SetStretch(ButtonDown(e, "QrDbImageStretch")); }},
};

}  // namespace

void AddShapePanels(TfrmFolEditors& editors) {
  // The panel name has to be the one in the first column of kControls, as all three calls pass the
  // whole table. Only the picture panel brings a dialog of its own, LoadWorkPicture.
  editors.AddPanel(TypedPanel<TQRShape>(editors, kShape, 32165, "QrShapeShape", ReadShape, kShapeWriters), kControls);
  editors.AddPanel(TypedPanel<TQRImage>(editors, kImage, 32161, "", ReadImage, kImageWriters, LoadWorkPicture),
                   kControls);
  editors.AddPanel(TypedPanel<TQRDBImage>(editors, kDbImage, 32160, "QrDbImageField", ReadDbImage, kDbImageWriters),
                   kControls);
  // Whoever calls AddShapePanels gets the table panels too, after the three above.
  AddTablePanels(editors);
}
