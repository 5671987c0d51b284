/*
 * Prints shapes, pictures and database pictures and checks the result by the colour of single
 * pixels or by counting the pixels of one colour. Most tests add a control to the fixture's
 * report, give it a size in tenths of a millimetre, send it through a manual run and render the
 * finished page at 96 pixels per inch, where 254 units are 96 pixels. The run must be finished
 * before its page is taken, and Print stands between Prepare and Unprepare. Other tests paint the
 * design view, save and load the form, or print to a PDF file that is turned back into pixels. The
 * database tests read their pictures from a small table that is built anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/model/printable_size.h"
#include "engine/printables/db_image.h"
#include "engine/printables/image.h"
#include "engine/printables/shape.h"
#include "platform/db/query.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/picture.h"
#include "platform/printing/printer.h"
#include "platform/rtl/exceptions.h"
#include "tests/engine/printables_support.h"
#include "tests/engine/report_page_support.h"

namespace folian::test {
namespace {

// TColor keeps red in its lowest byte, so this is pure red and 0xFF0000 would be blue.
constexpr TColor kRed = 0x0000FF;

// A bitmap of that size in one colour.
std::unique_ptr<TBitmap> Square(Integer width, Integer height, TColor color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  bitmap->Canvas()->Brush()->SetColor(color);
  // The right and bottom edges of a filled rectangle are exclusive, so 0, 0, width, height covers
  // exactly the whole bitmap.
  bitmap->Canvas()->FillRect(TRect{0, 0, width, height});
  return bitmap;
}

// Two digits per byte, high half first, as an SQL X'...' literal needs them: the byte 0x4D becomes
// "4D".
std::string HexOf(const std::vector<Byte>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (Byte b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

class GraphicPrintablesTest : public PrintablesTest {
 protected:
  // Prints `printable` once with the band at (ofsX, ofsY) and renders the
  // page at the screen's 96 pixels per inch.
  std::unique_ptr<TBitmap> PrintPage(TQRPrintable& printable, Integer ofsX, Integer ofsY) {
    // Declared outside the block so that the page outlives the run, which ends before the
    // rendering starts.
    TObjectPtr<TMetafile> page;
    {
      ManualRun run(Report(), false);
      printable.Prepare();
      printable.Print(ofsX, ofsY);
      printable.Unprepare();
      run.Finish();
      page = run.Page(1);
    }
    return Render(*page, page->Width(), page->Height());
  }
  // Every colour but pure white counts as ink, so a faint pixel at the edge of a line counts too.
  bool Ink(TBitmap& page, Integer x, Integer y) { return page.Canvas()->Pixel(x, y) != clWhite; }
  // Native size and place: (left, top, width, height) in 0.1 mm.
  void Place(TQRPrintable& printable, Extended left, Extended top, Extended width, Extended height) {
    // The size setters work in the report's current units. Native is set only for these four calls
    // and the old units come back afterwards, so a test's own choice of units is kept.
    TQRUnit units = Report().Units();
    Report().SetUnits(TQRUnit::Native);
    printable.Size()->SetLeft(left);
    printable.Size()->SetTop(top);
    printable.Size()->SetWidth(width);
    printable.Size()->SetHeight(height);
    Report().SetUnits(units);
  }
};

// --- shapes ---------------------------------------------------------------------

struct ShapeCase {
  // Points are pixels on the rendered page, not offsets within the shape. The blank ones tell the
  // shapes apart: a rectangle and a top-and-bottom pair both have ink at the top edge, but only
  // the pair is blank at the left edge.
  TQRShapeType shape;
  std::vector<TPoint> ink;
  std::vector<TPoint> blank;
};

class ShapePrintTest : public GraphicPrintablesTest, public ::testing::WithParamInterface<ShapeCase> {};

// A shape one inch wide (96 pixels) and 10 mm high, one inch from the page
// corner: x 96..192, y 96..134 on the rendered page.
TEST_P(ShapePrintTest, PrintsItsLinesAtTheirPlaces) {
  TQRShape& shape = Add<TQRShape>("Shape1");
  shape.SetShape(GetParam().shape);
  // 254 units give 96 pixels and 100 units give 37.8, hence the lower edge at 354 * 96 / 254 =
  // 133.8, rounded to 134.
  Place(shape, 0, 0, 254, 100);
  std::unique_ptr<TBitmap> page = PrintPage(shape, 254, 254);
  // The rectangle is expected to have its lower edge at 133, one pixel inside, while the
  // top-and-bottom pair draws its lower line at 134 itself. The centre line of the vertical shape
  // is at 96 + 48 = 144.
  for (TPoint p : GetParam().ink) EXPECT_TRUE(Ink(*page, p.X, p.Y)) << p.X << "," << p.Y;
  for (TPoint p : GetParam().blank) EXPECT_FALSE(Ink(*page, p.X, p.Y)) << p.X << "," << p.Y;
}

// YPos(254 + 50) = 115: the horizontal line 5 mm below the top; the bottom
// edge YPos(354) = 134.
INSTANTIATE_TEST_SUITE_P(
    Types, ShapePrintTest,
    ::testing::Values(ShapeCase{qrsRectangle, {{96, 115}, {140, 96}, {140, 133}}, {{140, 115}}},
                      ShapeCase{qrsCircle, {{144, 96}, {96, 115}}, {{97, 97}, {144, 115}}},
                      ShapeCase{qrsVertLine, {{144, 100}, {144, 130}}, {{96, 115}, {120, 115}}},
                      ShapeCase{qrsHorLine, {{100, 115}, {180, 115}}, {{140, 96}, {140, 134}}},
                      ShapeCase{qrsTopAndBottom, {{140, 96}, {140, 134}}, {{140, 115}, {96, 115}}},
                      ShapeCase{qrsRightAndLeft, {{96, 115}, {192, 115}}, {{140, 115}, {140, 96}}}),
    [](const auto& info) { return TEnumTraits<TQRShapeType>::Info().NameOf(info.param.shape); });

TEST_F(GraphicPrintablesTest, ShapesPaintInTheDesignView) {
  TQRShape& shape = Add<TQRShape>("Shape1");
  EXPECT_EQ(shape.Width(), 65);
  EXPECT_EQ(shape.Height(), 65);
  shape.SetShape(qrsHorLine);
  shape.Pen()->SetColor(kRed);
  std::unique_ptr<TBitmap> view = PaintControl(shape);
  // In a control 65 pixels high the middle row is 65 / 2 = 32. The point at row 20 shows that the
  // line is drawn and the area is not filled.
  EXPECT_EQ(view->Canvas()->Pixel(30, 32), kRed);
  EXPECT_NE(view->Canvas()->Pixel(30, 20), kRed);
  shape.SetShape(qrsVertLine);
  // The pen keeps its red when the shape changes, so only the direction of the line differs in
  // this second picture.
  view = PaintControl(shape);
  EXPECT_EQ(view->Canvas()->Pixel(32, 30), kRed);
}

TEST_F(GraphicPrintablesTest, ShapePropertiesSurviveSaveAndLoad) {
  TQRShape& shape = Add<TQRShape>("Shape1");
  shape.SetShape(qrsCircle);
  shape.Brush()->SetColor(kRed);
  shape.Pen()->SetWidth(3);
  const std::string text = WriteForm(&Form());
  // The form owns the loaded shape and has to stay alive as long as the pointer below is used.
  TObjectPtr<TForm> form = ReadForm(text);
  auto* loaded = dynamic_cast<TQRShape*>(form->FindComponent("Shape1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Shape(), qrsCircle);
  EXPECT_EQ(loaded->Brush()->Color(), kRed);
  EXPECT_EQ(loaded->Pen()->Width(), 3);
}

// --- images -----------------------------------------------------------------------

TEST_F(GraphicPrintablesTest, AnImageKeepsItsNaturalSizeCentredOrStretched) {
  TQRImage& image = Add<TQRImage>("Image1");
  std::unique_ptr<TBitmap> bitmap = Square(96, 96, kRed);
  image.Picture()->SetGraphic(bitmap.get());
  Place(image, 0, 0, 508, 508);  // two inches square
  // The control covers 96 to 288 on the page. Centred, the 96-pixel picture leaves (192 - 96) / 2
  // = 48 on each side and so starts at 144; stretched, it fills the full 192 pixels.
  struct Case {
    bool center;
    bool stretch;
    TRect red;  // on the page: the image at one inch from the corner
  };
  for (Case c : {Case{false, false, {96, 96, 192, 192}}, Case{true, false, {144, 144, 240, 240}},
                 Case{false, true, {96, 96, 288, 288}}}) {
    image.SetCenter(c.center);
    image.SetStretch(c.stretch);
    std::unique_ptr<TBitmap> page = PrintPage(image, 254, 254);
    const Integer area = (c.red.Right - c.red.Left) * (c.red.Bottom - c.red.Top);
    // This count shows that the expected rectangle is red throughout; the next one, over a larger
    // area with the same total, shows that no red lies outside it.
    EXPECT_EQ(CountColor(*page, kRed, c.red), area) << c.center << c.stretch;
    EXPECT_EQ(CountColor(*page, kRed, TRect{0, 0, 400, 400}), area) << c.center << c.stretch;
  }
}

TEST_F(GraphicPrintablesTest, ALargerPictureIsClippedToTheControl) {
  TQRImage& image = Add<TQRImage>("Image1");
  std::unique_ptr<TBitmap> bitmap = Square(300, 300, kRed);
  image.Picture()->SetGraphic(bitmap.get());
  Place(image, 0, 0, 254, 254);
  std::unique_ptr<TBitmap> page = PrintPage(image, 254, 254);
  // Unclipped, the picture would reach 96 + 300 = 396, still within the counted area, so any
  // overflow would raise the count above 9216.
  EXPECT_EQ(CountColor(*page, kRed, TRect{0, 0, 500, 500}), 96 * 96);
}

TEST_F(GraphicPrintablesTest, AutoSizeTakesThePictureSizeAndACoveringBitmapMakesItOpaque) {
  TQRImage& image = Add<TQRImage>("Image1");
  EXPECT_EQ(image.Width(), 105);
  // AutoSize is on before the picture arrives, so that assigning the picture is what changes the
  // size to 40 by 30.
  image.SetAutoSize(true);
  std::unique_ptr<TBitmap> bitmap = Square(40, 30, kRed);
  image.Picture()->SetGraphic(bitmap.get());
  EXPECT_EQ(image.Width(), 40);
  EXPECT_EQ(image.Height(), 30);
  EXPECT_FALSE(image.Transparent());
  image.SetAutoSize(false);
  // At 80 by 80 the control is larger than the 40 by 30 bitmap, which no longer covers it. The
  // picture is assigned again before transparency is checked.
  image.SetBounds(0, 0, 80, 80);
  image.Picture()->SetGraphic(bitmap.get());
  EXPECT_TRUE(image.Transparent());
}

// The same image at a printer's resolution: the PDF printer's sheet, read
// back at 48 pixels per inch, shows a one-inch square.
TEST_F(GraphicPrintablesTest, NaturalSizeHoldsAtThePrinterResolution) {
  PdfOutputFolder pdfs;
  TQRImage& image = Add<TQRImage>("Image1");
  std::unique_ptr<TBitmap> bitmap = Square(96, 96, kRed);
  image.Picture()->SetGraphic(bitmap.get());
  Place(image, 0, 0, 508, 508);
  TQRPrinter printer;
  const auto& names = ::Printer().Printers();
  // The printer is chosen by its position in the list, so the name is turned into an index first.
  printer.SetPrinterIndex(static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));
  printer.SetPaperSize(TQRPaperSize::A4);
  printer.SetDestination(TQRPrinterDestination::Printer);
  Report().SetUnits(TQRUnit::Native);
  printer.BeginDoc();
  printer.NewPage();
  // 96 / 254 is the screen's pixels per tenth of a millimetre, about 0.378. A printer no finer
  // than that would make this test repeat the screen tests.
  EXPECT_GT(printer.XFactor(), 96 / 254.0);
  Report().SetQRPrinter(&printer);
  image.Prepare();
  image.Print(254, 254);
  image.Unprepare();
  // The document has to be closed before its file is looked for.
  printer.EndDoc();
  // The printer is a local object, so the report must let go of it before the test ends.
  Report().SetQRPrinter(nullptr);
  ASSERT_EQ(pdfs.Files().size(), 1u);
  TempDir dir;
  const std::string stem = (dir / "page").string();
  // With -singlefile the page number is left out of the output name, which is why the file read
  // next is simply the stem with ".ppm".
  ASSERT_EQ(std::system(("pdftoppm -r 48 -singlefile " + pdfs.Files()[0].string() + " " + stem).c_str()), 0);
  std::ifstream ppm(stem + ".ppm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  ppm >> magic >> width >> height >> maxValue;
  // A single whitespace byte stands between the header and the binary pixels, and the extraction
  // above stops in front of it. Left unread, it would shift every colour value by one byte.
  ppm.get();
  ASSERT_EQ(magic, "P6");
  // Three bytes per pixel. The cast comes first so that the whole product is computed in size_t.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
  ppm.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
  // The limits start inside out. If no red pixel is found, the width comes to -1 - width + 1, a
  // negative number, and the checks below fail.
  int minX = width, maxX = -1, minY = height, maxY = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
      // Limits instead of exact values, since the way through PDF and back may change the colour
      // slightly, above all at the edges.
      if (p[0] > 200 && p[1] < 60 && p[2] < 60) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
  // One inch at 48 pixels per inch, one inch from the sheet's corner (the
  // printable area may shift it by the printer's offset).
  EXPECT_NEAR(maxX - minX + 1, 48, 2);
  EXPECT_NEAR(maxY - minY + 1, 48, 2);
}

// --- database images -------------------------------------------------------------

class DbImageTest : public GraphicPrintablesTest {
 protected:
  void SetUp() override {
    GraphicPrintablesTest::SetUp();
    // The same BMP bytes go into both the GRAPHIC and the BLOB column. Record 2 has no picture,
    // and record 3 holds five bytes that do not form one.
    std::unique_ptr<TBitmap> red = Square(96, 96, kRed);
    const std::string bmp = HexOf(EncodeBmpFile(red->Image(), 24, {}));
    database_ = std::make_unique<ScriptDatabase>(
        "DbImageTest", "CREATE TABLE pics (id INTEGER PRIMARY KEY, pic GRAPHIC, raw BLOB, name VARCHAR(5));\n"
                       "INSERT INTO pics VALUES (1, X'" + bmp + "', X'" + bmp + "', 'a'), (2, NULL, NULL, 'b'),"
                       " (3, X'0102030405', X'0102030405', 'c');\n");
    // Sorted by id, so that First, Next and Last reach records 1, 2 and 3 dependably.
    pics_ = &database_->Open(&Form(), "Pics", "SELECT * FROM pics ORDER BY id");
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the query was opened with the form as an argument,
    // so the database goes before the base class clears up.
    database_.reset();
    GraphicPrintablesTest::TearDown();
  }
  // The green background differs from both the red picture and the white paper, so a test can tell
  // a filled control from a printed picture. The control's name is fixed, so a test that needs a
  // second one deletes the first.
  TQRDBImage& DbImage(const std::string& field) {
    TQRDBImage& image = Add<TQRDBImage>("DbImage1");
    image.SetDataSet(pics_);
    image.SetDataField(field);
    image.SetColor(0x00FF00);
    Place(image, 0, 0, 508, 508);
    return image;
  }
  // Borrowed from what the database opened; the fixture does not delete it.
  TQuery* pics_ = nullptr;

 private:
  std::unique_ptr<ScriptDatabase> database_;
};

TEST_F(DbImageTest, PrintsThePictureOfTheCurrentRecord) {
  for (const char* field : {"pic", "raw"}) {
    TQRDBImage& image = DbImage(field);
    pics_->First();
    std::unique_ptr<TBitmap> page = PrintPage(image, 254, 254);
    // Centred by default: half an inch in.
    EXPECT_EQ(CountColor(*page, kRed, TRect{144, 144, 240, 240}), 96 * 96) << field;
    // The whole page holds no more red than the centred square, so nothing is printed beside it.
    EXPECT_EQ(CountColor(*page, kRed), 96 * 96) << field;
    // The next round adds a control with the same name, so this one has to be gone by then.
    delete &image;
  }
}

TEST_F(DbImageTest, AnEmptyPictureFillsTheControlOnlyWhenStretched) {
  TQRDBImage& image = DbImage("pic");
  pics_->First();
  // On to record 2, whose picture is NULL.
  pics_->Next();
  std::unique_ptr<TBitmap> page = PrintPage(image, 254, 254);
  EXPECT_EQ(CountColor(*page, 0x00FF00), 0);
  image.SetStretch(true);
  page = PrintPage(image, 254, 254);
  EXPECT_EQ(CountColor(*page, 0x00FF00, TRect{96, 96, 288, 288}), 192 * 192);
}

TEST_F(DbImageTest, APictureThatCannotBeReadRaisesToTheRun) {
  TQRDBImage& image = DbImage("raw");
  pics_->Last();
  ManualRun run(Report(), false);
  image.Prepare();
  // Print lets the exception through to its caller. EXPECT_THROW catches it, so Unprepare still
  // runs and balances Prepare.
  EXPECT_THROW(image.Print(0, 0), Exception);
  image.Unprepare();
}

TEST_F(DbImageTest, WithoutABlobFieldOnlyTheFramePrints) {
  TQRDBImage& image = DbImage("name");
  pics_->First();
  std::unique_ptr<TBitmap> page = PrintPage(image, 254, 254);
  // The field is plain text: neither a picture nor the green background may appear, though the
  // control has a colour.
  EXPECT_EQ(CountColor(*page, 0x00FF00) + CountColor(*page, kRed), 0);
}

TEST_F(DbImageTest, DesignViewNamesTheControl) {
  TQRDBImage& image = DbImage("pic");
  std::unique_ptr<TBitmap> view = PaintControl(image);
  // The text sits in the middle on the control's colour.
  const Integer w = image.Width(), h = image.Height();
  // A strip 24 pixels high around the middle, kept 6 pixels from the sides. For a control 192
  // pixels wide that is 180 * 24 = 4320 pixels.
  const TRect middle{6, h / 2 - 12, w - 6, h / 2 + 12};
  const Integer area = (middle.Right - middle.Left) * (middle.Bottom - middle.Top);
  // Pixels that are not green must be text. The two squares checked below, at the ends of the
  // strip, stay fully green, so the text is centred and does not reach them.
  EXPECT_GT(area - CountColor(*view, 0x00FF00, middle), 20);
  EXPECT_EQ(CountColor(*view, 0x00FF00, TRect{6, h / 2 - 12, 30, h / 2 + 12}), 24 * 24);
  EXPECT_EQ(CountColor(*view, 0x00FF00, TRect{w - 30, h / 2 - 12, w - 6, h / 2 + 12}), 24 * 24);
}

}  // namespace
}  // namespace folian::test
