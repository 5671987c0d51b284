// The reports the wizard builds from the demo database and a database of
// the test's own: bands, places and sizes of the fields, the dataset, the
// frame and the extra bands; marked modified, previewed and printed to
// PDF. A build that fails leaves nothing behind and keeps the wizard open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/preview.h"
#include "engine/output/report_printer.h"
#include "engine/output/standard_preview.h"
#include "engine/printables/db_text.h"
#include "engine/printables/label.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/message_queue.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/graphics/font.h"
#include "platform/rtl/exceptions.h"
#include "tests/shell/report_wizard_fixture.h"
#include "tests/support/pdf_files.h"

namespace folian::test {
namespace {

constexpr char kPeople[] =
    "CREATE TABLE PEOPLE (Name VARCHAR(40), Town VARCHAR(40), Age INTEGER, Note VARCHAR(2000000000));"
    "INSERT INTO PEOPLE VALUES ('Ada Quill', 'Northwick', 36, ''), ('Bo Marsh', 'Southam', 41, '');";

// The controls of that class on the band, in the order they were made.
template <typename T>
std::vector<T*> Placed(const TQRCustomBand& band) {
  std::vector<T*> found;
  // The owner's component list keeps the order of creation. Controls of other bands are in the
  // same list, so the parent decides which ones count.
  for (int i = 0; i < band.Owner()->ComponentCount(); ++i) {
    auto* control = ObjectAs<T>(band.Owner()->Components(i));
    if (control != nullptr && control->Parent() == &band) found.push_back(control);
  }
  return found;
}

std::vector<Integer> Lefts(const std::vector<TQRDBText*>& texts) {
  std::vector<Integer> lefts;
  for (const TQRDBText* text : texts) lefts.push_back(text->Left());
  return lefts;
}

// MeasureFieldFont() has to run inside Play, before Finish(), and its two measures then serve the
// position checks made on the finished report.
class WizardGeneratorTest : public ReportWizardTest {
 protected:
  // The field font's "X" and "Qpq" as the wizard's measuring labels give
  // them, read while the wizard is open.
  void MeasureFieldFont() {
    auto& x = On<TLabel>("WidthLabel");
    // The labels take over the font chosen for the fields, and their own size is then the measure:
    // the width of one character and the height of one line.
    x.Font()->AssignFont(*On<TLabel>("MFontFields").Font());
    charW = x.Width();
    auto& qpq = On<TLabel>("HeightLabel");
    qpq.Font()->AssignFont(*On<TLabel>("MFontFields").Font());
    lineH = qpq.Height();
  }

  TCustomFolDesignForm& Report() {
    TCustomFolDesignForm* window = Generated();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  TQRCustomBand& OnlyBand(TQRBandType type) {
    const auto bands = Bands(*Report().Report(), type);
    EXPECT_EQ(bands.size(), 1u);
    // at() throws when there is no such band, so a missing band ends the test here. With several
    // bands the failure is recorded and the first one is used.
    return *bands.at(0);
  }

  // Previews the report until its summary band prints, then prints it to
  // PDF; the printed text.
  std::string PreviewAndPrint() {
    TQRReport& report = *Report().Report();
    report.SetShowProgress(false);
    TQRCustomBand& summary = OnlyBand(rbSummary);
    // By the time the summary band prints, the pages before it exist, so the page count can be
    // read here. It is also the sign that the preview can be closed.
    summary.AfterPrint = [this, &report](TQRCustomBand*, bool) {
      auto* preview = dynamic_cast<TQRPreview*>(report.QRPrinter()->Client());
      if (preview == nullptr) return;
      previewPages = report.QRPrinter()->PageCount();
      // The close is posted and not carried out at once, because the report is still printing
      // further up the call stack.
      PostMessage(dynamic_cast<TQRStandardPreview*>(preview->Owner()), WM_CLOSE);
    };
    Main().FolPreviewClick();
    // Without the handler the run to PDF cannot change previewPages, which keeps the preview's
    // count.
    summary.AfterPrint = nullptr;
    // The output folder has to be in place before the print command and is read after it. The text
    // of all pages is joined, so a test need not know on which page a word is.
    PdfOutputFolder pdfs;
    Main().FolPrintClick();
    std::string text;
    for (const auto& file : pdfs.Files())
      for (int page = 1; page <= PdfPageCount(file); ++page) text += PdfPageText(file, page);
    return text;
  }

  Integer charW = 0, lineH = 0;
  // Stays at -1 if no preview was met when the summary printed, which the check for at least one
  // page then catches.
  Integer previewPages = -1;
};

TEST_F(WizardGeneratorTest, ASimpleListReportFromATable) {
  Play([&] {
    StartWith(0, 0);
    UseTable("CUSTOMER");
    PrintFields({"Company", "City", "CustNo"});
    MeasureFieldFont();
    // PreviewAndPrint() hooks the summary band, so the report needs one.
    On<TCheckBox>("Summary").SetChecked(true);
    Finish();
  });
  TCustomFolDesignForm& window = Report();
  EXPECT_TRUE(window.Modified());
  EXPECT_TRUE(window.Visible());
  TQRReport& report = *window.Report();
  EXPECT_EQ(report.ReportTitle(), "CUSTOMER list");

  auto* table = dynamic_cast<TTable*>(report.DataSet());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Name(), "Table1");
  EXPECT_EQ(table->DatabaseName(), kDemo);
  EXPECT_EQ(table->TableName(), "CUSTOMER");
  EXPECT_EQ(table->IndexName(), "");
  EXPECT_FALSE(table->Active()) << "not opened";

  TQRCustomBand& detail = OnlyBand(rbDetail);
  const auto fields = Placed<TQRDBText>(detail);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0]->DataField(), "Company");
  EXPECT_EQ(fields[0]->DataSet(), table);
  EXPECT_TRUE(fields[0]->Transparent());
  // A slot is the field's size in characters plus 10 pixels before the next one. Company has 30
  // and City 20, so with 7 pixel characters the fields start at 2, 222 and 372.
  EXPECT_EQ(Lefts(fields), (std::vector<Integer>{2, 2 + 30 * charW + 10, 2 + 50 * charW + 20}));
  // One line of text and 4 pixels, because the three fields fit side by side.
  EXPECT_EQ(detail.Height(), 4 + lineH);

  TQRCustomBand& pageHeader = OnlyBand(rbPageHeader);
  const auto titles = Placed<TQRLabel>(pageHeader);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0]->Caption(), "CUSTOMER list");
  EXPECT_EQ(titles[0]->Font()->Size(), 18);
  EXPECT_TRUE(titles[0]->AlignToBand());
  EXPECT_EQ(titles[0]->Alignment(), taCenter);
  EXPECT_EQ(pageHeader.Height(), titles[0]->Top() + titles[0]->Height() + 10);

  TQRCustomBand& columnHeader = OnlyBand(rbColumnHeader);
  const auto captions = Placed<TQRLabel>(columnHeader);
  ASSERT_EQ(captions.size(), 3u);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(captions[i]->Caption(), fields[i]->DataField());
    EXPECT_EQ(captions[i]->Left(), fields[i]->Left()) << "each caption over its field";
  }
  const auto frames = Placed<TQrHeader>(columnHeader);
  ASSERT_EQ(frames.size(), 1u) << "framed by default";
  // The frame is 2 pixels lower than its band; the vertical list below checks what happens when
  // the band has no height.
  EXPECT_EQ(frames[0]->Height(), columnHeader.Height() - 2);
  EXPECT_TRUE(frames[0]->LineColors());
  EXPECT_FALSE(frames[0]->LineVert());
  const auto lines = Placed<TQrLine>(detail);
  ASSERT_EQ(lines.size(), 1u);
  // The line in the detail band is tied to the frame in the column header, so the two have to be
  // made and linked together.
  EXPECT_EQ(lines[0]->Header(), frames[0]);
  EXPECT_TRUE(Bands(report, rbPageFooter).empty()) << "not ticked";

  const std::string printed = PreviewAndPrint();
  EXPECT_GE(previewPages, 1);
  EXPECT_NE(printed.find("CUSTOMER list"), std::string::npos);
  EXPECT_NE(printed.find("Company"), std::string::npos);
  // A customer number from the table, which shows that records were printed and not just titles
  // and captions.
  EXPECT_NE(printed.find("1221"), std::string::npos);
}

TEST_F(WizardGeneratorTest, StringSlotsAreTheirSizeInCharactersAndWrapAtTheBandsEdge) {
  AddSqliteAlias("Shop", kPeople);
  Play([&] {
    StartWith(0, 0);
    Choose("tblDataBase", "Shop");
    Choose("TblName", "PEOPLE");
    Next();
    PrintFields({"Note", "Name", "Town", "Age"});
    MeasureFieldFont();
    Finish();
  });
  // The numbers below are worked out for this width, so another font stops the test here. Name and
  // Town have 40 characters each, 280 pixels and 10 more to the next field: 2 + 290 = 292 and 292
  // + 290 = 582.
  ASSERT_EQ(charW, 7) << "an X of the field font";
  TQRCustomBand& detail = OnlyBand(rbDetail);
  const auto fields = Placed<TQRDBText>(detail);
  ASSERT_EQ(fields.size(), 4u);
  // The huge field's slot is the band's width: it starts a new line though
  // it is the first, and the next field cannot follow it on that line.
  EXPECT_EQ(Lefts(fields), (std::vector<Integer>{2, 2, 292, 582}));
  EXPECT_EQ(fields[0]->Top(), 2 + lineH + 2) << "the first line is left empty";
  EXPECT_EQ(fields[1]->Top(), 2 + 2 * (lineH + 2));
  EXPECT_EQ(fields[3]->Top(), fields[1]->Top());
  // The empty first line counts too: with a line height of 15 the band is 19 + 2 * 17 = 53 pixels
  // high.
  EXPECT_EQ(detail.Height(), 4 + lineH + 2 * (lineH + 2));
}

TEST_F(WizardGeneratorTest, MailingLabelsFromAQueryHaveOnlyADetailBandWithOneFieldPerLine) {
  Play([&] {
    StartWith(1, 1);
    UseQuery("SELECT Company, Addr1, City, Zip FROM CUSTOMER WHERE CustNo = :cust");
    // The value is set on the wizard's own query while the wizard is open; the report's query has
    // to receive both the value and its type.
    wizard->SqlM()->ParamByName("cust")->SetAsInteger(1221);
    PrintAllFields();
    MeasureFieldFont();
    Finish();
  });
  TQRReport& report = *Report().Report();
  auto* query = dynamic_cast<TQuery*>(report.DataSet());
  ASSERT_NE(query, nullptr);
  EXPECT_EQ(query->DatabaseName(), kDemo);
  EXPECT_EQ(query->ParamByName("cust")->AsString(), "1221") << "the parameter's value is taken over";
  EXPECT_EQ(query->ParamByName("cust")->DataType(), ftInteger);
  ASSERT_EQ(report.BandList().size(), 1u);
  TQRCustomBand& detail = OnlyBand(rbDetail);
  EXPECT_TRUE(Placed<TQRLabel>(detail).empty()) << "no captions";
  EXPECT_TRUE(Placed<TQrLine>(detail).empty()) << "no frame";
  const auto fields = Placed<TQRDBText>(detail);
  ASSERT_EQ(fields.size(), 4u);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i]->Left(), 2);
    // Each field starts a new line, 2 pixels below the one before.
    EXPECT_EQ(fields[i]->Top(), 2 + static_cast<Integer>(i) * (lineH + 2));
  }
  // This is one line more than the fields fill. With a line height of 15 the last field ends at 68
  // and the band at 87, which leaves space between two labels.
  EXPECT_EQ(detail.Height(), 4 + lineH + 4 * (lineH + 2));
  EXPECT_TRUE(Report().Modified());
}

TEST_F(WizardGeneratorTest, AFramedVerticalListPutsCaptionsBesideTheFieldsAndNoNegativeSizes) {
  Play([&] {
    StartWith(0, 0);
    UseTable("COUNTRY");
    On<TRadioGroup>("PrintArrange").SetItemIndex(1);
    PrintFields({"Name", "Population"});
    On<TCheckBox>("Pagefooter").SetChecked(true);
    Next();
    // A failed ASSERT leaves just this lambda, so the title would stay and Finish() would not run;
    // the checks after Play still follow.
    ASSERT_EQ(Page(), 7);
    Type("ReportTitle", "");
    Finish();
  });
  TQRReport& report = *Report().Report();
  EXPECT_TRUE(report.Options().Contains(TQRReportOption::FirstPageHeader));
  TQRCustomBand& detail = OnlyBand(rbDetail);
  const auto captions = Placed<TQRLabel>(detail);
  // Each of the two fields has a name and a separate colon, made in that order.
  ASSERT_EQ(captions.size(), 4u);
  EXPECT_EQ(captions[0]->Caption(), "Name");
  EXPECT_EQ(captions[1]->Caption(), ":");
  EXPECT_EQ(captions[2]->Caption(), "Population");
  const auto fields = Placed<TQRDBText>(detail);
  ASSERT_EQ(fields.size(), 2u);
  // The character width is worked back from the field's place: Population has 10 characters and 3
  // follow. The division drops a remainder, so the next check fails unless the place is an exact
  // multiple: 92 would give 7, and 13 * 7 is 91.
  const Integer capCharW = (fields[0]->Left()) / (10 + 3);
  EXPECT_EQ(fields[0]->Left(), 13 * capCharW) << "three characters after the longest name";
  EXPECT_EQ(captions[1]->Left(), fields[0]->Left() - 2 * capCharW);
  // A width of 0 would satisfy the two checks above, so it is ruled out here.
  EXPECT_GT(capCharW, 0);

  TQRCustomBand& columnHeader = OnlyBand(rbColumnHeader);
  EXPECT_EQ(columnHeader.Height(), 0) << "the captions are in the detail band";
  const auto frames = Placed<TQrHeader>(columnHeader);
  ASSERT_EQ(frames.size(), 1u);
  // The band's height less 2 would be negative here, so the frame stops at 0.
  EXPECT_EQ(frames[0]->Height(), 0) << "clamped, not -2";
  EXPECT_TRUE(Placed<TQRLabel>(OnlyBand(rbPageHeader)).empty()) << "no title, no label";
  EXPECT_EQ(Bands(report, rbPageFooter).size(), 1u) << "ticked";
  EXPECT_TRUE(Bands(report, rbSummary).empty());
}

TEST_F(WizardGeneratorTest, MarginsAndSpaceAreKeptOnThePage) {
  Play([&] {
    StartWith(1, 0);
    UseTable("COUNTRY");
    PrintAllFields();
    Next();
    Next();
    Type("MTop", "");
    Type("MLeft", "150");
    Type("MRight", "150");
    On<TEdit>("CSpace").SetText("-5");  // pasted
    Type("CColumns", "3");
    Finish();
  });
  const TQRPage& page = *Report().Report()->Page();
  EXPECT_EQ(page.TopMargin(), 0) << "an empty margin is 0";
  EXPECT_EQ(page.LeftMargin(), 150);
  // The left margin is kept as typed and the right one gives way: it becomes the page width less
  // 150. Otherwise the margins would overlap and the detail band would get a negative width, which
  // the last check rules out.
  EXPECT_NEAR(page.RightMargin(), page.Width() - 150, 0.01) << "no wider than what the left one leaves";
  // The typed -5 is raised to 0.
  EXPECT_EQ(page.ColumnSpace(), 0);
  EXPECT_EQ(page.Columns(), 3);
  EXPECT_GE(OnlyBand(rbDetail).Width(), 0);
}

// A wizard whose build fails after it built the report.
class TFailingWizard : public TfrmReportWizard {
  FOLIAN_CLASS(TFailingWizard, TfrmReportWizard)

 public:
  explicit TFailingWizard(TComponent* owner) : TfrmReportWizard(owner) {}

 protected:
  void BuildReport(TCustomFolDesignForm& window) override {
    // The real build runs first, so the exception meets a window that already holds a complete
    // report and has to be freed with it.
    TfrmReportWizard::BuildReport(window);
    throw Exception("The disk is full");
  }
};

TEST_F(WizardGeneratorTest, ABuildThatFailsFreesTheNewWindowShowsTheErrorAndKeepsTheWizardOpen) {
  const auto before = Main().DesignForms().size();
  TObjectPtr<TFailingWizard> failing(Create<TFailingWizard>(Application));
  // The fixture's steps work on wizard, so pointing it at the failing one lets them drive it.
  // failing remains the owner.
  wizard = failing.get();
  wizard->Show();
  Pump();
  StartWith(0, 0);
  UseTable("CUSTOMER");
  PrintAllFields();
  Finish();
  // The message box adds the full stop that the exception's text lacks.
  EXPECT_EQ(boxes_, std::vector<std::string>{"The disk is full."});
  // Compared with the count from before, so windows that were already open do not matter.
  EXPECT_EQ(Main().DesignForms().size(), before) << "the half-built window is gone";
  EXPECT_TRUE(wizard->Visible());
  EXPECT_EQ(wizard->Step(), 105) << "still on the last page";
  // failing frees the wizard at the end of this test, so the fixture's pointer is cleared first
  // and does not outlive it.
  wizard = nullptr;
}

}  // namespace
}  // namespace folian::test
