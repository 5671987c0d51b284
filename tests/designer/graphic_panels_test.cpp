// The six panels of the graphic controls together: each serves its class
// with its hint and focus, its controls carry their hints, and each control
// writes its property into every selected control of the class that is not
// blocked (a data-field choice into the first only; a colour dialog of the
// table header once per header).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/base/control_tags.h"
#include "designer/base/palette_registry.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/printables/db_image.h"
#include "engine/printables/image.h"
#include "engine/printables/shape.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/label.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/dataset.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "tests/designer/graphic_panels_fixture.h"

namespace folian::test {
namespace {

using GraphicPanelsRegistrationTest = GraphicPanelsTest;

// Panels are fetched from the registry by class name, with no control created or selected, so a
// failure here points at the registration or at the panel itself and not at the selection.
TEST_F(GraphicPanelsRegistrationTest, EachPanelServesItsClassWithItsHintAndFocus) {
  // One row holds a control class, the name of its panel, the panel's hint and the control that
  // should have the focus. A further panel needs just a further row, since the loop below checks
  // them alike.
  const struct {
    const char* cls;
    const char* panel;
    const char* hint;
    const char* active;  // "" for none
  } panels[] = {
      {"TQRShape", "edQrShape", "Shape", "QrShapeShape"},
      {"TQRImage", "edQrImage", "Image", ""},
      {"TQRDBImage", "edQrDbImage", "Image from a database", "QrDbImageField"},
      {"TQrHeader", "edQRHeader", "Header of a graphictable", ""},
      {"TQrLine", "edQRLine", "Line for graphictable", "QrLineHeader"},
      {"TQrFooter", "edQrFooter", "Footer for graphictable", ""},
  };
  for (const auto& p : panels) {
    TFolPanel* panel = PaletteRegistry().GetClassEditPanel(p.cls);
    // The assertion has to stop the test, because the lines after it dereference the panel. The
    // others are expectations, so one run reports the mismatches of several panels.
    ASSERT_NE(panel, nullptr) << p.cls;
    EXPECT_EQ(panel->Name(), p.panel);
    EXPECT_EQ(panel->Hint(), p.hint) << p.panel;
    // A panel without an active control is turned into the empty name, which lets it compare with
    // the "" rows of the table and keeps Name() from being called through null.
    EXPECT_EQ(panel->ActiveControl() == nullptr ? "" : panel->ActiveControl()->Name(), p.active) << p.panel;
    EXPECT_EQ(panel->Caption(), "") << p.panel;
    // Right is the first pixel past a control, so it may equal the panel's width: a control at
    // left 10 and 20 wide has Right 30 and still fits a panel of width 30.
    for (int i = 0; i < panel->ControlCount(); ++i)
      EXPECT_LE(panel->Controls(i)->BoundsRect().Right, panel->Width()) << panel->Controls(i)->Name() << " is cut off";
  }
  EXPECT_EQ(On<TLabel>("QrShapelbBrush").Caption(), "Brush");
  EXPECT_EQ(On<TLabel>("QrShapelbPen").Caption(), "Pen");
  // The pen width case further down spins this box to 7, which has to stay within the limit
  // checked here.
  EXPECT_EQ(On<TSpinEdit>("QrShapePenWidth").MaxValue(), 20);
  EXPECT_EQ(On<TSpinEdit>("qrHeaderILineWidth").MinValue(), 0);
  EXPECT_EQ(On<TFolButton>("QrImagePicture").ResName(), "FOL_PICTURE");
  // The count is read last, after the editor window exists and the panels were looked at, so a
  // beep for a missing glyph up to then fails the test.
  EXPECT_EQ(beeps_, 0) << "every glyph is there";
}

TEST_F(GraphicPanelsRegistrationTest, TheControlsCarryTheirHints) {
  // The texts are compared exactly, uneven spelling such as "Brushcolor" beside "Color of the pen"
  // included. A colour pair repeats the hint of its switch: QrHeaderColumnColor1 and
  // QrHeaderColumnColor2 carry the text of QrHeaderColumnColors.
  const std::pair<const char*, const char*> hints[] = {
      {"QrShapeShape", "Shape"},
      {"QrShapelbBrush", "Brush"},
      {"QrShapeBrushStyle", "Brush style"},
      {"QrShapeBrushColor", "Brushcolor"},
      {"QrShapelbPen", "Pen"},
      {"QrShapePenMode", "Penmode"},
      {"QrShapePenStyle", "Penstyle"},
      {"QrShapePenColor", "Color of the pen"},
      {"QrShapePenWidth", "Penwidth"},
      {"QrShapeFrame", "Frame around this control"},
      {"QrImagePicture", "Load an image"},
      {"QrImageCenter", "Align center"},
      {"QrImageAutoSize", "Automatic sizing for control"},
      {"QrImageStretch", "Automatic stretching for this control"},
      {"QrImageFrame", "Frame around this control"},
      {"QrDbImageField", "Field of a database"},
      {"QrDbImageCenter", "Align center"},
      {"QrDbImageStretch", "Automatic stretching for this control"},
      {"QrDbImageFrame", "Frame around this control"},
      {"QrHeaderHeaderStyle", "Style of the header"},
      {"QrHeaderHeaderColor", "Color of the header"},
      {"QrHeaderColumnColors", "Colors of the columns"},
      {"QrHeaderColumnColor1", "Colors of the columns"},
      {"QrHeaderColumnColor2", "Colors of the columns"},
      {"QrHeaderLineColors", "Colors of the lines"},
      {"QrHeaderLineColor1", "Colors of the lines"},
      {"QrHeaderLineColor2", "Colors of the lines"},
      {"qrHeaderOLineWidth", "Outerline width"},
      {"qrHeaderILineWidth", "Innerline width"},
      {"QrHeaderFrame", "Frame around this control"},
      {"QrLineHeader", "Header for this control"},
      {"QrLineAutoColumns", "Automatic column creation"},
      {"QrFooterHeader", "Header for this control"},
  };
  // The table mixes labels, lists, buttons and spin boxes, so the lookup goes through TControl,
  // the base they have in common. The streamed name tells which entry failed.
  for (const auto& [control, hint] : hints) EXPECT_EQ(On<TControl>(control).Hint(), hint) << control;
}

using Steps = std::vector<GraphicPanelsTest::DialogStep>;

// Returns the action for later: the cases are built when the suite is registered, long before a
// panel exists. The pointers are captured as they are, so pass string literals or other text that
// outlives the test run.
std::function<void(GraphicPanelsTest&)> Choosing(const char* list, const char* text) {
  return [list, text](GraphicPanelsTest& t) { t.Choose(list, text); };
}
// The steps are captured by value, so several cases can share one constant such as kTopSide. Leave
// them out for a button that opens no dialog, as the centre and stretch switches do.
std::function<void(GraphicPanelsTest&)> Pressing(const char* button, Steps steps = {}) {
  return [button, steps](GraphicPanelsTest& t) { t.PressAnswering(button, steps); };
}
// The value should differ from what a new control holds, or the blocked control would pass for a
// written one.
std::function<void(GraphicPanelsTest&)> Spinning(const char* box, Integer value) {
  return [box, value](GraphicPanelsTest& t) { t.Spin(box, value); };
}

// One answer is enough for the brush and pen colours of a shape, although two editable shapes are
// selected: the dialog comes once and its colour goes to both. The table header's colour buttons
// need kRedTwice instead.
const Steps kRed = {GraphicPanelsTest::Answer(clRed)};
// One dialog per header reached: the first and the last of the three.
const Steps kRedTwice = {GraphicPanelsTest::Answer(clRed), GraphicPanelsTest::Answer(clRed)};
// The picker's button 2 is the top side, which is the side TopDrawn looks at. Changing the one
// means changing the other.
const Steps kTopSide = {GraphicPanelsTest::PickerClick(2)};

// Takes the common printable base, so the frame cases of shapes, images, database images and
// headers can share it.
bool TopDrawn(const TQRPrintable& control) { return control.Frame()->DrawTop(); }

// A 6 x 3 bitmap file, loaded through the picture dialog.
void LoadPicture(GraphicPanelsTest& t) {
  // The picture is written into the test's own folder at run time, so the case depends on no image
  // stored elsewhere.
  const std::string file = t.FileIn("small.bmp");
  TBitmap bitmap;
  // The ImagePicture case recognises the loaded picture by its width of 6, so the two numbers have
  // to change together.
  bitmap.SetSize(6, 3);
  bitmap.SaveToFile(file);
  // The step runs while the press is being handled: it puts the file name into the open dialog and
  // returns mrOk, as if the user had picked the file. It holds its own copy of the name.
  t.PressAnswering("QrImagePicture", {GraphicPanelsTest::In<TOpenDialog>([file](TOpenDialog& dialog) {
                     dialog.SetFileName(file);
                     return mrOk;
                   })});
}

// A line or footer; the header they are linked to ("TheHeader") comes first.
template <typename T>
TControl* MakeRow(GraphicPanelsTest& test, const std::string& name, Integer tag) {
  // The maker runs three times per test and makes the header on the first run. For "Blocked" and
  // "Last" the lookup finds it, so there is one "TheHeader" on the form and the name chosen in the
  // panel stays unambiguous.
  if (test.form_->FindComponent("TheHeader") == nullptr) {
    // The header is made with Create and not with the fixture's Add, because Add would also select
    // it. The selection then holds rows alone, and its first control is the row called "First".
    auto* header = Create<TQrHeader>(test.form_);
    header->SetName("TheHeader");
    header->SetParent(test.band_);
  }
  // The row is not linked to the header here. The link has to come from the choice in the panel,
  // or the check for a header would prove nothing.
  return test.Add<T>(name, tag);
}

// Joins the panels fixture with a PanelWriterCase parameter. The test body below is written once
// and runs for each case of the three suites that follow, so a new panel control needs a new case
// and no new test.
class GraphicPanelsWriterTest : public GraphicPanelsTest, public ::testing::WithParamInterface<PanelWriterCase> {};

TEST_P(GraphicPanelsWriterTest, TheControlWritesItsPropertyIntoEverySelectedControlThatIsNotBlocked) {
  const PanelWriterCase& c = GetParam();
  // The order of creation is the order of selection. "First" decides whose panel is shown and is
  // the one a data-field choice writes to.
  TControl* first = c.make(*this, "First", 0);
  // The blocked control stands in the middle on purpose: "Last" can be written only if the apply
  // skips a blocked control and goes on, instead of stopping at it.
  TControl* blocked = c.make(*this, "Blocked", kTagCannotEdit);
  TControl* last = c.make(*this, "Last", 0);
  // The panel is shown after all three controls are made and selected, and before the case touches
  // it, which is the order a user would follow.
  ShowPanelOf(*first);
  c.touch(*this);
  EXPECT_TRUE(c.written(*first));
  // This also guards the case itself: a predicate that already holds for an untouched control
  // fails here. The DbImageCenter case therefore tests for Center being off, since a new
  // TQRDBImage has it on and the press clears it.
  EXPECT_FALSE(c.written(*blocked));
  // For an ordinary case firstOnly is false and "Last" must be written. For DbImageField it is
  // true and "Last" must be left as it was.
  EXPECT_EQ(c.written(*last), !c.firstOnly);
  // The form is marked modified once per user action, not once per control: two controls were
  // written, and with the header colours two dialogs answered, yet the count is 1.
  EXPECT_EQ(form_->setModifiedCalls, 1);
}

// The last argument of the macro turns the case's name into the end of the test name. Names must
// therefore be unique within the suite and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shape, GraphicPanelsWriterTest,
    ::testing::Values(PanelWriterCase{"ShapeType", Make<TQRShape>, Choosing("QrShapeShape", "qrsCircle"),
                                      Holds<TQRShape>([](const TQRShape& s) { return s.Shape() == qrsCircle; })},
                      PanelWriterCase{"BrushStyle", Make<TQRShape>, Choosing("QrShapeBrushStyle", "bsCross"),
                                      Holds<TQRShape>([](const TQRShape& s) { return s.Brush()->Style() == bsCross; })},
                      PanelWriterCase{"BrushColor", Make<TQRShape>, Pressing("QrShapeBrushColor", kRed),
                                      Holds<TQRShape>([](const TQRShape& s) {
                                        // The pen must still be black, so a brush button that also
                                        // wrote the pen's colour would be caught.
                                        return s.Brush()->Color() == clRed && s.Pen()->Color() == clBlack;
                                      })},
                      PanelWriterCase{"PenMode", Make<TQRShape>, Choosing("QrShapePenMode", "pmXor"),
                                      Holds<TQRShape>([](const TQRShape& s) { return s.Pen()->Mode() == pmXor; })},
                      PanelWriterCase{"PenStyle", Make<TQRShape>, Choosing("QrShapePenStyle", "psDot"),
                                      Holds<TQRShape>([](const TQRShape& s) { return s.Pen()->Style() == psDot; })},
                      PanelWriterCase{"PenColor", Make<TQRShape>, Pressing("QrShapePenColor", kRed),
                                      Holds<TQRShape>([](const TQRShape& s) {
                                        // The mirror of the brush case: the pen turns red and the
                                        // brush keeps its white.
                                        return s.Pen()->Color() == clRed && s.Brush()->Color() == clWhite;
                                      })},
                      PanelWriterCase{"PenWidth", Make<TQRShape>, Spinning("QrShapePenWidth", 7),
                                      Holds<TQRShape>([](const TQRShape& s) { return s.Pen()->Width() == 7; })},
                      PanelWriterCase{"ShapeFrame", Make<TQRShape>, Pressing("QrShapeFrame", kTopSide),
                                      Holds<TQRShape>([](const TQRShape& s) { return TopDrawn(s); })}),
    [](const auto& info) { return std::string(info.param.name); });

// Image and database image share this suite but start differently: Center is off on a new TQRImage
// and on in a new TQRDBImage, so one press gives opposite results and the two predicates are
// opposite too.
INSTANTIATE_TEST_SUITE_P(
    Images, GraphicPanelsWriterTest,
    ::testing::Values(PanelWriterCase{"ImagePicture", Make<TQRImage>, LoadPicture,
                                      Holds<TQRImage>([](const TQRImage& i) { return i.Picture()->Width() == 6; })},
                      PanelWriterCase{"ImageCenter", Make<TQRImage>, Pressing("QrImageCenter"),
                                      Holds<TQRImage>([](const TQRImage& i) { return i.Center(); })},
                      PanelWriterCase{"ImageAutoSize", Make<TQRImage>, Pressing("QrImageAutoSize"),
                                      Holds<TQRImage>([](const TQRImage& i) { return i.AutoSize(); })},
                      PanelWriterCase{"ImageStretch", Make<TQRImage>, Pressing("QrImageStretch"),
                                      Holds<TQRImage>([](const TQRImage& i) { return i.Stretch(); })},
                      PanelWriterCase{"ImageFrame", Make<TQRImage>, Pressing("QrImageFrame", kTopSide),
                                      Holds<TQRImage>([](const TQRImage& i) { return TopDrawn(i); })},
                      PanelWriterCase{"DbImageField", Make<TQRDBImage>, Choosing("QrDbImageField", "Table1.Id"),
                                      Holds<TQRDBImage>([](const TQRDBImage& i) {
                                        // The choice "Table1.Id" is taken apart: the data set is
                                        // the component Table1 and the field name is "Id" alone.
                                        // The null test comes first because the predicate also
                                        // runs on "Blocked" and "Last", which may have no data
                                        // set.
                                        return i.DataSet() != nullptr && i.DataSet()->Name() == "Table1" &&
                                               i.DataField() == "Id";
                                      }),
                                      true},
                      PanelWriterCase{"DbImageCenter", Make<TQRDBImage>, Pressing("QrDbImageCenter"),
                                      Holds<TQRDBImage>([](const TQRDBImage& i) { return !i.Center(); })},
                      PanelWriterCase{"DbImageStretch", Make<TQRDBImage>, Pressing("QrDbImageStretch"),
                                      Holds<TQRDBImage>([](const TQRDBImage& i) { return i.Stretch(); })},
                      PanelWriterCase{"DbImageFrame", Make<TQRDBImage>, Pressing("QrDbImageFrame", kTopSide),
                                      Holds<TQRDBImage>([](const TQRDBImage& i) { return TopDrawn(i); })}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour cases use two scripted answers because "First" and "Last" each open a dialog and
// "Blocked" opens none. The frame picker is shown once for all, so HeaderFrame manages with one
// step. The line and footer cases go through MakeRow, which supplies the header to choose.
INSTANTIATE_TEST_SUITE_P(
    Table, GraphicPanelsWriterTest,
    ::testing::Values(PanelWriterCase{"HeaderStyle", Make<TQrHeader>, Choosing("QrHeaderHeaderStyle", "hsColor"),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.HeaderStyle() == hsColor; })},
                      PanelWriterCase{"HeaderColor", Make<TQrHeader>, Pressing("QrHeaderHeaderColor", kRedTwice),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.HeaderColor() == clRed; })},
                      PanelWriterCase{"ColumnColors", Make<TQrHeader>, Pressing("QrHeaderColumnColors"),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.ColumnColors(); })},
                      PanelWriterCase{"ColumnColor1", Make<TQrHeader>, Pressing("QrHeaderColumnColor1", kRedTwice),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.ColumnColor1() == clRed; })},
                      PanelWriterCase{"ColumnColor2", Make<TQrHeader>, Pressing("QrHeaderColumnColor2", kRedTwice),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.ColumnColor2() == clRed; })},
                      PanelWriterCase{"LineColors", Make<TQrHeader>, Pressing("QrHeaderLineColors"),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.LineColors(); })},
                      PanelWriterCase{"LineColor1", Make<TQrHeader>, Pressing("QrHeaderLineColor1", kRedTwice),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.LineColor1() == clRed; })},
                      PanelWriterCase{"LineColor2", Make<TQrHeader>, Pressing("QrHeaderLineColor2", kRedTwice),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.LineColor2() == clRed; })},
                      PanelWriterCase{"OuterLineWidth", Make<TQrHeader>, Spinning("qrHeaderOLineWidth", 5),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return h.Frame()->Width() == 5; })},
                      PanelWriterCase{"InnerLineWidth", Make<TQrHeader>, Spinning("qrHeaderILineWidth", 6),
                                      Holds<TQrHeader>([](const TQrHeader& h) {
                                        // One box sets the pens of both the horizontal and the
                                        // vertical inner lines, so both are checked. The outer
                                        // line width is held by the frame and has its own case
                                        // with another value.
                                        return h.LineHorzPen()->Width() == 6 && h.LineVertPen()->Width() == 6;
                                      })},
                      PanelWriterCase{"HeaderFrame", Make<TQrHeader>, Pressing("QrHeaderFrame", kTopSide),
                                      Holds<TQrHeader>([](const TQrHeader& h) { return TopDrawn(h); })},
                      PanelWriterCase{"LineHeader", MakeRow<TQrLine>, Choosing("QrLineHeader", "TheHeader"),
                                      Holds<TQrLine>([](const TQrLine& l) { return l.Header() != nullptr; })},
                      PanelWriterCase{"FooterHeader", MakeRow<TQrFooter>, Choosing("QrFooterHeader", "TheHeader"),
                                      Holds<TQrFooter>([](const TQrFooter& f) { return f.Header() != nullptr; })}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace folian::test
