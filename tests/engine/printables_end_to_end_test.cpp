// A report over the demo database with every kind of printable, run by the
// band engine into stored pages and printed on the PDF printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/model/printable_size.h"
#include "engine/output/report_printer_settings.h"
#include "engine/printables/db_image.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/image.h"
#include "engine/printables/label.h"
#include "engine/printables/memo.h"
#include "engine/printables/repeat_db_text.h"
#include "engine/printables/rich_text.h"
#include "engine/printables/shape.h"
#include "engine/printables/sys_data.h"
#include "engine/printables/table_printables.h"
#include "engine/run/band_engine.h"
#include "platform/db/demo_database.h"
#include "platform/db/query.h"
#include "platform/graphics/picture.h"
#include "platform/printing/printer.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/string_list.h"
#include "tests/engine/printables_support.h"
#include "tests/engine/report_page_support.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {
namespace {

// Builds one report over the PARTS table for each test. SetUp opens the query first, because the
// report's printables are bound to it by field name.
class PrintablesEndToEndTest : public PrintablesTest {
 protected:
  void SetUp() override {
    PrintablesTest::SetUp();
    folian::db::EnsureDemoDatabase();
    // The form owns the query, so parts_ is never freed here.
    parts_ = Create<TQuery>(&Form());
    parts_->SetName("Parts");
    parts_->SetDatabaseName(folian::db::kDemoAlias);
    // The fixed order makes the first record predictable: the test expects its description on page
    // 1.
    parts_->SQL()->SetText("SELECT * FROM PARTS ORDER BY PartNo");
    parts_->Open();
    BuildReport();
  }

  // Positions are relative to the band and in the report's current units. BuildReport switches to
  // native units first, so the numbers there are tenths of a millimetre.
  template <typename T>
  T& Place(const std::string& name, TQRCustomBand* band, Extended left, Extended top, Extended width,
           Extended height) {
    T& control = Add<T>(name, band);
    control.Size()->SetLeft(left);
    control.Size()->SetTop(top);
    control.Size()->SetWidth(width);
    control.Size()->SetHeight(height);
    return control;
  }
  TQRLabel& Text(const std::string& name, TQRCustomBand* band, Extended left, Extended top,
                 const std::string& caption) {
    TQRLabel& label = Place<TQRLabel>(name, band, left, top, 300, 45);
    label.SetCaption(caption);
    return label;
  }
  // Puts a field on the detail band, 8 down and 45 high, which stays inside the 60-high row. Auto
  // sizing is off so that the given width holds, which right-aligned columns depend on.
  template <typename T = TQRDBText>
  T& Field(const std::string& name, Extended left, Extended width, const std::string& field,
           const std::string& mask = "") {
    T& text = Place<T>(name, &Band(), left, 8, width, 45);
    text.SetAutoSize(false);
    text.SetDataSet(parts_);
    text.SetDataField(field);
    text.SetMask(mask);
    return text;
  }

  // Page header, column header with a table header, detail rows with a
  // table line, summary with totals, page footer with rich text.
  void BuildReport() {
    // Has to come before any size is set, since the numbers below are meant in native units. MM is
    // set again once everything is placed.
    Report().SetUnits(TQRUnit::Native);
    Report().SetDataSet(parts_);
    Report().SetReportTitle("Parts list");
    Report().SetShowProgress(false);
    const auto& names = ::Printer().Printers();
    // The printer is looked up by name, because its place in the list may differ between machines.
    Report().PrinterSettings()->SetPrinterIndex(
        static_cast<Integer>(std::find(names.begin(), names.end(), "PDF file") - names.begin()));

    TQRCustomBand* header = Report().CreateBand(rbPageHeader);
    header->Size()->SetHeight(100);
    TQRSysData& title = Place<TQRSysData>("Title", header, 0, 10, 800, 60);
    title.SetData(qrsReportTitle);
    title.Font()->SetSize(14);
    title.Font()->SetStyle(TFontStyles{fsBold});
    // The box ends at 1500 + 390 = 1890, the same right edge as the rule and the table, so the
    // right-aligned number lines up with them.
    TQRSysData& page = Place<TQRSysData>("PageNumber", header, 1500, 20, 390, 45);
    page.SetData(qrsPageNumber);
    page.SetPrefix("Page ");
    page.SetAlignment(taRightJustify);
    TQRShape& rule = Place<TQRShape>("HeaderRule", header, 0, 80, 1890, 10);
    rule.SetShape(qrsHorLine);
    TQRImage& logo = Place<TQRImage>("Logo", header, 1000, 5, 80, 80);
    std::unique_ptr<TBitmap> mark = std::make_unique<TBitmap>();
    mark->SetSize(24, 24);
    // The colour bytes run blue, green, red, so this is a green: blue 3C, green 8C, red 28.
    mark->Canvas()->Brush()->SetColor(0x3C8C28);
    mark->Canvas()->Ellipse(0, 0, 24, 24);
    logo.Picture()->SetGraphic(mark.get());
    // The mark is only 24 pixels square and is stretched to fill its 80 by 80 box.
    logo.SetStretch(true);

    TQRCustomBand* columns = Report().CreateBand(rbColumnHeader);
    columns->Size()->SetHeight(60);
    // The row and the closing line further down are tied to this header through SetHeader, so it
    // must exist before them. The line colours are set on it too, not on the row.
    TQrHeader& table = Place<TQrHeader>("Table", columns, 0, 0, 1890, 60);
    table.SetHeaderStyle(hsColor);
    table.SetHeaderColor(0xE0E0E0);
    table.SetColumns("12;50;70;88");
    // Transparent, so that the header's grey fill shows behind the words. The texts on the detail
    // row are transparent for the same reason.
    Text("PartHead", columns, 20, 8, "Part").SetTransparent(true);
    Text("DescriptionHead", columns, 250, 8, "Description").SetTransparent(true);
    Text("PriceHead", columns, 1340, 8, "Price").SetTransparent(true);
    Text("ValueHead", columns, 1700, 8, "Stock value").SetTransparent(true);

    Band().Size()->SetHeight(60);
    TQrLine& row = Place<TQrLine>("Row", &Band(), 0, 0, 1890, 60);
    row.SetHeader(&table);
    table.SetLineColors(true);
    table.SetLineColor1(0xFFFFFF);
    table.SetLineColor2(0xF4ECE4);
    Field("PartNo", 20, 200, "PartNo").SetTransparent(true);
    Field("Description", 250, 700, "Description").SetTransparent(true);
    Field<TFolQrDbText>("Vendor", 980, 200, "VendorNo").SetTransparent(true);
    TQRDBImage& picture = Place<TQRDBImage>("Picture", &Band(), 1200, 5, 50, 50);
    picture.SetDataSet(parts_);
    picture.SetDataField("Picture");
    picture.SetStretch(true);
    TQRDBText& price = Field("Price", 1340, 300, "ListPrice", "#,##0.00");
    price.SetAlignment(taRightJustify);
    price.SetTransparent(true);
    // Worked out for each record from two fields, with no column of its own in the table. The test
    // computes the same product and formats it with the same mask.
    TQRExpr& value = Place<TQRExpr>("StockValue", &Band(), 1680, 8, 190, 45);
    value.SetAutoSize(false);
    value.SetExpression("ListPrice * OnHand");
    value.SetMask("#,##0.00");
    value.SetAlignment(taRightJustify);
    value.SetTransparent(true);

    TQRCustomBand* summary = Report().CreateBand(rbSummary);
    summary->Size()->SetHeight(120);
    TQrFooter& close = Place<TQrFooter>("TableEnd", summary, 0, 0, 1890, 10);
    close.SetHeader(&table);
    Text("TotalLabel", summary, 250, 30, "Parts on hand:");
    TQRExpr& total = Place<TQRExpr>("Total", summary, 800, 30, 400, 45);
    // Stands on the summary band, so it prints the sum over all the detail records. No mask is
    // set, and the test looks for the plain number.
    total.SetExpression("SUM(OnHand)");
    TQRSysData& count = Place<TQRSysData>("Count", summary, 1300, 30, 500, 45);
    count.SetData(qrsDetailCount);
    count.SetPrefix("Records: ");

    TQRCustomBand* footer = Report().CreateBand(rbPageFooter);
    footer->Size()->SetHeight(100);
    TQRRichText& note = Place<TQRRichText>("Note", footer, 0, 10, 1200, 80);
    note.RichEdit()->SetText("Printed by Folian from the demo database");
    TRichTextCharFormat bold;
    bold.Bold = true;
    // Makes the word Folian bold: it starts at offset 11, after "Printed by ", and is 6 letters
    // long. The mask limits the change to boldness. If the text changes, both numbers must change
    // with it.
    note.RichEdit()->Document().SetCharFormat(11, 6, bold, cmBold);
    TQRMemo& memo = Place<TQRMemo>("Remark", footer, 1300, 10, 590, 80);
    memo.SetAutoSize(false);
    TStringList remark;
    remark.Add("Prices in the list currency");
    memo.SetLines(&remark);
    Report().SetUnits(TQRUnit::MM);
  }

  TQuery* parts_ = nullptr;
  // Constructed with the fixture, and so before SetUp creates the demo database.
  DataFolder data_;
};

TEST_F(PrintablesEndToEndTest, RunsIntoStoredPagesAndPrintsToThePdfPrinter) {
  // 2970 - 2 x 100 margins - 100 page header - 60 column header - 100 page
  // footer leave 2510 for 60-high rows: 41 a page, so 120 parts take 3
  // pages, the summary fitting under the last 38.
  TObjectPtr<TQRPrinter> stored = RunIntoPages(Report());
  EXPECT_EQ(stored->PageCount(), 3);

  // The run has moved the query, so it is put back on the first record before the expected values
  // are read.
  parts_->First();
  const std::string firstDescription = parts_->FieldByName("Description")->AsString();
  const Extended firstValue =
      parts_->FieldByName("ListPrice")->AsFloat() * parts_->FieldByName("OnHand")->AsInteger();
  Integer onHand = 0;
  // Leaves the query at its end, so the print run below has to go back to the first record by
  // itself.
  for (parts_->First(); !parts_->Eof(); parts_->Next()) onHand += parts_->FieldByName("OnHand")->AsInteger();

  PdfOutputFolder pdfs;
  // The same report runs a second time, so this also checks that the first run left it fit to run
  // again.
  PrintReport(Report());
  // Must stop the test on failure, because the next line takes the first file.
  ASSERT_EQ(pdfs.Files().size(), 1u);
  const std::filesystem::path pdf = pdfs.Files()[0];
  ASSERT_EQ(PdfPageCount(pdf), 3);
  const std::string first = PdfPageText(pdf, 1);
  EXPECT_NE(first.find("Parts list"), std::string::npos) << first;
  EXPECT_NE(first.find("Page 1"), std::string::npos) << first;
  EXPECT_NE(first.find("Stock value"), std::string::npos) << first;
  EXPECT_NE(first.find(firstDescription), std::string::npos) << first;
  EXPECT_NE(first.find(FormatFloat("#,##0.00", firstValue)), std::string::npos) << first;
  EXPECT_NE(first.find("Printed by Folian"), std::string::npos) << first;
  const std::string last = PdfPageText(pdf, 3);
  EXPECT_NE(last.find("Page 3"), std::string::npos) << last;
  // The caption has no trailing space, so this search relies on the text reader putting one
  // between the label and the total.
  EXPECT_NE(last.find("Parts on hand: "), std::string::npos) << last;
  EXPECT_NE(last.find(IntToStr(onHand)), std::string::npos) << last;
  EXPECT_NE(last.find("Records: 120"), std::string::npos) << last;

  // The design captions are back after the runs.
  EXPECT_EQ(dynamic_cast<TQRDBText*>(Form().FindComponent("Description"))->Caption(), "Description");
  EXPECT_EQ(dynamic_cast<TQRExpr*>(Form().FindComponent("Total"))->Caption(), "SUM(OnHand)");
  EXPECT_EQ(dynamic_cast<TQRSysData*>(Form().FindComponent("PageNumber"))->Caption(), "Page (Page#)");

  // With FOLIAN_SCREENSHOTS set, the design view and the printed sheets go
  // there for a person to look at.
  if (const char* folder = std::getenv("FOLIAN_SCREENSHOTS")) {
    Form().SetDesigning(true);
    PaintDesignView(Report())->SaveToFile((std::filesystem::path(folder) / "design_view.bmp").string());
    Form().SetDesigning(false);
    // Overwriting lets the same folder be used for run after run.
    std::filesystem::copy_file(pdf, std::filesystem::path(folder) / "parts_list.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(PrintablesEndToEndTest, TheDesignViewShowsEveryPrintable) {
  Form().SetDesigning(true);
  std::unique_ptr<TBitmap> view = PaintDesignView(Report());
  // Design mode is left before the checks, since a failing assertion below would end the test and
  // skip it.
  Form().SetDesigning(false);
  // Every printable's corner marks are there.
  for (const char* name : {"Title", "PageNumber", "HeaderRule", "Logo", "Table", "Row", "PartNo", "Vendor",
                           "Picture", "Price", "StockValue", "TableEnd", "Total", "Count", "Note", "Remark"}) {
    auto* printable = dynamic_cast<TQRPrintable*>(Form().FindComponent(name));
    ASSERT_NE(printable, nullptr) << name;
    auto* band = dynamic_cast<TControl*>(printable->Parent());
    // A printable's position is relative to its band, and the view is in the report's coordinates,
    // so the two are added. With a band at 40, 100 and a printable at 10, 5 the box starts at 50,
    // 105.
    const Integer x = band->Left() + printable->Left();
    const Integer y = band->Top() + printable->Top();
    const Integer w = printable->Width(), h = printable->Height();
    EXPECT_GT(CountColor(*view, clBlack, TRect{x, y, x + w, y + h}), 0) << name;
  }
}

}  // namespace
}  // namespace folian::test
